#include "LayoutCheck.h"

#include "platform/Twips.h"
#include "platform/ui/FittedButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NameLabel.h"
#include "statistics/KaavioNakyma.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <QtCharts/QChart>

#include <algorithm>
#include <cmath>
#include <optional>

namespace layout {
namespace {

// The window a control shows in; a pop-up window counts as the window that opened it.
QString windowName(const QWidget* w)
{
    const QWidget* top = w->window();
    if (top->windowType() == Qt::Popup && top->parentWidget())
        return windowName(top->parentWidget());
    return top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className()) : top->objectName();
}

QString pixels(const QSize& s)
{
    return QStringLiteral("%1×%2 px").arg(s.width()).arg(s.height());
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")) + QLatin1Char('"');
}

// A control by its object name; a toolbar's button by its action's; a control without a name (a
// frame the program does not name, Qt's own parts of a control) by its class and caption within
// its named parent.
QString controlName(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto* b = qobject_cast<const QToolButton*>(w);
        b && b->defaultAction() && !b->defaultAction()->objectName().isEmpty())
        return b->defaultAction()->objectName();
    QString name = QString::fromLatin1(w->metaObject()->className());
    QString caption;
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        caption = g->title();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        caption = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w))
        caption = l->text();
    if (!caption.isEmpty())
        name += QLatin1Char(' ') + quoted(caption);
    const QWidget* p = w->parentWidget();
    return p && !w->isWindow() ? name + QStringLiteral(" in ") + controlName(p) : name;
}

// "<window>: <control> <part> "<text>": <what>"; the part (a tab, a column) and the text only
// where there are ones.
QString fault(const QWidget* w, const QString& part, const QString& text, const QString& what)
{
    const QString name = controlName(w);
    QString line = windowName(w) + QStringLiteral(": ") + name;
    if (!part.isEmpty())
        line += QLatin1Char(' ') + part;
    // A control without a name is named by its caption already.
    if (!text.isNull() && (!part.isEmpty() || !name.contains(quoted(text))))
        line += QLatin1Char(' ') + quoted(text);
    return line + QStringLiteral(": ") + what;
}

// The part of r (in w's coordinates) that shows: what w and each of its parents up to its window
// leave of it. A scroll area's viewport ends the walk, since what lies past it is scrolled to.
QRect shownPart(const QWidget* w, const QRect& r)
{
    QRect part = r & w->rect();
    QPoint offset; // w's place in the parent reached
    for (const QWidget* c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p && !qobject_cast<const QAbstractScrollArea*>(w))
            break;
        offset += c->pos();
        part &= p->rect().translated(-offset);
    }
    return part;
}

// A control the user sees some of. One wholly out of its window's view (a key below the edge of
// its frame) shows nothing to measure.
bool shown(const QWidget* w)
{
    return w->isVisible() && !w->size().isEmpty() && !shownPart(w, w->rect()).isEmpty();
}

// A text is whole when it fits the room its style gives it and the place it is drawn in shows.
void whole(QStringList& out, const QWidget* w, const QString& part, const QString& text, const QSize& needed,
           const QRect& room, Qt::Alignment align)
{
    if (needed.width() > room.width() || needed.height() > room.height()) {
        out << fault(w, part, text, QStringLiteral("needs %1, has %2").arg(pixels(needed), pixels(room.size())));
        return;
    }
    const QRect drawn = QStyle::alignedRect(w->layoutDirection(), align, needed, room);
    const QRect visible = shownPart(w, drawn);
    if (visible != drawn)
        out << fault(w, part, text,
                     QStringLiteral("cut by its parent: %1 of %2 shows").arg(pixels(visible.size()), pixels(needed)));
}

QSize withIcon(const QSize& text, const QIcon& icon, const QSize& iconSize)
{
    if (icon.isNull())
        return text;
    return QSize(text.width() + iconSize.width() + 4, qMax(text.height(), iconSize.height()));
}

// The caption's size at the control's font: on one line, or broken at blanks within the room's
// width for a control that tells it wraps its caption (the property "wordWrap", as a label's).
QSize captionSize(const QWidget* w, const QString& text, const QRect& room)
{
    if (w->property("wordWrap").toBool())
        return w->fontMetrics()
            .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                          Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop, text)
            .size();
    return w->fontMetrics().size(Qt::TextShowMnemonic, text);
}

