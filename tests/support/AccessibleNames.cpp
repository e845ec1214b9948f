#include "AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QMap>
#include <QWidget>

namespace accessible {
namespace {

struct Control {
    QString objectName;
    QString name;
};

// A control by its object name, or by its class within its named parent.
QString objectNameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QString name = QString::fromLatin1(w->metaObject()->className());
    return w->parentWidget() && !w->isWindow() ? name + QStringLiteral(" in ") + objectNameOf(w->parentWidget()) : name;
}

QString objectNameOf(QAccessibleInterface* i)
{
    return objectNameOf(static_cast<QWidget*>(i->object()));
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

// Depth first, as a tool walks the tree; a hidden control and all under it are out of reach. The
// items of a list, grid or tab strip are the data of their control, which has the name.
void collect(QAccessibleInterface* i, QList<Control>& out, int depth)
{
    if (!i || !i->isValid() || depth > 64 || !qobject_cast<QWidget*>(i->object()))
        return;
    const QAccessible::State s = i->state();
    if (s.invisible)
        return;
    if (depth > 0 && s.focusable)
        out << Control{objectNameOf(i), nameOf(i)};
    for (int c = 0; c < i->childCount(); ++c)
        collect(i->child(c), out, depth + 1);
}

QList<Control> controls(QWidget* window)
{
    QList<Control> out;
    collect(QAccessible::queryAccessibleInterface(window), out, 0);
    return out;
}

} // namespace

QStringList focusableNames(QWidget* window)
{
    QStringList out;
    for (const Control& c : controls(window))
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

} // namespace accessible
