#include "AccessibleNames.h"

#include "LayoutCheck.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ohjaimet.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QFrame>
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
// page holds as well. A tool also reads by their names an empty frame, a toolbar, a tool window the
// window shows over itself and the items of its menus, closed ones included, and a button that
// takes no focus, which the mouse presses.
enum class Kind { Focusable, View, Field, TabStrip, Frame, ToolBar, Window, MenuItem, Button };

struct Control {
    QString objectName;
    QString name;
    Kind kind;
    const QWidget* widget; // none for a menu item
    bool shown; // false: hidden, or under a hidden control
};

// What the focus, the grids, lists and spin boxes are met as; the rest holds them or is pressed.
bool metByFocusOrView(Kind k)
{
    return k == Kind::Focusable || k == Kind::View || k == Kind::Field || k == Kind::TabStrip;
}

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

// Depth first, as a tool walks the tree, hidden controls too: a tool finds them there, and a
// hidden one may show later. The items of a list, grid or tab strip are the data of their
// control, which has the name.
// A menu's item by its action's object name, or by its place in its menu.
QString menuItemName(QAccessibleInterface* item, const QAction* a)
{
    if (!a->objectName().isEmpty())
        return a->objectName();
    QAccessibleInterface* menu = item->parent();
    const QString where = menu && widgetOf(menu) ? objectNameOf(widgetOf(menu)) : QStringLiteral("its menu");
    return QStringLiteral("item %1 of ").arg(menu ? menu->indexOfChild(item) + 1 : 0) + where;
}

bool button(QAccessible::Role r)
{
    return r == QAccessible::PushButton || r == QAccessible::ButtonMenu || r == QAccessible::ButtonDropDown ||
        r == QAccessible::CheckBox || r == QAccessible::RadioButton;
}

// A frame or a panel that holds no control, not a line drawn between controls. A frame that holds
// controls is heard as where they stand, and one without a caption adds nothing to them; an empty
// one a tool meets alone, and reads nothing of it but its kind.
bool emptyFrame(QAccessibleInterface* i, const QWidget* w)
{
    if (i->childCount() > 0)
        return false;
    if (i->role() == QAccessible::Grouping)
        return true;
    const auto* f = qobject_cast<const QFrame*>(w);
    return i->role() == QAccessible::Border && f && f->frameShape() != QFrame::HLine &&
        f->frameShape() != QFrame::VLine;
}

void collect(QAccessibleInterface* i, QList<Control>& out, int depth, bool parentShown = true)
{
    if (!i || !i->isValid() || depth > 64)
        return;
    if (auto* a = qobject_cast<QAction*>(i->object())) {
        if (a->isSeparator())
            return;
        const bool shown = parentShown && !i->state().invisible;
        out << Control{menuItemName(i, a), i->text(QAccessible::Name), Kind::MenuItem, nullptr, shown};
        for (int c = 0; c < i->childCount(); ++c)
            collect(i->child(c), out, depth + 1, shown);
        return;
    }
    if (!widgetOf(i))
        return;
    const QAccessible::State s = i->state();
    const bool shown = parentShown && !s.invisible;
    const QWidget* w = widgetOf(i);
    // A control that hands its focus on (a month view to its days) is met as the one it hands it to.
    const bool focusable = s.focusable && !w->focusProxy();
    const bool view = qobject_cast<const QAbstractItemView*>(w) || spinBox(w);
    if (depth > 0 && (focusable || view))
        out << Control{objectNameOf(w), nameOf(i),
                       i->role() == QAccessible::PageTabList ? Kind::TabStrip
                           : focusable                       ? Kind::Focusable
                                                             : Kind::View,
                       w, shown};
    else if (depth == 0 && w->windowType() == Qt::Tool)
        out << Control{objectNameOf(w), nameOf(i), Kind::Window, w, shown};
    else if (depth > 0 && i->role() == QAccessible::ToolBar)
        out << Control{objectNameOf(w), nameOf(i), Kind::ToolBar, w, shown};
    else if (depth > 0 && emptyFrame(i, w))
        out << Control{objectNameOf(w), nameOf(i), Kind::Frame, w, shown};
    else if (depth > 0 && button(i->role()))
        out << Control{objectNameOf(w), nameOf(i), Kind::Button, w, shown};
    const QWidget* field = spinBox(w) ? fieldOf(w) : nullptr;
    if (field && (field->isVisible() || !shown))
        if (QAccessibleInterface* f = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(field)))
            out << Control{objectNameOf(field), f->text(QAccessible::Name), Kind::Field, field, shown};
    for (int c = 0; c < i->childCount(); ++c)
        if (QAccessibleInterface* child = i->child(c); !child || !field || widgetOf(child) != field)
            collect(child, out, depth + 1, shown);
}

// The window's controls, and those of the tool windows it shows over itself, hidden ones too.
QList<Control> controls(QWidget* window)
{
    QList<Control> out;
    collect(QAccessible::queryAccessibleInterface(window), out, 0);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isWindow() && w->windowType() == Qt::Tool)
            collect(QAccessible::queryAccessibleInterface(w), out, 0, w->isVisible());
    return out;
}

} // namespace

QStringList focusableNames(QWidget* window)
{
    QStringList out;
    for (const Control& c : controls(window))
        if (c.shown && (c.kind == Kind::Focusable || c.kind == Kind::TabStrip))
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
        if (!c.shown || (c.kind != Kind::Focusable && c.kind != Kind::View))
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
    for (const Control& c : controls(window)) {
        if (c.name.trimmed().isEmpty())
            out << window->objectName() + QStringLiteral(": ") + c.objectName + QStringLiteral(" has no name");
        // An object name is the program's own word, read out as if it were the control's.
        else if (c.widget && c.name == c.widget->objectName())
            out << window->objectName() + QStringLiteral(": ") + c.objectName +
                    QStringLiteral(" goes by its object name");
    }
    return out;
}