void label(QStringList& out, const QLabel* l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    const int m = l->margin();
    QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    QSize needed;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setDocumentMargin(0);
        d.setHtml(l->text());
        if (l->wordWrap())
            d.setTextWidth(room.width());
        needed =
            QSize(int(std::ceil(l->wordWrap() ? d.size().width() : d.idealWidth())), int(std::ceil(d.size().height())));
    } else if (l->wordWrap() && l->property("wrapAnywhere").toBool()) {
        // A label of a name breaks a word wider than its room too: each line within the room, and
        // no character of the name lost at a break.
        const QStringList lines = ui::nameLines(l->text(), l->font(), room.width());
        if (QString(lines.join(QString())).remove(QLatin1Char(' ')) !=
            QString(l->text()).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')))
            out << fault(l, {}, l->text(), QStringLiteral("shows only ") + quoted(lines.join(QLatin1Char('\n'))));
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, l->fontMetrics().horizontalAdvance(line));
        needed = QSize(widest,
                       l->fontMetrics()
                           .boundingRect(QRect(0, 0, qMax(1, room.width()), 1 << 20), Qt::AlignLeft | Qt::AlignTop,
                                         lines.join(QLatin1Char('\n')))
                           .height());
    } else {
        // A label hides its "&" only when it has a buddy to give the focus to.
        const int flags = l->buddy() ? int(Qt::TextShowMnemonic) : 0;
        needed = l->wordWrap() ? l->fontMetrics()
                                     .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                   flags | Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, l->text())
                                     .size()
                               : l->fontMetrics().size(flags, l->text());
    }
    whole(out, l, {}, l->text(), needed, room, align);
}

QStyleOptionButton buttonOption(const QAbstractButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat())
            o.features |= QStyleOptionButton::Flat;
        if (p->menu())
            o.features |= QStyleOptionButton::HasMenu;
        if (p->autoDefault())
            o.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault())
            o.features |= QStyleOptionButton::DefaultButton;
    }
    return o;
}

void pushButton(QStringList& out, const QPushButton* b)
{
    if (b->text().isEmpty())
        return;
    if (auto* f = qobject_cast<const FittedButton*>(b)) {
        // The face shows the caption fitted to it: whole, or broken at its blanks, or cut.
        if (QString(f->shownText()).replace(QLatin1Char('\n'), QLatin1Char(' ')) != f->text())
            out << fault(b, {}, b->text(), QStringLiteral("shows only ") + quoted(f->shownText()));
        return;
    }
    const QStyleOptionButton o = buttonOption(b);
    QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    if (b->menu())
        room.setRight(room.right() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, b));
    whole(out, b, {}, b->text(), withIcon(captionSize(b, b->text(), room), b->icon(), b->iconSize()), room,
          Qt::AlignCenter);
}

void option(QStringList& out, const QAbstractButton* b, QStyle::SubElement contents)
{
    if (b->text().isEmpty())
        return;
    const QStyleOptionButton o = buttonOption(b);
    const QRect room = b->style()->subElementRect(contents, &o, b);
    whole(out, b, {}, b->text(), withIcon(captionSize(b, b->text(), room), b->icon(), b->iconSize()), room,
          Qt::AlignLeft | Qt::AlignVCenter);
}

void toolButton(QStringList& out, const QToolButton* b)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionToolButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    o.arrowType = b->arrowType();
    o.toolButtonStyle = b->toolButtonStyle();
    o.subControls = QStyle::SC_ToolButton;
    if (b->menu() || b->popupMode() == QToolButton::DelayedPopup)
        o.features |= QStyleOptionToolButton::HasMenu;
    if (b->popupMode() == QToolButton::MenuButtonPopup) {
        o.features |= QStyleOptionToolButton::MenuButtonPopup;
        o.subControls |= QStyle::SC_ToolButtonMenu;
    }
    const bool iconShown = !o.icon.isNull() && o.toolButtonStyle != Qt::ToolButtonTextOnly;
    const bool textShown =
        o.toolButtonStyle != Qt::ToolButtonIconOnly || (o.icon.isNull() && o.arrowType == Qt::NoArrow);
    if (!textShown)
        return;
    const QRect face = b->style()->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButton, b);
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
    QRect room = face.adjusted(frame, frame, -frame, -frame);
    if ((o.features & QStyleOptionToolButton::HasMenu) && !(o.features & QStyleOptionToolButton::MenuButtonPopup))
        room.setRight(room.right() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, b));
    QSize needed = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (iconShown && o.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
        needed = withIcon(needed, o.icon, o.iconSize);
    else if (iconShown && o.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
        needed = QSize(qMax(needed.width(), o.iconSize.width()), needed.height() + o.iconSize.height() + 4);
    whole(out, b, {}, b->text(), needed, room, Qt::AlignCenter);
}

// Where the style puts a frame's caption, in the frame's coordinates.
QRect captionRect(const QGroupBox* g)
{
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.midLineWidth = 0;
    o.textAlignment = Qt::Alignment(g->alignment());
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        o.features |= QStyleOptionFrame::Flat;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
}

void groupBox(QStringList& out, const QGroupBox* g)
{
    if (g->title().isEmpty())
        return;
    const QRect caption = captionRect(g);
    if (!g->rect().contains(caption)) {
        out << fault(g, {}, g->title(),
                     QStringLiteral("the caption takes %1 of the frame's border, the frame is %2")
                         .arg(pixels(caption.size()), pixels(g->size())));
        return;
    }
    whole(out, g, {}, g->title(), g->fontMetrics().size(Qt::TextShowMnemonic, g->title()), caption, Qt::AlignCenter);
}

void tabBar(QStringList& out, const QTabBar* t)
{
    // A bar with more tabs than its width scrolls them with its arrows, as a grid scrolls its
    // rows: the tabs in view are measured, the others are reached with the arrows.
    int inView = t->width();
    for (auto* arrow : t->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (arrow->isVisible())
            inView = qMin(inView, arrow->x());
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i) || t->tabText(i).isEmpty())
            continue;
        QStyleOptionTab o;
        o.initFrom(t);
        o.rect = t->tabRect(i);
        o.text = t->tabText(i);
        o.shape = t->shape();
        o.icon = t->tabIcon(i);
        o.iconSize = t->iconSize();
        o.documentMode = t->documentMode();
        if (QWidget* b = t->tabButton(i, QTabBar::LeftSide))
            o.leftButtonSize = b->size();
        if (QWidget* b = t->tabButton(i, QTabBar::RightSide))
            o.rightButtonSize = b->size();
        if (inView < t->width() && (o.rect.right() >= inView || o.rect.left() < 0))
            continue;
        const QRect room = t->style()->subElementRect(QStyle::SE_TabBarTabText, &o, t);
        whole(out, t, QStringLiteral("tab %1").arg(i + 1), o.text, t->fontMetrics().size(Qt::TextShowMnemonic, o.text),
              room, Qt::AlignCenter);
    }
}

