// The layout check's rules on small windows built to keep or break each of them: a rule that
// cannot fail would let every window pass.
#include "support/LayoutCheck.h"
#include "support/LongNames.h"
#include "support/UiFixture.h"

#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Vaistyvat.h"
#include "statistics/KaavioNakyma.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <functional>

namespace {

using Rule = QStringList (*)(QWidget*);
// Builds the case's controls in the window, or windows of its own that it gives back to be
// closed with it.
using Build = std::function<QList<QWidget*>(QWidget* window)>;

// Every label made here is named lblKoe, which the expected fault texts quote. A case that needs
// another name renames the label it gets back, as the overlap case does.
QLabel* label(QWidget* parent, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblKoe"));
    l->setGeometry(place);
    return l;
}

// A flexible grid of `columns` columns of 1000 twips and `rows` rows, `widthTwips` wide.
FlexGrid* grid(QWidget* parent, int columns, int rows, int widthTwips, int heightTwips)
{
    auto* g = new FlexGrid(parent);
    g->setObjectName(QStringLiteral("Taulu"));
    g->setGeometry(twips::rect(0, 0, widthTwips, heightTwips));
    g->setCols(columns);
    g->setRows(rows);
    for (int c = 0; c < columns; ++c) {
        // Each column is 1000 twips, so the columns need columns × 1000 twips. The cases set
        // widthTwips against that: 3 columns in 3030, 3200 or 3300 twips, or 6 columns in 3000.
        g->setColWidthTwips(c, 1000);
        // Row 0 holds each column's caption S<c>, the text a column fault quotes, as in column 2
        // "S2".
        g->setTextMatrix(0, c, QStringLiteral("S%1").arg(c));
    }
    for (int r = 0; r < rows; ++r)
        g->setRowHeightTwips(r, 300);
    return g;
}

} // namespace

// Both column types must be declared metatypes so that QTest::addColumn and QFETCH can hold a
// rule's function pointer and a build's std::function.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(Build)

class TestLayoutCheck : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
};