QStringList outOfView(QWidget* window)
{
    QStringList out;
    for (const Control& c : controls(window))
        if (c.shown && metByFocusOrView(c.kind) && !layout::inView(c.widget))
            out << window->objectName() + QStringLiteral(": ") + c.objectName +
                    QStringLiteral(" lies out of the window's view, yet a tool reads it as shown");
    return out;
}

namespace {

// What a grid shows: the columns that show a heading or a text right of the row numbers, the rows
// below the headings down to the last one that shows a text, and whether the row numbers show.
struct ShownTable {
    QList<int> columns;
    int rows = 0;
    bool numbers = false;
};

bool columnShown(const FlexGrid* g, int c)
{
    return !g->isColumnHidden(c) && g->columnWidth(c) > 0;
}

ShownTable shownTable(const FlexGrid* g)
{
    ShownTable t;
    for (int r = g->rows() - 1; r >= 1 && t.rows == 0; --r)
        for (int c = 0; c < g->cols(); ++c)
            if (columnShown(g, c) && !g->textMatrix(r, c).isEmpty()) {
                t.rows = r;
                break;
            }
    for (int c = 1; c < g->cols(); ++c) {
        if (!columnShown(g, c))
            continue;
        bool text = !g->textMatrix(0, c).trimmed().isEmpty();
        for (int r = 1; r <= t.rows && !text; ++r)
            text = !g->textMatrix(r, c).isEmpty();
        if (text)
            t.columns << c;
    }
    t.numbers = g->cols() > 0 && columnShown(g, 0);
    return t;
}

QString quoted(const QStringList& texts)
{
    QStringList q;
    for (const QString& t : texts)
        q << QLatin1Char('"') + t + QLatin1Char('"');
    return q.join(QStringLiteral(", "));
}

QStringList names(const QList<QAccessibleInterface*>& cells)
{
    QStringList out;
    for (QAccessibleInterface* c : cells)
        out << (c ? c->text(QAccessible::Name) : QStringLiteral("<none>"));
    return out;
}

// The first cell a tool reads otherwise than the grid shows it, or nothing.
QString cellFault(QAccessibleInterface* table, const FlexGrid* g, const ShownTable& shown)
{
    QAccessibleTableInterface* t = table->tableInterface();
    for (int r = 0; r < shown.rows; ++r)
        for (int j = 0; j < shown.columns.size(); ++j) {
            const QString where = QStringLiteral("row %1, column %2").arg(r + 1).arg(j + 1);
            QAccessibleInterface* cell = t->cellAt(r, j);
            QAccessibleTableCellInterface* ci = cell ? cell->tableCellInterface() : nullptr;
            if (!ci)
                return QStringLiteral("no cell at ") + where;
            const QString text = g->textMatrix(r + 1, shown.columns[j]);
            if (cell->text(QAccessible::Name) != text)
                return QStringLiteral("the cell at %1 is read as \"%2\" where it shows \"%3\"")
                    .arg(where, cell->text(QAccessible::Name), text);
            if (ci->rowIndex() != r || ci->columnIndex() != j)
                return QStringLiteral("the cell at %1 tells it stands at row %2, column %3")
                    .arg(where)
                    .arg(ci->rowIndex() + 1)
                    .arg(ci->columnIndex() + 1);
            const int index = table->indexOfChild(cell);
            if (index < 0 || table->child(index) != cell)
                return QStringLiteral("the cell at %1 is not found again through the table").arg(where);
            const QStringList heading{g->textMatrix(0, shown.columns[j]).trimmed()};
            if (names(ci->columnHeaderCells()) != heading)
                return QStringLiteral("the cell at %1 is headed %2 where the column's heading is %3")
                    .arg(where, quoted(names(ci->columnHeaderCells())), quoted(heading));
            const QStringList number = shown.numbers ? QStringList{g->textMatrix(r + 1, 0)} : QStringList();
            if (names(ci->rowHeaderCells()) != number)
                return QStringLiteral("the row header at %1 is %2 where the row's number is %3")
                    .arg(where, quoted(names(ci->rowHeaderCells())), quoted(number));
        }
    return {};
}

} // namespace

QStringList gridFaults(QWidget* window)
{
    QStringList out;
    for (FlexGrid* g : window->findChildren<FlexGrid*>()) {
        const QString prefix = window->objectName() + QStringLiteral(": ") + objectNameOf(g);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(g);
        QAccessibleTableInterface* t = table ? table->tableInterface() : nullptr;
        if (!t) {
            out << prefix + QStringLiteral(" is no table to a tool");
            continue;
        }
        const ShownTable shown = shownTable(g);
        QStringList headings;
        for (int c : shown.columns)
            headings << g->textMatrix(0, c).trimmed();
        QStringList read;
        for (int j = 0; j < t->columnCount(); ++j)
            read << t->columnDescription(j);
        if (read != headings) {
            out << prefix +
                    QStringLiteral("'s columns are read as %1 where its headings are %2")
                        .arg(quoted(read), quoted(headings));
            continue;
        }
        if (t->rowCount() != shown.rows) {
            out << prefix +
                    QStringLiteral(" is read with %1 rows where it shows %2").arg(t->rowCount()).arg(shown.rows);
            continue;
        }
        if (const QString fault = cellFault(table, g, shown); !fault.isEmpty())
            out << prefix + QStringLiteral(": ") + fault;
    }
    return out;
}

QStringList faults(QWidget* window)
{
    return sameNames(window) + unnamed(window) + outOfView(window) + gridFaults(window);
}

} // namespace accessible