void comboBox(QStringList& out, const QComboBox* c)
{
    if (c->currentText().isEmpty() || c->isEditable())
        return;
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    o.frame = c->hasFrame();
    o.currentText = c->currentText();
    o.iconSize = c->iconSize();
    o.subControls = QStyle::SC_All;
    // The style draws the text a pixel in from each side of the edit field.
    const QRect room =
        c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
    whole(out, c, {}, c->currentText(), c->fontMetrics().size(0, c->currentText()), room,
          Qt::AlignLeft | Qt::AlignVCenter);
}

void menuBar(QStringList& out, const QMenuBar* m)
{
    for (QAction* a : m->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QRect place = m->actionGeometry(a);
        if (place.isEmpty() || !m->rect().contains(place))
            out << fault(m, {}, a->text(), QStringLiteral("the menu's title is out of the menu bar"));
    }
}

void toolBar(QStringList& out, const QToolBar* t)
{
    for (QAction* a : t->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        QWidget* b = t->widgetForAction(a);
        if (!b || !b->isVisible())
            out << fault(t, a->objectName(), a->text(), QStringLiteral("the button is pushed out of the toolbar"));
    }
}

// The headings of a flexible grid's row 0, at each cell's own font, within the margins the item
// views leave beside a cell's text. Where a heading lies out of view is the scroll bars' rule.
void gridHeadings(QStringList& out, const FlexGrid* g)
{
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int c = 0; c < g->columnCount(); ++c) {
        const QTableWidgetItem* it = g->item(0, c);
        if (g->isColumnHidden(c) || g->isRowHidden(0) || !it || it->text().isEmpty())
            continue;
        const QFont font = it->data(Qt::FontRole).isValid() ? it->font() : g->font();
        const QRect room = QRect(0, 0, g->columnWidth(c), g->rowHeight(0)).adjusted(margin, 0, -margin, 0);
        const QSize needed = QFontMetrics(font).size(0, it->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            out << fault(g, QStringLiteral("heading %1").arg(c), it->text(),
                         QStringLiteral("needs %1, has %2").arg(pixels(needed), pixels(room.size())));
    }
}

// The row numbers in a flexible grid's column 0, its fixed column as row 0 is its heading row,
// each at its cell's font within the column less the grid line and the item views' margins. The
// first that does not fit is named: the rest of a long list is cut the same way.
void rowNumbers(QStringList& out, const FlexGrid* g)
{
    if (g->isColumnHidden(0))
        return;
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    const int room = g->columnWidth(0) - (g->showGrid() ? 1 : 0) - 2 * margin;
    QFont font;
    std::optional<QFontMetrics> metrics;
    for (int r = 1; r < g->rowCount(); ++r) {
        const QTableWidgetItem* it = g->item(r, 0);
        if (!it || it->text().isEmpty())
            continue;
        const QFont f = it->data(Qt::FontRole).isValid() ? it->font() : g->font();
        if (!metrics || f != font) {
            font = f;
            metrics.emplace(font);
        }
        const int needed = metrics->horizontalAdvance(it->text());
        if (needed > room) {
            out << fault(g, QStringLiteral("row number %1").arg(r), it->text(),
                         QStringLiteral("needs %1 px, its column has %2 px").arg(needed).arg(room));
            return;
        }
    }
}