void TestLayoutCheck::rules_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults"); // what each fault line holds, in order

    // The same text is used three times: a 300-px label must fit it, a 40-px label must not, and a
    // wide label inside a 60-px frame is cut by that frame.
    const QString pitka = QStringLiteral("Ottelu lisätty / pelattu:");
    QTest::newRow("label fits") << Rule(layout::textsThatDoNotFit) << Build([pitka](QWidget* w) {
        label(w, pitka, QRect(10, 10, 300, 20));
        return QList<QWidget*>();
    }) << QStringList();
    // Expected texts end at "needs " because rules() only checks that each fault contains them, so
    // the pixel widths, which depend on the font, are left out.
    QTest::newRow("label too narrow") << Rule(layout::textsThatDoNotFit) << Build([pitka](QWidget* w) {
        label(w, pitka, QRect(10, 10, 40, 20));
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("frmKoe: lblKoe \"Ottelu lisätty / pelattu:\": needs ")};
    // The label is wide enough at 300 px, but its 60-px parent cuts it. The fault must say it is
    // cut by its parent, not that it needs more width.
    QTest::newRow("label cut by its frame") << Rule(layout::textsThatDoNotFit) << Build([pitka](QWidget* w) {
        auto* f = new QWidget(w);
        f->setObjectName(QStringLiteral("fraKoe"));
        f->setGeometry(10, 10, 60, 40);
        label(f, pitka, QRect(0, 0, 300, 20));
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("lblKoe \"Ottelu lisätty / pelattu:\": cut by its parent")};
    QTest::newRow("button too narrow") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* b = new QPushButton(QStringLiteral("Poista valinnat"), w);
        b->setObjectName(QStringLiteral("cmdKoe"));
        b->setGeometry(10, 10, 40, 30);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("cmdKoe \"Poista valinnat\": needs")};
    // A wrapping caption may break between words. A width of the longer word plus 20 px and three
    // lines of height must pass with no fault.
    QTest::newRow("button that wraps its caption") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* b = new QPushButton(QStringLiteral("Poista valinnat"), w);
        b->setProperty("wordWrap", true);
        b->setGeometry(10, 10, b->fontMetrics().horizontalAdvance(QStringLiteral("valinnat")) + 20,
                       3 * b->fontMetrics().height());
        return QList<QWidget*>();
    }) << QStringList();
    QTest::newRow("check box too narrow") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* c = new QCheckBox(QStringLiteral("Näytä joukkueen koti ja vieras ottelut"), w);
        c->setObjectName(QStringLiteral("chkKoe"));
        c->setGeometry(10, 10, 100, 20);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("chkKoe \"Näytä joukkueen koti ja vieras ottelut\": needs")};
    // With scroll buttons off and eliding on, both tabs are shortened in 60 px. Each tab is
    // reported on its own line, numbered from 1.
    QTest::newRow("tab too narrow") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* t = new QTabBar(w);
        t->setObjectName(QStringLiteral("tbsKoe"));
        t->setUsesScrollButtons(false);
        t->setElideMode(Qt::ElideRight);
        t->addTab(QStringLiteral("Tilastot (vieraissa)"));
        t->addTab(QStringLiteral("Lisätilastoja"));
        t->setGeometry(0, 0, 60, 30);
        return QList<QWidget*>();
    })
                                    << QStringList{QStringLiteral("tbsKoe tab 1 \"Tilastot (vieraissa)\": needs"),
                                                   QStringLiteral("tbsKoe tab 2 \"Lisätilastoja\": needs")};
    // With scroll buttons on, tabs past the arrows are reached by scrolling, so eight tabs in 150
    // px must give no fault.
    QTest::newRow("tabs past the arrows") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* t = new QTabBar(w);
        t->setUsesScrollButtons(true);
        for (const char* nimi : {"Kärpät", "Tappara", "Ilves", "HIFK", "Pelicans", "Lukko", "Ässät", "JYP"})
            t->addTab(QString::fromUtf8(nimi));
        t->setGeometry(0, 0, 150, 30);
        return QList<QWidget*>();
    }) << QStringList();
    QTest::newRow("frame narrower than its caption") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* g = new QGroupBox(QStringLiteral("Kuusi viimeistä ottelua vieraissa"), w);
        g->setObjectName(QStringLiteral("fraKoe"));
        g->setGeometry(10, 10, 60, 80);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("fraKoe \"Kuusi viimeistä ottelua vieraissa\": needs")};
    // The first label spans x 10 to 90 and the second starts at 80. They share x 80 to 90 over the
    // full 20 px height, so the overlap is 10×20 px at (80, 10).
    QTest::newRow("sibling controls overlap") << Rule(layout::overlappingSiblings) << Build([](QWidget* w) {
        label(w, QStringLiteral("Pvm.:"), QRect(10, 10, 80, 20));
        label(w, QStringLiteral("09.11.2025"), QRect(80, 10, 80, 20))->setObjectName(QStringLiteral("lblPvm"));
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("frmKoe: lblKoe and lblPvm overlap by 10×20 px at (80, 10) in frmKoe")};
    // All three controls lie on the styled panel, and the button lies inside the empty picture
    // label. The expected list is empty, so neither kind of overlap may count as a fault.
    QTest::newRow("controls on a bare panel and an empty picture")
        << Rule(layout::overlappingSiblings) << Build([](QWidget* w) {
               auto* pohja = new QFrame(w);
               pohja->setFrameShape(QFrame::StyledPanel);
               pohja->setGeometry(0, 0, 300, 200);
               label(w, QStringLiteral("Sarjataulukko"), QRect(10, 10, 120, 20));
               auto* kuva = new QLabel(w);
               kuva->setGeometry(150, 50, 100, 100);
               (new QPushButton(QStringLiteral("Lisää"), w))->setGeometry(160, 60, 80, 30);
               return QList<QWidget*>();
           })
        << QStringList();
    // At y 0 inside the group box, the label lies where the box draws its caption.
    QTest::newRow("control on a frame's caption") << Rule(layout::overlappingSiblings) << Build([](QWidget* w) {
        auto* g = new QGroupBox(QStringLiteral("Ottelun tiedot"), w);
        g->setObjectName(QStringLiteral("fraKoe"));
        g->setGeometry(10, 10, 200, 100);
        label(g, QStringLiteral("Lisätietoja:"), QRect(5, 0, 100, 20));
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("lblKoe: lies on the caption \"Ottelun tiedot\" of its frame fraKoe")};
    // The 100×100 frame at (10, 10) in a 200×100 page spans x 10 to 110, all inside the page, but
    // only y 10 to 100. That leaves 100×90 px showing.
    QTest::newRow("frame past its page's edge")
        << Rule(layout::cutByTheirParents) << Build([](QWidget* w) {
               auto* sivu = new QWidget(w);
               sivu->setObjectName(QStringLiteral("fraSivu"));
               sivu->setGeometry(0, 0, 200, 100);
               auto* g = new QGroupBox(QStringLiteral("Tilanne"), sivu);
               g->setObjectName(QStringLiteral("fraKoe"));
               g->setGeometry(10, 10, 100, 100);
               return QList<QWidget*>();
           })
        << QStringList{
               QStringLiteral("frmKoe: fraKoe: reaches past the edge of fraSivu: 100×90 px of 100×100 px shows")};
    // At y 150 in a 100-px-tall page, the button is wholly out of view. Even layout::faults, which
    // is not limited to one rule, must report nothing for it.
    QTest::newRow("a control wholly out of view is not shown") << Rule(layout::faults) << Build([](QWidget* w) {
        auto* sivu = new QWidget(w);
        sivu->setGeometry(0, 0, 200, 100);
        (new QPushButton(QStringLiteral("21+"), sivu))->setGeometry(10, 150, 10, 10);
        return QList<QWidget*>();
    }) << QStringList();
    // The window is 400 px wide.
    QTest::newRow("title wider than its window")
        << Rule(layout::titleCut) << Build([](QWidget* w) {
               w->setWindowTitle(QStringLiteral("Rangaistuslaukauskilpailun maalit (Pohjois-Karjalan Jääkiekkoseuran "
                                                "Edustusjoukkue ry)"));
               return QList<QWidget*>();
           })
        << QStringList{QStringLiteral("frmKoe: the title \"Rangaistuslaukauskilpailun maalit (Pohjois-Karjalan "
                                      "Jääkiekkoseuran Edustusjoukkue ry)\" needs ")};
    // The bar's icon, buttons and margins take room beside the title's text.
    QTest::newRow("title whose text alone the window has room for") << Rule(layout::titleCut) << Build([](QWidget* w) {
        const QString title = QStringLiteral("Rangaistuslaukauskilpailun maalit");
        QFont bold = w->font();
        bold.setBold(true);
        w->setWindowTitle(title);
        // The width is the title's advance in the bold window font plus 20 px. That is room for
        // the text but not for what the title bar adds beside it.
        w->resize(QFontMetrics(bold).horizontalAdvance(title) + 20, 300);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("frmKoe: the title \"Rangaistuslaukauskilpailun maalit\" needs ")};
    QTest::newRow("title the window has room for") << Rule(layout::titleCut) << Build([](QWidget* w) {
        w->setWindowTitle(QStringLiteral("Anna tulos"));
        return QList<QWidget*>();
    }) << QStringList();
    // Without a frame the window has no title bar, so the same long title that fails above must
    // pass here.
    QTest::newRow("frameless window") << Rule(layout::titleCut) << Build([](QWidget* w) {
        w->setWindowFlags(Qt::FramelessWindowHint);
        w->setWindowTitle(QStringLiteral("Rangaistuslaukauskilpailun maalit (Pohjois-Karjalan Jääkiekkoseuran "
                                         "Edustusjoukkue ry)"));
        return QList<QWidget*>();
    }) << QStringList();
    QTest::newRow("grid: horizontal bar the columns do not need")
        << Rule(layout::gridScrollBars) << Build([](QWidget* w) {
               // 3 × 1000 twips in a grid of 3030: the rounded pixels and the frame leave the
               // last column a few pixels short.
               grid(w, 3, 3, 3030, 1500);
               return QList<QWidget*>();
           })
        << QStringList{QStringLiteral("frmKoe: Taulu: shows a horizontal scroll bar, yet its columns (3000 twips) are "
                                      "made to fit its width (3030 twips)"),
                       QStringLiteral("frmKoe: Taulu column 2 \"S2\": lies out of view")};
    QTest::newRow("grid: column under the vertical bar")
        << Rule(layout::gridScrollBars) << Build([](QWidget* w) {
               // Thirty rows need a vertical bar. In 3200 twips, that bar covers column 2 and also
               // brings a horizontal bar.
               grid(w, 3, 30, 3200, 1500);
               return QList<QWidget*>();
           })
        << QStringList{QStringLiteral("frmKoe: Taulu: shows a horizontal scroll bar"),
                       QStringLiteral("frmKoe: Taulu column 2 \"S2\": lies under the vertical scroll bar")};
    QTest::newRow("grid made wider than its width") << Rule(layout::gridScrollBars) << Build([](QWidget* w) {
        // Six columns of 1000 twips in a grid of 3000 are wider than the grid on purpose, so
        // scrolling there is expected and no fault is given.
        grid(w, 6, 3, 3000, 1500);
        return QList<QWidget*>();
    }) << QStringList();
    QTest::newRow("grid that fits") << Rule(layout::gridScrollBars) << Build([](QWidget* w) {
        // 3300 twips leaves 300 for the frame and pixel rounding, enough to show all three columns
        // with no bar.
        grid(w, 3, 3, 3300, 1500);
        return QList<QWidget*>();
    }) << QStringList();
    QTest::newRow("grid: row numbers wider than their column")
        << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
               // Column 0 shrinks to 300 twips: "9" fits, and "10000" and "10001" are wider. The
               // expected list holds a single fault, for row 2.
               auto* g = grid(w, 3, 4, 3300, 1500);
               g->setColWidthTwips(0, 300);
               g->setTextMatrix(1, 0, QStringLiteral("9"));
               g->setTextMatrix(2, 0, QStringLiteral("10000"));
               g->setTextMatrix(3, 0, QStringLiteral("10001"));
               return QList<QWidget*>();
           })
        << QStringList{QStringLiteral("frmKoe: Taulu row number 2 \"10000\": needs ")};
    // "99" fits 600 twips at the grid's font, but "100" is set at 30 pt in its own cell. The rule
    // must measure a row number at its cell's font.
    QTest::newRow("grid: row numbers at their cells' font") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* g = grid(w, 3, 3, 3300, 1500);
        g->setColWidthTwips(0, 600);
        g->setTextMatrix(1, 0, QStringLiteral("99"));
        g->setTextMatrix(2, 0, QStringLiteral("100"));
        g->setCellFontSize(2, 0, 30);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("frmKoe: Taulu row number 2 \"100\": needs ")};
    QTest::newRow("grid: row numbers that fit") << Rule(layout::textsThatDoNotFit) << Build([](QWidget* w) {
        auto* g = grid(w, 3, 3, 3300, 1500);
        g->setTextMatrix(1, 0, QStringLiteral("1"));
        g->setTextMatrix(2, 0, QStringLiteral("10"));
        return QList<QWidget*>();
    }) << QStringList();
    // Fifty wide letters with no space give word wrapping no place to break.
    const QString leveat = QStringLiteral("ÄÖÅWM").repeated(10);
    QTest::newRow("wrapping label with a word wider than its room")
        << Rule(layout::textsThatDoNotFit) << Build([leveat](QWidget* w) {
               // Even with word wrap on, the unbroken word is wider than 150 px, so the label is
               // reported with its full text.
               label(w, leveat, QRect(10, 10, 150, 200))->setWordWrap(true);
               return QList<QWidget*>();
           })
        << QStringList{QStringLiteral("frmKoe: lblKoe \"ÄÖÅWMÄÖÅWM") + QStringLiteral("ÄÖÅWM").repeated(8) +
                       QStringLiteral("\": needs ")};
    QTest::newRow("name label breaking a word wider than its room")
        << Rule(layout::textsThatDoNotFit) << Build([leveat](QWidget* w) {
               // With the same text and width as the wrapping label above, a NameLabel passed
               // through ui::mitoitaNimi with 150 must give no fault.
               auto* l = new ui::NameLabel(leveat, w);
               l->move(10, 10);
               ui::mitoitaNimi(l, 150);
               return QList<QWidget*>();
           })
        << QStringList();
    // The same NameLabel with plain word wrap and a height of 20 px must be reported as needing
    // more room.
    QTest::newRow("name label too low for its lines") << Rule(layout::textsThatDoNotFit) << Build([leveat](QWidget* w) {
        auto* l = new ui::NameLabel(leveat, w);
        l->setObjectName(QStringLiteral("lblKoe"));
        l->setWordWrap(true);
        l->setGeometry(10, 10, 150, 20);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral(": needs ")};
    // cellsCut measures only cells whose text holds one of the given names. Here the cell's text
    // has a trailing space and still matches, and the fault quotes the cell as written.
    QTest::newRow("grid: a name wider than its cell")
        << Rule(+[](QWidget* w) {
               return layout::cellsCut(w, {QStringLiteral("Pääkaupunkiseudun Jääkiekkoseura Kiekko Espoo")});
           })
        << Build([](QWidget* w) {
               auto* g = grid(w, 3, 3, 3300, 1500);
               g->setTextMatrix(1, 1, QStringLiteral("Ässät"));
               g->setTextMatrix(2, 1, QStringLiteral("Pääkaupunkiseudun Jääkiekkoseura Kiekko Espoo "));
               return QList<QWidget*>();
           })
        << QStringList{
               QStringLiteral("frmKoe: Taulu cell 2, 1 \"Pääkaupunkiseudun Jääkiekkoseura Kiekko Espoo \": needs ")};
    QTest::newRow("grid: a name in a column as wide as it needs") << Rule(+[](QWidget* w) {
        return layout::cellsCut(w, {QStringLiteral("Pääkaupunkiseudun Jääkiekkoseura Kiekko Espoo")});
    }) << Build([](QWidget* w) {
        auto* g = grid(w, 3, 3, 3300, 1500);
        g->setTextMatrix(2, 1, QStringLiteral("Pääkaupunkiseudun Jääkiekkoseura Kiekko Espoo "));
        // Once setColWidthToTextTwips has sized column 1, the same long name must no longer be
        // reported.
        g->setColWidthToTextTwips(1, 1000);
        return QList<QWidget*>();
    }) << QStringList();
    // The row of dashes overflows its 1000-twip cell, but it holds none of the names given, so
    // cellsCut leaves it unmeasured.
    QTest::newRow("grid: a text that names none is not measured") << Rule(+[](QWidget* w) {
        return layout::cellsCut(w, {QStringLiteral("Kiekko Espoo")});
    }) << Build([](QWidget* w) {
        grid(w, 3, 3, 3300, 1500)->setTextMatrix(1, 1, QStringLiteral("------------------------------------"));
        return QList<QWidget*>();
    }) << QStringList();
    QTest::newRow("chart: a legend of long names") << Rule(layout::chartLegends) << Build([leveat](QWidget* w) {
        auto* k = new KaavioNakyma(w);
        k->setGeometry(0, 0, 400, 300);
        ChartGrid& g = k->grid();
        g.setShowLegend(true);
        g.setColumnCount(2);
        g.setRowCount(1);
        const QStringList nimet{leveat, QStringLiteral("Pääkaupunkiseudun Jääkiekkoseura Kiekko Espoo")};
        for (int c = 1; c <= 2; ++c) {
            g.setColumn(c);
            g.setColumnLabel(nimet[c - 1]);
            g.setData(c);
        }
        k->piirra();
        return QList<QWidget*>();
    }) << QStringList();
    // Fourteen teams at the comparison's opening size: long names among short ones, and long
    // names alone.
    const QStringList pitkat = names::longTeams();
    const QStringList kymmenen = names::tenShortTeams();
    // Builds a chart of the given size with a legend, one column per name, each column labelled
    // with its name.
    const auto kaavio = [](QWidget* w, const QStringList& nimet, const QSize& koko) {
        auto* k = new KaavioNakyma(w);
        k->setGeometry(QRect(QPoint(0, 0), koko));
        ChartGrid& g = k->grid();
        g.setShowLegend(true);
        g.setColumnCount(int(nimet.size()));
        g.setRowCount(1);
        for (int c = 1; c <= nimet.size(); ++c) {
            g.setColumn(c);
            g.setColumnLabel(nimet[c - 1]);
            g.setData(c);
        }
        k->piirra();
        return QList<QWidget*>();
    };
    QTest::newRow("chart: fourteen long names") << Rule(layout::chartLegends) << Build([=](QWidget* w) {
        return kaavio(w, pitkat, QSize(673, 221));
    }) << QStringList();
    QTest::newRow("chart: four long names among ten short") << Rule(layout::chartLegends) << Build([=](QWidget* w) {
        return kaavio(w, kymmenen + pitkat.mid(0, 4), QSize(673, 221));
    }) << QStringList();
    // Narrower than its value axis and a legend's least column: the plot keeps too little.
    QTest::newRow("chart: too narrow for its plot") << Rule(layout::chartLegends) << Build([=](QWidget* w) {
        // A width of 90 px is the case that must fail, so that chartLegends is shown able to
        // report a plot left too small.
        return kaavio(w, kymmenen, QSize(90, 221));
    }) << QStringList{QStringLiteral("frmKoe: KaavioNakyma in frmKoe: leaves its plot ")};
    QTest::newRow("month view smaller than its contents") << Rule(layout::popupsOffScreen) << Build([](QWidget* w) {
        auto* m = new QCalendarWidget(w);
        m->setObjectName(QStringLiteral("mtvKoe"));
        // A month view of 140×140 px is expected to be reported as smaller than what it needs to
        // show.
        m->setGeometry(10, 10, 140, 140);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("frmKoe: mtvKoe: the month view is 140×140 px, its contents need ")};
    QTest::newRow("pop-up off its screen") << Rule(layout::popupsOffScreen) << Build([](QWidget* w) {
        auto* p = new QWidget(w, Qt::Popup);
        p->setObjectName(QStringLiteral("mnuKoe"));
        const QRect ruutu = w->screen()->geometry();
        // The 100×100 pop-up starts 50 px before the screen's right and bottom edges, so half of
        // it in each direction lies off the screen.
        p->setGeometry(ruutu.right() - 50, ruutu.bottom() - 50, 100, 100);
        // The pop-up is a window of its own. It is returned so that rules() shows it before the
        // check and closes it afterwards.
        return QList<QWidget*>{p};
    }) << QStringList{QStringLiteral("frmKoe: mnuKoe: the pop-up at ")};
    QTest::newRow("pop-up on its screen") << Rule(layout::popupsOffScreen) << Build([](QWidget* w) {
        auto* p = new QWidget(w, Qt::Popup);
        // Placed from the screen's centre, the pop-up lies on the screen and must give no fault.
        p->setGeometry(w->screen()->geometry().center().x(), w->screen()->geometry().center().y(), 100, 100);
        return QList<QWidget*>{p};
    }) << QStringList();
    QTest::newRow("bars in a window with a font of its own") << Rule(layout::barFonts) << Build([](QWidget* w) {
        QFont oma(QStringLiteral("Liberation Serif"));
        oma.setPointSizeF(12);
        // The window's own font is set before the bars are made. Bars that take on the window's
        // font must not be reported.
        w->setFont(oma);
        (new QMenuBar(w))->addMenu(QStringLiteral("&Tiedosto"));
        auto* tbr = new QToolBar(w);
        tbr->setGeometry(0, 30, 300, 30);
        tbr->addAction(QStringLiteral("Sulje       "));
        (new QStatusBar(w))->setGeometry(0, 270, 400, 30);
        return QList<QWidget*>();
    }) << QStringList();
    QTest::newRow("toolbar given a font of its own") << Rule(layout::barFonts) << Build([](QWidget* w) {
        auto* tbr = new QToolBar(w);
        tbr->setObjectName(QStringLiteral("tbr"));
        tbr->setGeometry(0, 0, 300, 30);
        tbr->addAction(QStringLiteral("Sulje       "));
        // After the style has put the bar in the program's font.
        tbr->ensurePolished();
        QFont oma(QStringLiteral("Liberation Serif"));
        oma.setPointSizeF(12);
        // Setting the font directly on the bar, after polishing, is the case barFonts must report,
        // naming the font and its size.
        tbr->setFont(oma);
        return QList<QWidget*>();
    }) << QStringList{QStringLiteral("frmKoe: tbr: shows in Liberation Serif 12 pt, not in the program's font ")};
}

// Runs one case: builds it in a fresh 400×300 window named frmKoe, shows everything, lets it
// settle, applies the rule, then checks the faults in order.
void TestLayoutCheck::rules()
{
    QFETCH(Rule, rule);
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    QWidget ikkuna;
    ikkuna.setObjectName(QStringLiteral("frmKoe"));
    // The title, pop-up and bar cases rely on this 400×300 size, as the note on the title rows
    // says.
    ikkuna.resize(400, 300);
    const QList<QWidget*> omat = build(&ikkuna);
    ikkuna.show();
    for (QWidget* w : omat)
        w->show();
    // The rule runs only after the window and the case's own windows are shown and fixture::settle
    // has returned.
    fixture::settle();
    const QStringList viat = rule(&ikkuna);
    // The case's own windows are closed before any check, so a failing QCOMPARE, which returns at
    // once, does not leave them open.
    for (QWidget* w : omat)
        w->close();
    // The count must match exactly, so an extra or a missing fault fails even when every expected
    // text is found.
    QCOMPARE(viat.size(), faults.size());
    for (int i = 0; i < faults.size(); ++i)
        QVERIFY2(viat[i].contains(faults[i]), qPrintable(viat[i]));
}

TARVANTI_WINDOW_TEST_MAIN(TestLayoutCheck)
#include "tst_layout_check.moc"
