#include "AccessibleNames.h"

#include "LayoutCheck.h"

#include "platform/ui/Ohjaimet.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QWidget>

namespace accessible {
namespace {

// How a tool meets a control: by the focus, as a grid, list or spin box of its own whether it
// takes the focus or not, or as the text field of a spin box, read with its box. A tab strip goes
// by the caption of the tab it shows, the title of the page under it, which may name what the
// page holds as well.
enum class Kind { Focusable, View, Field, TabStrip };

struct Control {
    QString objectName;
    QString name;
    Kind kind;
    const QWidget* widget;
};

// A control by its object name, or by its class within its named parent.
QString objectNameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QString name = QString::fromLatin1(w->metaObject()->className());
    return w->parentWidget() && !w->isWindow() ? name + QStringLiteral(" in ") + objectNameOf(w->parentWidget()) : name;
}

const QWidget* widgetOf(QAccessibleInterface* i)
{
    return qobject_cast<const QWidget*>(i->object());
}

// The name a tool reads out. A drop-down list gives the choice it shows as its name on this
// platform, and a tool reads the label that names it (its buddy) as the list's name.
QString nameOf(QAccessibleInterface* i)
{
    if (i->role() == QAccessible::ComboBox) {
        QStringList labels;
        for (const auto& r : i->relations(QAccessible::Label))
            if (r.first && qobject_cast<QLabel*>(r.first->object()))
                labels << r.first->text(QAccessible::Name);
        if (!labels.isEmpty())
            return labels.join(QLatin1Char(' '));
    }
    return i->text(QAccessible::Name);
}

bool spinBox(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const UpDownBox*>(w);
}

// The text field of a spin box. Qt keeps a spin box's own line edit out of the tree, as the box
// reads its text; the program's spinner shows its value in a box of its own, which is in it.
const QWidget* fieldOf(const QWidget* w)
{
    if (auto* u = qobject_cast<const UpDownBox*>(w))
        return u->buddy();
    return w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// Depth first, as a tool walks the tree; a hidden control and all under it are out of reach. The
// items of a list, grid or tab strip are the data of their control, which has the name.
void collect(QAccessibleInterface* i, QList<Control>& out, int depth)
{
    if (!i || !i->isValid() || depth > 64 || !widgetOf(i))
        return;
    const QAccessible::State s = i->state();
    if (s.invisible)
        return;
    const QWidget* w = widgetOf(i);
    // A control that hands its focus on (a month view to its days) is met as the one it hands it to.
    const bool focusable = s.focusable && !w->focusProxy();
    const bool view = qobject_cast<const QAbstractItemView*>(w) || spinBox(w);
    if (depth > 0 && (focusable || view))
        out << Control{objectNameOf(w), nameOf(i),
                       i->role() == QAccessible::PageTabList ? Kind::TabStrip
                           : focusable                       ? Kind::Focusable
                                                             : Kind::View,
                       w};
    const QWidget* field = spinBox(w) ? fieldOf(w) : nullptr;
    if (field && field->isVisible())
        if (QAccessibleInterface* f = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(field)))
            out << Control{objectNameOf(field), f->text(QAccessible::Name), Kind::Field, field};
    for (int c = 0; c < i->childCount(); ++c)
        if (QAccessibleInterface* child = i->child(c); !child || !field || widgetOf(child) != field)
            collect(child, out, depth + 1);
}

// The window's controls, and those of the tool windows it shows over itself.
QList<Control> controls(QWidget* window)
{
    QList<Control> out;
    collect(QAccessible::queryAccessibleInterface(window), out, 0);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isWindow() && w->windowType() == Qt::Tool && w->isVisible())
            collect(QAccessible::queryAccessibleInterface(w), out, 0);
    return out;
}

} // namespace

QStringList focusableNames(QWidget* window)
{
    QStringList out;
    for (const Control& c : controls(window))
        if (c.kind == Kind::Focusable || c.kind == Kind::TabStrip)
            out << c.objectName + QStringLiteral(": ") + c.name;
    return out;
}

QStringList sameNames(QWidget* window)
{
    const QString windowName = window->objectName();
    QMap<QString, QStringList> byName;
    QStringList order;
    QStringList out;
    for (const Control& c : controls(window)) {
        if (c.kind == Kind::Field || c.kind == Kind::TabStrip)
            continue;
        const QString name = c.name.trimmed();
        if (!byName.contains(name))
            order << name;
        byName[name] << c.objectName;
    }
    for (const QString& name : order)
        if (byName[name].size() > 1)
            out << windowName + QStringLiteral(": \"") + name + QStringLiteral("\" names ") +
                    byName[name].join(QStringLiteral(", "));
    return out;
}

QStringList unnamed(QWidget* window)
{
    QStringList out;
    for (const Control& c : controls(window))
        if (c.name.trimmed().isEmpty())
            out << window->objectName() + QStringLiteral(": ") + c.objectName + QStringLiteral(" has no name");
    return out;
}

QStringList outOfView(QWidget* window)
{
    QStringList out;
    for (const Control& c : controls(window))
        if (!layout::inView(c.widget))
            out << window->objectName() + QStringLiteral(": ") + c.objectName +
                    QStringLiteral(" lies out of the window's view, yet a tool reads it as shown");
    return out;
}

QStringList faults(QWidget* window)
{
    return sameNames(window) + unnamed(window) + outOfView(window);
}

} // namespace accessible