// The cells of a grid or list that hold one of `names`, each whole at its font within its cell
// less the margins an item view leaves beside a cell's text. Where a cell lies out of view is the
// scroll bars' rule. The first cut cell of a column is named: the rest are cut alike.
void cells(QStringList& out, const QAbstractItemView* v, const QStringList& names)
{
    const QAbstractItemModel* m = v->model();
    if (!m)
        return;
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    auto* table = qobject_cast<const QTableView*>(v);
    for (int c = 0; c < m->columnCount(); ++c) {
        if (table && table->isColumnHidden(c))
            continue;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (!std::any_of(names.begin(), names.end(), [&](const QString& n) { return text.contains(n); }))
                continue;
            QFont font = v->font();
            if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                font = f.value<QFont>().resolve(font);
            const int needed = QFontMetrics(font).horizontalAdvance(text);
            const int room = v->visualRect(i).width() - 2 * margin;
            if (needed > room) {
                out << fault(v, QStringLiteral("cell %1, %2").arg(r).arg(c), text,
                             QStringLiteral("needs %1 px, its cell has %2 px").arg(needed).arg(room));
                break;
            }
        }
    }
}

// A chart's legend: an entry for every column of its grid, beside a plot that keeps a third of
// the chart's width. Each entry shows its name whole, or its start ended in "…" where its column
// has no room for another line; its lines within the room they are drawn in, and its entry within
// the view, clear of the other entries and of the plot. A name breaks only where it must: the
// legend may take half the chart's width (less where the plot would keep less than a third), and
// a name that would stand on one line in columns that wide is broken for nothing. A word breaks
// at a character only where it is wider than a column can be: the legend's room shared by the
// fewest columns that give every entry a line, and only in that many columns; narrower columns
// break names into fragments of letters.
void legend(QStringList& out, const KaavioNakyma* k)
{
    const QFontMetricsF fm(k->font());
    const QRectF view(k->rect());
    const QRectF plot = k->chart() ? k->chart()->plotArea() : QRectF();
    const auto& entries = k->selite();
    const ChartGrid& g = k->grid();
    const bool shown = g.showLegend() && g.columnCount() > 0 && g.rowCount() > 0;
    if (shown && entries.size() != g.columnCount())
        out << fault(k, QStringLiteral("legend"), {},
                     QStringLiteral("shows %1 of its %2 columns").arg(entries.size()).arg(g.columnCount()));
    if (shown && plot.width() < view.width() / 3)
        out << fault(k, {}, {},
                     QStringLiteral("leaves its plot %1 px of its %2 px, less than a third")
                         .arg(plot.width())
                         .arg(view.width()));
    if (entries.isEmpty())
        return;
    // The columns by their left edges, each with the height its entries take.
    QMap<qreal, qreal> columns;
    for (const auto& e : entries)
        columns[e.paikka.left()] += e.paikka.height();
    const QMargins margins = k->chart() ? k->chart()->margins() : QMargins();
    const qreal room = view.height() - margins.top() - margins.bottom();
    const qreal beside = entries[0].paikka.width() - entries[0].teksti.width();
    const qreal aLine = fm.height() + entries[0].paikka.height() - entries[0].teksti.height();
    const int perColumn = std::max(1, int(std::floor(std::max(room, aLine) / aLine + 1e-9)));
    const int fewest = (int(entries.size()) + perColumn - 1) / perColumn;
    // The legend's room: half the chart's width, less where the plot would keep less than a third
    // beside what the chart takes for its axis and margins.
    qreal legendWidth = 0;
    for (auto c = columns.cbegin(); c != columns.cend(); ++c)
        legendWidth += entries[0].paikka.width();
    const qreal besidePlot = view.width() - plot.width() - legendWidth;
    const qreal legendRoom = qMin(view.width() / 2, view.width() * 2 / 3 - besidePlot);
    const qreal widestColumn = std::floor(legendRoom / fewest - beside);
    const QChar ellipsis(0x2026);
    for (int i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const QString part = QStringLiteral("legend entry %1").arg(i + 1);
        const QString shownText = QString(e.rivit.join(QString())).remove(QLatin1Char(' '));
        const QString name = QString(e.nimi).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
        const bool shortened = shownText != name && shownText.endsWith(ellipsis) && shownText.size() < name.size() &&
            name.startsWith(shownText.chopped(1));
        if (shownText != name && !shortened)
            out << fault(k, part, e.nimi, QStringLiteral("shows only ") + quoted(e.rivit.join(QLatin1Char('\n'))));
        if (shortened && columns.value(e.paikka.left()) + fm.height() <= room + 0.01)
            out << fault(k, part, e.nimi,
                         QStringLiteral("ends in \"…\" (%1), though its column has room for another line")
                             .arg(quoted(e.rivit.join(QLatin1Char('\n')))));
        qreal widest = 0;
        for (const QString& line : e.rivit)
            widest = qMax(widest, fm.horizontalAdvance(line));
        const QSizeF needed(widest, e.rivit.size() * fm.height());
        if (needed.width() > e.teksti.width() + 0.01 || needed.height() > e.teksti.height() + 0.01)
            out << fault(k, part, e.nimi,
                         QStringLiteral("needs %1×%2 px, has %3×%4 px")
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(e.teksti.width())
                             .arg(e.teksti.height()));
        if (e.rivit.size() > 1 && !e.nimi.contains(QLatin1Char('\n'))) {
            // On one line the name takes its advance, or as far as its last letter is drawn.
            const qreal oneLine = qMax(fm.horizontalAdvance(e.nimi), fm.boundingRect(e.nimi).right());
            const qreal whole = columns.size() * (beside + oneLine);
            if (whole <= legendRoom)
                out << fault(k, part, e.nimi,
                             QStringLiteral("breaks onto %1 lines (%2), though the legend's columns would show it on "
                                            "one line in %3 px, within the legend's room, %4 px")
                                 .arg(e.rivit.size())
                                 .arg(quoted(e.rivit.join(QLatin1Char('\n'))))
                                 .arg(std::ceil(whole))
                                 .arg(legendRoom));
        }
        // Each break between two lines: at a place where a line may break, or inside a word too
        // wide for any column.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, e.nimi);
        qsizetype at = 0;
        for (int l = 0; l + 1 < e.rivit.size(); ++l) {
            const qsizetype start = e.nimi.indexOf(e.rivit[l], at);
            if (start < 0)
                break;
            at = start + e.rivit[l].size();
            if (at >= e.nimi.size() || e.nimi[at].isSpace())
                continue;
            breaks.setPosition(at);
            if (breaks.isAtBoundary())
                continue;
            const qsizetype from = breaks.toPreviousBoundary();
            breaks.setPosition(at);
            const qsizetype to = breaks.toNextBoundary();
            const QString word = e.nimi.mid(from, to - from).trimmed();
            if (columns.size() > fewest)
                out << fault(k, part, e.nimi,
                             QStringLiteral("breaks %1 at a character (%2) in %3 columns, though %4 give every entry "
                                            "a line in wider columns")
                                 .arg(quoted(word), quoted(e.rivit.join(QLatin1Char('\n'))))
                                 .arg(columns.size())
                                 .arg(fewest));
            else if (fm.horizontalAdvance(word) <= widestColumn - 1)
                out << fault(k, part, e.nimi,
                             QStringLiteral("breaks %1 at a character (%2), though a column of the legend may be "
                                            "%3 px, as wide as the word")
                                 .arg(quoted(word), quoted(e.rivit.join(QLatin1Char('\n'))))
                                 .arg(widestColumn));
        }
        if (!e.paikka.contains(e.teksti) || !view.contains(e.paikka))
            out << fault(k, part, e.nimi, QStringLiteral("reaches past the edge of its chart"));
        if (e.paikka.intersects(plot))
            out << fault(k, part, e.nimi, QStringLiteral("lies on the chart's plot"));
        for (int j = i + 1; j < entries.size(); ++j)
            if (e.paikka.intersects(entries[j].paikka))
                out << fault(k, part, e.nimi, QStringLiteral("overlaps legend entry %1").arg(j + 1));
    }
}

// Qt's composite controls, whose own parts Qt lays out.
bool composite(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QTabBar*>(w) ||
        qobject_cast<const QToolBar*>(w) || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QStatusBar*>(w) ||
        qobject_cast<const QLineEdit*>(w);
}

// A month view shown over its window, as the match window's is: a pop-up of its own, which
// covers what lies under it.
bool childPopup(const QWidget* w)
{
    return qobject_cast<const QCalendarWidget*>(w) != nullptr;
}

QList<QWidget*> shownChildren(const QWidget* w)
{
    QList<QWidget*> children;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && shown(c))
            children << c;
    return children;
}

// A plain widget, frame or picture with nothing of its own in it: a panel that controls are
// laid on (a tab strip's page), or an empty picture under a button, shows nothing to hide.
bool bare(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    if (m != &QWidget::staticMetaObject && m != &QFrame::staticMetaObject && m != &QLabel::staticMetaObject)
        return false;
    if (auto* l = qobject_cast<const QLabel*>(w); l && (!l->text().isEmpty() || !l->pixmap().isNull()))
        return false;
    if (auto* f = qobject_cast<const QFrame*>(w);
        f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine))
        return false;
    return shownChildren(w).isEmpty();
}

// What a control shows, in its parent's coordinates: a tab bar its tabs, a toolbar its buttons;
// the rest of their rectangles is bare.
QRect footprint(const QWidget* w)
{
    QRect r;
    if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i))
                r |= t->tabRect(i) & t->rect();
    } else if (qobject_cast<const QToolBar*>(w)) {
        for (QWidget* c : shownChildren(w))
            r |= c->geometry();
    } else {
        return w->geometry();
    }
    return r.translated(w->pos());
}

// One covers the other harmlessly: an empty picture, or a bare panel the other lies on whole.
bool liesOn(const QWidget* upper, const QWidget* lower)
{
    return bare(lower) && (qobject_cast<const QLabel*>(lower) || lower->geometry().contains(upper->geometry()));
}

void overlaps(QStringList& out, const QWidget* parent)
{
    const QList<QWidget*> children = shownChildren(parent);
    for (int i = 0; i < children.size(); ++i) {
        const QWidget* a = children[i];
        if (childPopup(a))
            continue;
        for (int j = i + 1; j < children.size(); ++j) {
            const QWidget* b = children[j];
            if (childPopup(b))
                continue;
            const QRect common = footprint(a) & footprint(b);
            if (common.isEmpty() || liesOn(a, b) || liesOn(b, a))
                continue;
            out << windowName(a) + QStringLiteral(": ") + controlName(a) + QStringLiteral(" and ") + controlName(b) +
                    QStringLiteral(" overlap by %1 at (%2, %3) in %4")
                        .arg(pixels(common.size()))
                        .arg(common.x())
                        .arg(common.y())
                        .arg(controlName(parent));
        }
    }
    // A frame's caption stands in its border; a control on it hides it.
    if (auto* g = qobject_cast<const QGroupBox*>(parent); g && !g->title().isEmpty()) {
        const QRect caption = captionRect(g);
        for (QWidget* c : children)
            if (!childPopup(c) && !bare(c) && footprint(c).intersects(caption))
                out << fault(
                    c, {}, {},
                    QStringLiteral("lies on the caption %1 of its frame %2").arg(quoted(g->title()), controlName(g)));
    }
    for (QWidget* c : children)
        if (!composite(c))
            overlaps(out, c);
}

void cuts(QStringList& out, const QWidget* parent)
{
    for (QWidget* c : shownChildren(parent)) {
        if (childPopup(c))
            continue;
        const QRect place = footprint(c);
        if (!parent->rect().contains(place))
            out << fault(c, {}, {},
                         QStringLiteral("reaches past the edge of %1: %2 of %3 shows")
                             .arg(controlName(parent), pixels((place & parent->rect()).size()), pixels(place.size())));
        if (!composite(c))
            cuts(out, c);
    }
}

void grid(QStringList& out, const QTableView* v)
{
    const QHeaderView* columns = v->horizontalHeader();
    const QHeaderView* rows = v->verticalHeader();
    const int width = columns->length();
    const int height = rows->length();
    const bool horizontal = v->horizontalScrollBar()->isVisible();
    const bool vertical = v->verticalScrollBar()->isVisible();
    // The viewport's room with no scroll bar: inside the frame, less the headers shown.
    QSize room = v->contentsRect().size();
    if (rows->isVisible())
        room.rwidth() -= rows->width();
    if (columns->isVisible())
        room.rheight() -= columns->height();
    const int bar = v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    const bool verticalNeeded = height > room.height() || (width > room.width() && height > room.height() - bar);
    const bool horizontalNeeded = width > room.width() || (verticalNeeded && width > room.width() - bar);
    // A flexible grid's columns are made in twips for the grid's width in twips: when they add
    // up to no more than it, every column is meant to show, whatever the pixels round to.
    auto* flex = qobject_cast<const FlexGrid*>(v);
    int columnsTwips = 0;
    for (int c = 0; flex && c < columns->count(); ++c)
        if (!columns->isSectionHidden(c))
            columnsTwips += flex->colWidthTwips(c);
    const int gridTwips = twips::fromPx(v->width(), v->logicalDpiX());
    const bool meantToFit = flex ? columnsTwips <= gridTwips : width <= room.width();
    const QString fitting = flex
        ? QStringLiteral("its columns (%1 twips) are made to fit its width (%2 twips)").arg(columnsTwips).arg(gridTwips)
        : QStringLiteral("its columns (%1 px) fit its width (%2 px)").arg(width).arg(room.width());
    if (horizontal && (flex ? meantToFit : !horizontalNeeded))
        out << fault(v, {}, {}, QStringLiteral("shows a horizontal scroll bar, yet ") + fitting);
    if (vertical && !verticalNeeded)
        out << fault(v, {}, {},
                     QStringLiteral("shows a vertical scroll bar, yet its rows (%1 px) fit its height (%2 px)")
                         .arg(height)
                         .arg(room.height() - (horizontalNeeded ? bar : 0)));
    // Counted from the grid's start, as it opens: the columns meant to show lie in view, and what
    // lies past the grid's shown edge has a scroll bar to reach it.
    const QRect visible = shownPart(v->viewport(), v->viewport()->rect());
    for (int c = 0; c < columns->count(); ++c) {
        if (columns->isSectionHidden(c) || columns->sectionSize(c) == 0)
            continue;
        const int left = columns->sectionPosition(c), right = left + columns->sectionSize(c);
        if (left >= visible.left() && right <= visible.right() + 1)
            continue;
        const QString heading = flex ? flex->textMatrix(0, c) : QString();
        const int showing = qMax(0, qMin(right, visible.right() + 1) - qMax(left, visible.left()));
        if (meantToFit && vertical)
            out << fault(v, QStringLiteral("column %1").arg(c), heading,
                         QStringLiteral("lies under the vertical scroll bar (%1 px of %2 px show), yet ")
                                 .arg(showing)
                                 .arg(columns->sectionSize(c)) +
                             fitting);
        else if (meantToFit || !horizontal)
            out << fault(v, QStringLiteral("column %1").arg(c), heading,
                         QStringLiteral("lies out of view (%1 px of %2 px show)%3")
                             .arg(showing)
                             .arg(columns->sectionSize(c))
                             .arg(horizontal ? QStringLiteral(", yet ") + fitting
                                             : QStringLiteral(" with no scroll bar to reach it")));
    }
    if (vertical)
        return;
    for (int r = 0; r < rows->count(); ++r) {
        if (rows->isSectionHidden(r) || rows->sectionSize(r) == 0)
            continue;
        const int bottom = rows->sectionPosition(r) + rows->sectionSize(r);
        if (bottom > visible.bottom() + 1) {
            out << fault(v, QStringLiteral("row %1").arg(r), {},
                         QStringLiteral("lies out of view (its bottom at %1 px, %2 px show) with no scroll bar to "
                                        "reach it")
                             .arg(bottom)
                             .arg(visible.bottom() + 1));
            return;
        }
    }
}

void monthView(QStringList& out, const QCalendarWidget* m)
{
    const QSize needed = m->minimumSizeHint();
    if (m->width() < needed.width() || m->height() < needed.height())
        out << fault(m, {}, {},
                     QStringLiteral("the month view is %1, its contents need %2 at its font")
                         .arg(pixels(m->size()), pixels(needed)));
    const QRect visible = shownPart(m, m->rect());
    if (visible != m->rect())
        out << fault(m, {}, {},
                     QStringLiteral("the month view is cut by its window: %1 of %2 shows")
                         .arg(pixels(visible.size()), pixels(m->size())));
    const QRect screen = m->screen() ? m->screen()->geometry() : QRect();
    const QRect place(m->mapToGlobal(QPoint(0, 0)), m->size());
    if (!screen.contains(place))
        out << fault(m, {}, {},
                     QStringLiteral("the month view at (%1, %2) lies partly off its screen of %3")
                         .arg(place.x())
                         .arg(place.y())
                         .arg(pixels(screen.size())));
}

void popupWindow(QStringList& out, const QWidget* p)
{
    const QRect screen = p->screen() ? p->screen()->geometry() : QRect();
    const QRect place = p->frameGeometry();
    if (screen.contains(place))
        return;
    // A drop-down list's pop-up is Qt's own, without a name; it is named by its list.
    QString name = controlName(p);
    if (p->objectName().isEmpty() && !qobject_cast<const QMenu*>(p) && p->parentWidget())
        name = QStringLiteral("the list of ") + controlName(p->parentWidget());
    out << windowName(p) + QStringLiteral(": ") + name +
            QStringLiteral(": the pop-up at (%1, %2), %3, lies partly off its screen of %4")
                .arg(place.x())
                .arg(place.y())
                .arg(pixels(place.size()), pixels(screen.size()));
}

} // namespace

QStringList textFaults(QWidget* w)
{
    QStringList out;
    if (auto* l = qobject_cast<QLabel*>(w))
        label(out, l);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        pushButton(out, b);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        option(out, c, QStyle::SE_CheckBoxContents);
    else if (auto* r = qobject_cast<QRadioButton*>(w))
        option(out, r, QStyle::SE_RadioButtonContents);
    else if (auto* t = qobject_cast<QToolButton*>(w))
        toolButton(out, t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        groupBox(out, g);
    else if (auto* tb = qobject_cast<QTabBar*>(w))
        tabBar(out, tb);
    else if (auto* cb = qobject_cast<QComboBox*>(w))
        comboBox(out, cb);
    else if (auto* mb = qobject_cast<QMenuBar*>(w))
        menuBar(out, mb);
    else if (auto* tl = qobject_cast<QToolBar*>(w))
        toolBar(out, tl);
    else if (auto* fg = qobject_cast<FlexGrid*>(w)) {
        gridHeadings(out, fg);
        rowNumbers(out, fg);
    }
    return out;
}

QStringList textsThatDoNotFit(QWidget* window)
{
    QStringList out;
    QList<QWidget*> all{window};
    all += window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!shown(w) || w->window() != window)
            continue;
        // What a drop-down list or a spin box shows in its own box is its value.
        if (w->parentWidget() &&
            (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        out += textFaults(w);
    }
    return out;
}

QStringList overlappingSiblings(QWidget* window)
{
    QStringList out;
    overlaps(out, window);
    return out;
}

QStringList cutByTheirParents(QWidget* window)
{
    QStringList out;
    cuts(out, window);
    return out;
}

QStringList gridScrollBars(QWidget* window)
{
    QStringList out;
    for (auto* v : window->findChildren<QTableView*>())
        if (shown(v) && v->window() == window)
            grid(out, v);
    return out;
}

QStringList gridFaults(const QTableView* v)
{
    QStringList out;
    grid(out, v);
    if (const QWidget* parent = v->parentWidget(); parent && !parent->rect().contains(v->geometry()))
        out << fault(v, {}, {},
                     QStringLiteral("reaches past the edge of %1: %2 of %3 shows")
                         .arg(controlName(parent), pixels((v->geometry() & parent->rect()).size()),
                              pixels(v->geometry().size())));
    return out;
}

QStringList popupsOffScreen(QWidget* window)
{
    QStringList out;
    for (auto* m : window->findChildren<QCalendarWidget*>())
        if (m->isVisible() && !m->isWindow())
            monthView(out, m);
    for (QWidget* p : QApplication::topLevelWidgets())
        if (p->isVisible() && p->windowType() == Qt::Popup)
            popupWindow(out, p);
    return out;
}

QStringList barFonts(QWidget* window)
{
    const auto name = [](const QFont& f) {
        QString n = QStringLiteral("%1 %2 pt").arg(f.family()).arg(f.pointSizeF());
        if (f.bold())
            n += QStringLiteral(" bold");
        if (f.italic())
            n += QStringLiteral(" italic");
        if (f.underline())
            n += QStringLiteral(" underlined");
        return n;
    };
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QMenuBar*>(w) && !qobject_cast<QToolBar*>(w) && !qobject_cast<QStatusBar*>(w))
            continue;
        if (!shown(w) || w->window() != window || w->font() == QApplication::font())
            continue;
        out << fault(w, {}, {},
                     QStringLiteral("shows in %1, not in the program's font %2")
                         .arg(name(w->font()), name(QApplication::font())));
    }
    return out;
}

int titleBarNeed(const QString& title, const QWidget* window)
{
    // The bar's parts beside the title, in squares of the bar's height.
    constexpr int kIcon = 1, kButtons = 3, kMargins = 2;
    // Above and below the title's line, px.
    constexpr int kAboveAndBelow = 2;
    int text = 0, line = 0;
    for (QFont f : {QFontDatabase::systemFont(QFontDatabase::TitleFont), window->font()}) {
        f.setBold(true);
        const QFontMetrics m(f);
        text = qMax(text, m.horizontalAdvance(title));
        line = qMax(line, m.height());
    }
    const int bar = line + 2 * kAboveAndBelow;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return qMin(text + (kIcon + kButtons + kMargins) * bar, screen->availableGeometry().width());
}

QStringList titleCut(QWidget* window)
{
    if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip ||
        (window->windowFlags() & Qt::FramelessWindowHint))
        return {};
    // The title as the window system has it: "[*]" shown as the window's modified state asks.
    const QString title = window->windowHandle() ? window->windowHandle()->title() : window->windowTitle();
    const int needed = titleBarNeed(title, window);
    if (window->width() >= needed)
        return {};
    return {windowName(window) + QStringLiteral(": the title ") + quoted(title) +
            QStringLiteral(" needs %1 px of the title bar, the window is %2 px wide").arg(needed).arg(window->width())};
}

QStringList cellsCut(QWidget* window, const QStringList& names)
{
    QStringList out;
    for (auto* v : window->findChildren<QAbstractItemView*>())
        if (shown(v) && v->window() == window)
            cells(out, v, names);
    return out;
}

QStringList chartLegends(QWidget* window)
{
    QStringList out;
    // A chart shown as a window of its own is measured too.
    QList<KaavioNakyma*> charts = window->findChildren<KaavioNakyma*>();
    if (auto* self = qobject_cast<KaavioNakyma*>(window))
        charts.prepend(self);
    for (auto* k : charts)
        if (shown(k) && k->window() == window)
            legend(out, k);
    return out;
}

QStringList faults(QWidget* window)
{
    return textsThatDoNotFit(window) + overlappingSiblings(window) + cutByTheirParents(window) +
        gridScrollBars(window) + popupsOffScreen(window) + barFonts(window) + chartLegends(window);
}

bool inView(const QWidget* w)
{
    return shown(w);
}

} // namespace layout
