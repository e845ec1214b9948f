// The flexible grid as a screen-reader user meets it: assistive tools read its columns by the
// headings of its heading row and its rows from the first below them, numbered as the user sees
// them, with the row numbers as each row's header; a column of no width, an empty column and the
// empty rows that only pad the grid are not offered, and no key chooses such a row. A grid whose
// cells change while another control has the focus is not told to a tool as focused.
#include "support/UiFixture.h"

#include "platform/ui/FlexGrid.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// The standings' columns: the places, the team's identifier out of sight, the team and its
// numbers, and the streak without a heading.
const QStringList kSarjataulukonOtsikot{QString(),
                                        QString(),
                                        QStringLiteral("Joukkue"),
                                        QStringLiteral("Ott"),
                                        QStringLiteral("Vo"),
                                        QStringLiteral("Ta"),
                                        QStringLiteral("Hä"),
                                        QStringLiteral("Jv"),
                                        QStringLiteral("Ma"),
                                        QStringLiteral("-"),
                                        QStringLiteral("Pä"),
                                        QStringLiteral("Pisteet"),
                                        QString()};
const QList<int> kSarjataulukonLeveydet{400, 0, 1600, 700, 700, 700, 700, 700, 700, 400, 700, 1200, 1000};
const QStringList kJoukkueet{QStringLiteral("Kärpät"), QStringLiteral("Tappara"), QStringLiteral("Ilves"),
                             QStringLiteral("HIFK")};

void otsikoi(FlexGrid* g, const QStringList& otsikot, const QList<int>& leveydet)
{
    g->setCols(int(otsikot.size()));
    for (int c = 0; c < otsikot.size(); ++c) {
        g->setTextMatrix(0, c, otsikot[c]);
        g->setColWidthTwips(c, leveydet[c]);
    }
}

// The standings of four teams, with the row a second dividing line keeps empty below them; with
// `menestys`, each team's streak stands in the last column.
void sarjataulukko(FlexGrid* g, bool menestys)
{
    g->setRows(6);
    otsikoi(g, kSarjataulukonOtsikot, kSarjataulukonLeveydet);
    for (int i = 0; i < kJoukkueet.size(); ++i) {
        const int r = i + 1;
        g->setTextMatrix(r, 0, QString::number(r));
        g->setTextMatrix(r, 1, QString::number(10 + r));
        g->setTextMatrix(r, 2, kJoukkueet[i]);
        for (int c = 3; c <= 8; ++c)
            g->setTextMatrix(r, c, QString::number(c - 3 + r));
        g->setTextMatrix(r, 9, QStringLiteral("-"));
        g->setTextMatrix(r, 10, QString::number(5 - r));
        g->setTextMatrix(r, 11, QString::number(3 * (5 - r)));
        if (menestys)
            g->setTextMatrix(r, 12, QStringLiteral("%1 voittoa").arg(5 - r));
    }
}

// Played matches in groups of two with a separator between, and below them the rows a stopped
// read left empty. The names stand with the blank the list adds beside them.
void pelatut(FlexGrid* g)
{
    g->setRows(8);
    otsikoi(g,
            {QString(), QString(), QStringLiteral("Kotijoukkue"), QStringLiteral("-"), QStringLiteral("Vierasjoukkue"),
             QStringLiteral("Erätulokset")},
            {600, 0, 2100, 400, 2100, 5000});
    const auto ottelu = [g](int r, int numero, const char* koti, const char* vieras) {
        g->setTextMatrix(r, 0, QString::number(numero));
        g->setTextMatrix(r, 1, QString::number(100 + numero));
        g->setTextMatrix(r, 2, QString::fromUtf8(koti) + QLatin1Char(' '));
        g->setTextMatrix(r, 3, QStringLiteral("-"));
        g->setTextMatrix(r, 4, QLatin1Char(' ') + QString::fromUtf8(vieras));
        g->setTextMatrix(r, 5, QStringLiteral("3 - 2 (1-0, 1-1, 1-1)"));
    };
    ottelu(1, 1, "Kärpät", "Ilves");
    ottelu(2, 2, "Tappara", "HIFK");
    for (int c = 2; c <= 5; ++c)
        g->setTextMatrix(3, c, QString(36, QLatin1Char('-')));
    ottelu(4, 3, "Ässät", "Lukko");
}

using Rakenna = std::function<void(FlexGrid*)>;

struct Ikkuna {
    explicit Ikkuna(const Rakenna& rakenna)
    {
        w->setObjectName(QStringLiteral("frmKoe"));
        nappi = new QPushButton(QStringLiteral("Lue ottelut"), w.get());
        nappi->setObjectName(QStringLiteral("cmdLue"));
        nappi->setGeometry(10, 10, 120, 30);
        g = new FlexGrid(w.get());
        g->setObjectName(QStringLiteral("Taulu"));
        g->setAccessibleName(QStringLiteral("Ottelut"));
        g->setGeometry(10, 50, 900, 300);
        rakenna(g);
        w->resize(920, 400);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the window did not become active");
        nappi->setFocus();
        fixture::settle();
    }

    QAccessibleInterface* taulu() const { return QAccessible::queryAccessibleInterface(g); }
    QAccessibleTableInterface* taulukko() const { return taulu()->tableInterface(); }

    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    QPushButton* nappi = nullptr;
    FlexGrid* g = nullptr;
};

// The column headers as a tool reads them: the description of each column, and the name of the
// header cell of its first cell.
QStringList sarakkeidenKuvaukset(QAccessibleTableInterface* t)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << t->columnDescription(c);
    return out;
}

QStringList otsakesolut(QAccessibleTableInterface* t)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c) {
        QAccessibleInterface* solu = t->cellAt(0, c);
        if (!solu || !solu->tableCellInterface()) {
            out << QStringLiteral("<no cell>");
            continue;
        }
        for (QAccessibleInterface* o : solu->tableCellInterface()->columnHeaderCells())
            out << o->text(QAccessible::Name);
    }
    return out;
}

// The name of each row's header, the row numbers.
QStringList rivienOtsakkeet(QAccessibleTableInterface* t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) {
        QAccessibleInterface* solu = t->cellAt(r, 0);
        QStringList nimet;
        if (solu && solu->tableCellInterface())
            for (QAccessibleInterface* o : solu->tableCellInterface()->rowHeaderCells())
                nimet << o->text(QAccessible::Name);
        out << nimet.join(QLatin1Char('|'));
    }
    return out;
}

// The cells a tool reads as focused, as "row,column: text".
QStringList kohdistetut(QAccessibleInterface* taulu)
{
    QStringList out;
    for (int i = 0; i < taulu->childCount(); ++i)
        if (QAccessibleInterface* c = taulu->child(i); c && c->state().focused)
            out << (c->tableCellInterface() ? QStringLiteral("%1,%2: ")
                                                  .arg(c->tableCellInterface()->rowIndex())
                                                  .arg(c->tableCellInterface()->columnIndex())
                                            : QString()) +
                    c->text(QAccessible::Name);
    return out;
}

// The events an assistive tool would be sent about `kohde` while the recorder lives.
struct Tapahtumat {
    explicit Tapahtumat(QObject* kohde)
    {
        s_kohde = kohde;
        s_tapahtumat.clear();
        m_edellinen = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            if (e->object() == s_kohde)
                s_tapahtumat << std::make_pair(e->type(), e->child());
        });
    }
    ~Tapahtumat()
    {
        QAccessible::installUpdateHandler(m_edellinen);
        s_kohde = nullptr;
    }
    QList<int> kohdistukset() const
    {
        QList<int> out;
        for (const auto& [tyyppi, lapsi] : s_tapahtumat)
            if (tyyppi == QAccessible::Focus)
                out << lapsi;
        return out;
    }
    QAccessible::UpdateHandler m_edellinen = nullptr;
    static inline QObject* s_kohde = nullptr;
    static inline QList<std::pair<QAccessible::Event, int>> s_tapahtumat;
};

} // namespace

Q_DECLARE_METATYPE(Rakenna)

class TestFlexGrid : public QObject {
    Q_OBJECT
private slots:
    void columnsGoByTheirHeadings_data();
    void columnsGoByTheirHeadings();
    void rowsGoByTheirNumbers_data();
    void rowsGoByTheirNumbers();
    void secondTeamIsRowTwo();
    void keysStopAtTheLastRow_data();
    void keysStopAtTheLastRow();
    void firstDownAfterAnOpeningChoosesRowOne();
    void noCellFocusedWhileAnotherControlHasTheFocus_data();
    void noCellFocusedWhileAnotherControlHasTheFocus();
    void noCellFocusedOnceTabLeavesTheGrid();
    void focusTellsTheChosenCellOnly();
    void keysStayOnOfferedColumns_data();
    void keysStayOnOfferedColumns();
    void tableReadAgainLeavesTheCellOnAnOfferedColumn();
};

void TestFlexGrid::columnsGoByTheirHeadings_data()
{
    QTest::addColumn<Rakenna>("rakenna");
    QTest::addColumn<QStringList>("otsakkeet");

    const QStringList taulukonOtsakkeet = {QStringLiteral("Joukkue"), QStringLiteral("Ott"), QStringLiteral("Vo"),
                                           QStringLiteral("Ta"),      QStringLiteral("Hä"),  QStringLiteral("Jv"),
                                           QStringLiteral("Ma"),      QStringLiteral("-"),   QStringLiteral("Pä"),
                                           QStringLiteral("Pisteet")};
    QTest::newRow("standings with streaks")
        << Rakenna([](FlexGrid* g) { sarjataulukko(g, true); }) << (taulukonOtsakkeet + QStringList{QString()});
    // A column with no heading and nothing in it only pads the grid.
    QTest::newRow("standings before any streak")
        << Rakenna([](FlexGrid* g) { sarjataulukko(g, false); }) << taulukonOtsakkeet;
    QTest::newRow("no league chosen") << Rakenna([](FlexGrid* g) {
        g->setRows(2);
        otsikoi(g, kSarjataulukonOtsikot, kSarjataulukonLeveydet);
    }) << taulukonOtsakkeet;
    QTest::newRow("played matches") << Rakenna(pelatut)
                                    << QStringList{QStringLiteral("Kotijoukkue"), QStringLiteral("-"),
                                                   QStringLiteral("Vierasjoukkue"), QStringLiteral("Erätulokset")};
    QTest::newRow("headings with blanks") << Rakenna([](FlexGrid* g) {
        g->setRows(2);
        otsikoi(g, {QString(), QString(), QStringLiteral("  Liigan nimi "), QStringLiteral("Onko liiga käytössä ")},
                {400, 0, 3000, 3000});
        g->setTextMatrix(1, 0, QStringLiteral("1"));
        g->setTextMatrix(1, 2, QStringLiteral("Liiga"));
        g->setTextMatrix(1, 3, QStringLiteral("X"));
    }) << QStringList{QStringLiteral("Liigan nimi"), QStringLiteral("Onko liiga käytössä")};
}

void TestFlexGrid::columnsGoByTheirHeadings()
{
    QFETCH(Rakenna, rakenna);
    QFETCH(QStringList, otsakkeet);
    Ikkuna k(rakenna);
    QAccessibleTableInterface* t = k.taulukko();
    QVERIFY(t);
    QCOMPARE(sarakkeidenKuvaukset(t), otsakkeet);
    if (t->rowCount() > 0)
        QCOMPARE(otsakesolut(t), otsakkeet);
}

void TestFlexGrid::rowsGoByTheirNumbers_data()
{
    QTest::addColumn<Rakenna>("rakenna");
    QTest::addColumn<QStringList>("rivit"); // each row's header

    QTest::newRow("standings and the row kept for a line")
        << Rakenna([](FlexGrid* g) { sarjataulukko(g, true); })
        << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    // A separator row takes no number; the rows a stopped read left empty are not offered.
    QTest::newRow("played matches with a separator")
        << Rakenna(pelatut) << QStringList{QStringLiteral("1"), QStringLiteral("2"), QString(), QStringLiteral("3")};
    QTest::newRow("no league chosen") << Rakenna([](FlexGrid* g) {
        g->setRows(2);
        otsikoi(g, kSarjataulukonOtsikot, kSarjataulukonLeveydet);
    }) << QStringList();
}

void TestFlexGrid::rowsGoByTheirNumbers()
{
    QFETCH(Rakenna, rakenna);
    QFETCH(QStringList, rivit);
    Ikkuna k(rakenna);
    QAccessibleTableInterface* t = k.taulukko();
    QVERIFY(t);
    QCOMPARE(t->rowCount(), int(rivit.size()));
    QCOMPARE(rivienOtsakkeet(t), rivit);
    QStringList kuvaukset;
    for (int r = 0; r < t->rowCount(); ++r)
        kuvaukset << t->rowDescription(r);
    QCOMPARE(kuvaukset, rivit);
}

// A screen reader says "row 2 of 4" on the second team: its cells stand in the table's second row
// (counted from 0 here), found there and back again through the table, as a tool finds them.
void TestFlexGrid::secondTeamIsRowTwo()
{
    Ikkuna k([](FlexGrid* g) { sarjataulukko(g, true); });
    QAccessibleInterface* taulu = k.taulu();
    QAccessibleTableInterface* t = k.taulukko();
    QVERIFY(t);
    QCOMPARE(t->rowCount(), 4);
    QCOMPARE(t->columnCount(), 11);
    QAccessibleInterface* joukkue = t->cellAt(1, 0);
    QVERIFY(joukkue && joukkue->tableCellInterface());
    QCOMPARE(joukkue->text(QAccessible::Name), QStringLiteral("Tappara"));
    QCOMPARE(joukkue->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(joukkue->tableCellInterface()->columnIndex(), 0);
    QAccessibleInterface* ottelut = t->cellAt(1, 1);
    QVERIFY(ottelut && ottelut->tableCellInterface());
    QCOMPARE(ottelut->text(QAccessible::Name), QStringLiteral("2"));
    QCOMPARE(ottelut->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
             QStringLiteral("Ott"));
    for (QAccessibleInterface* solu : {joukkue, ottelut}) {
        const int i = taulu->indexOfChild(solu);
        QVERIFY(i >= 0);
        QCOMPARE(taulu->child(i), solu);
        QCOMPARE(solu->parent(), taulu);
    }
    QAccessibleInterface* viimeinen = t->cellAt(3, 10);
    QVERIFY(viimeinen);
    QCOMPARE(viimeinen->text(QAccessible::Name), QStringLiteral("1 voittoa"));
    QCOMPARE(taulu->child(taulu->childCount() - 1), viimeinen);
}

void TestFlexGrid::keysStopAtTheLastRow_data()
{
    QTest::addColumn<Rakenna>("rakenna");
    QTest::addColumn<int>("alku"); // the current row before the key; 0 is nothing chosen
    QTest::addColumn<int>("nappain");
    QTest::addColumn<int>("ctrl"); // with Ctrl held
    QTest::addColumn<int>("rivi");

    const Rakenna taulukko = [](FlexGrid* g) { sarjataulukko(g, true); };
    QTest::newRow("down from the last team") << taulukko << 4 << int(Qt::Key_Down) << 0 << 4;
    QTest::newRow("last row") << taulukko << 1 << int(Qt::Key_End) << 1 << 4;
    QTest::newRow("page down") << taulukko << 2 << int(Qt::Key_PageDown) << 0 << 4;
    QTest::newRow("page down, nothing chosen") << taulukko << 0 << int(Qt::Key_PageDown) << 0 << 4;
    QTest::newRow("down from the last match") << Rakenna(pelatut) << 4 << int(Qt::Key_Down) << 0 << 4;
    QTest::newRow("last row of matches") << Rakenna(pelatut) << 0 << int(Qt::Key_End) << 1 << 4;
    QTest::newRow("down onto the separator") << Rakenna(pelatut) << 2 << int(Qt::Key_Down) << 0 << 3;
    // With nothing below the headings no key chooses a row.
    const Rakenna tyhja = [](FlexGrid* g) {
        g->setRows(2);
        otsikoi(g, kSarjataulukonOtsikot, kSarjataulukonLeveydet);
    };
    QTest::newRow("down, no rows") << tyhja << 0 << int(Qt::Key_Down) << 0 << 0;
    QTest::newRow("last row, no rows") << tyhja << 0 << int(Qt::Key_End) << 1 << 0;
    QTest::newRow("page down, no rows") << tyhja << 0 << int(Qt::Key_PageDown) << 0 << 0;
}

void TestFlexGrid::keysStopAtTheLastRow()
{
    QFETCH(Rakenna, rakenna);
    QFETCH(int, alku);
    QFETCH(int, nappain);
    QFETCH(int, ctrl);
    QFETCH(int, rivi);
    Ikkuna k(rakenna);
    k.g->setCurrentRowIndex(alku);
    QTest::keyClick(k.nappi, Qt::Key_Tab);
    QCOMPARE(k.w->focusWidget(), k.g);
    QList<int> avatut;
    QObject::connect(k.g, &FlexGrid::rowOpened, k.g, [&avatut](int r) { avatut << r; });
    QTest::keyClick(k.g, Qt::Key(nappain), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(k.g->currentRowIndex(), rivi);
    const QList<int> valitut = [&] {
        QList<int> out;
        for (const QModelIndex& i : k.g->selectionModel()->selectedRows())
            out << i.row();
        return out;
    }();
    QCOMPARE(valitut, rivi > 0 ? QList<int>{rivi} : QList<int>());
    QTest::keyClick(k.g, Qt::Key_Return);
    QCOMPARE(avatut, rivi > 0 ? QList<int>{rivi} : QList<int>());
}

// A window sets its grid's current row back to the headings once a row is opened (or a table is
// read again): the next Down chooses the first row again, as after a fresh read.
void TestFlexGrid::firstDownAfterAnOpeningChoosesRowOne()
{
    Ikkuna k([](FlexGrid* g) { sarjataulukko(g, true); });
    QTest::keyClick(k.nappi, Qt::Key_Tab);
    QCOMPARE(k.w->focusWidget(), k.g);
    QTest::keyClick(k.g, Qt::Key_Down);
    QCOMPARE(k.g->currentRowIndex(), 1);
    k.g->setCurrentRowIndex(0);
    QTest::keyClick(k.g, Qt::Key_Down);
    QCOMPARE(k.g->currentRowIndex(), 1);
    QCOMPARE(k.g->selectionModel()->selectedRows().value(0).row(), 1);
}

void TestFlexGrid::noCellFocusedWhileAnotherControlHasTheFocus_data()
{
    QTest::addColumn<Rakenna>("rakenna");

    // As the played-matches list ends a read: the first row current, then nothing chosen.
    QTest::newRow("a read of matches") << Rakenna([](FlexGrid* g) {
        pelatut(g);
        g->setCurrentRowIndex(1);
        g->setCurrentRowIndex(0);
    });
    // As a row opened from the grid, and a table read again into fewer rows (another tab).
    QTest::newRow("a row chosen by the program") << Rakenna([](FlexGrid* g) {
        sarjataulukko(g, true);
        g->setCurrentRowIndex(3);
    });
    QTest::newRow("a table read again into fewer rows") << Rakenna([](FlexGrid* g) {
        sarjataulukko(g, true);
        g->setCurrentRowIndex(4);
        g->clearAll();
        g->setRows(2);
        otsikoi(g, kSarjataulukonOtsikot, kSarjataulukonLeveydet);
        g->setCurrentRowIndex(0);
    });
}

// A tool asks which control holds the focus by its state: no cell of a grid claims it while the
// user works in another control, whatever the program did to the grid meanwhile.
void TestFlexGrid::noCellFocusedWhileAnotherControlHasTheFocus()
{
    QFETCH(Rakenna, rakenna);
    Ikkuna k([](FlexGrid*) {});
    rakenna(k.g);
    fixture::settle();
    QVERIFY(k.nappi->hasFocus());
    QCOMPARE(kohdistetut(k.taulu()), QStringList());
    QVERIFY(!k.taulu()->state().focused);
}

// The user moves in the grid by keys and leaves it by Tab: the cell left current there claims the
// focus no more.
void TestFlexGrid::noCellFocusedOnceTabLeavesTheGrid()
{
    Ikkuna k([](FlexGrid* g) { sarjataulukko(g, true); });
    QTest::keyClick(k.nappi, Qt::Key_Tab);
    QCOMPARE(k.w->focusWidget(), k.g);
    QTest::keyClick(k.g, Qt::Key_Down);
    QTest::keyClick(k.g, Qt::Key_Down);
    QTest::keyClick(k.g, Qt::Key_Right);
    QCOMPARE(kohdistetut(k.taulu()), QStringList{QStringLiteral("1,1: 2")});
    QTest::keyClick(k.g, Qt::Key_Tab);
    QCOMPARE(k.w->focusWidget(), k.nappi);
    QCOMPARE(k.g->currentRowIndex(), 2);
    QCOMPARE(kohdistetut(k.taulu()), QStringList());
    QAccessibleInterface* solu = k.taulukko()->cellAt(1, 1);
    QVERIFY(solu);
    QCOMPARE(bool(solu->state().focused), false);
}

// Once the user moves into the grid and chooses a row, the chosen cell is the one a tool reads
// as focused, and the one told to it as the focus; a fill while the focus is elsewhere tells it
// nothing. Where the platform has no accessibility bridge (offscreen) nothing is ever sent, and
// the events are not looked at.
void TestFlexGrid::focusTellsTheChosenCellOnly()
{
    Ikkuna k([](FlexGrid*) {});
    QAccessible::setActive(true);
    const bool sillalla = QAccessible::isActive();
    Tapahtumat tapahtumat(k.g);
    pelatut(k.g);
    k.g->setCurrentRowIndex(1);
    k.g->setCurrentRowIndex(0);
    k.g->setRows(2);
    fixture::settle();
    QCOMPARE(tapahtumat.kohdistukset(), QList<int>());
    QTest::keyClick(k.nappi, Qt::Key_Tab);
    QCOMPARE(k.w->focusWidget(), k.g);
    k.g->setRows(8);
    pelatut(k.g);
    QTest::keyClick(k.g, Qt::Key_Down);
    QCOMPARE(k.g->currentRowIndex(), 1);
    QAccessibleInterface* valittu = k.taulukko()->cellAt(0, 0);
    QVERIFY(valittu);
    QCOMPARE(valittu->text(QAccessible::Name), QStringLiteral("Kärpät "));
    QCOMPARE(kohdistetut(k.taulu()), QStringList{QStringLiteral("0,0: Kärpät ")});
    if (!sillalla)
        return;
    const QList<int> kohdistukset = tapahtumat.kohdistukset();
    QVERIFY(!kohdistukset.isEmpty());
    QCOMPARE(k.taulu()->child(kohdistukset.last()), valittu);
}

void TestFlexGrid::keysStayOnOfferedColumns_data()
{
    QTest::addColumn<Rakenna>("rakenna");
    QTest::addColumn<QList<int>>("nappaimet"); // each a key, with Ctrl where it is held
    QTest::addColumn<QString>("otsake"); // the heading of the column the cell stands in
    QTest::addColumn<QStringList>("kohdistettu"); // the cell a tool reads as focused

    const Rakenna ilman = [](FlexGrid* g) { sarjataulukko(g, false); };
    const Rakenna menestykset = [](FlexGrid* g) { sarjataulukko(g, true); };
    const int ctrl = int(Qt::ControlModifier);
    // The streak column without a streak in it only pads the table, as in a home or away table.
    QTest::newRow("end, no streaks") << ilman << QList<int>{Qt::Key_Down, Qt::Key_End} << QStringLiteral("Pisteet")
                                     << QStringList{QStringLiteral("0,9: 12")};
    QTest::newRow("end, streaks") << menestykset << QList<int>{Qt::Key_Down, Qt::Key_End} << QString()
                                  << QStringList{QStringLiteral("0,10: 4 voittoa")};
    QTest::newRow("right from the points, no streaks")
        << ilman << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Right} << QStringLiteral("Pisteet")
        << QStringList{QStringLiteral("0,9: 12")};
    QTest::newRow("ctrl+end, no streaks") << ilman << QList<int>{Qt::Key_Down, Qt::Key_End | ctrl}
                                          << QStringLiteral("Pisteet") << QStringList{QStringLiteral("3,9: 3")};
    QTest::newRow("ctrl+end, nothing chosen") << ilman << QList<int>{Qt::Key_End | ctrl} << QStringLiteral("Pisteet")
                                              << QStringList{QStringLiteral("3,9: 3")};
    QTest::newRow("home after end") << ilman << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home}
                                    << QStringLiteral("Joukkue") << QStringList{QStringLiteral("0,0: Kärpät")};
    QTest::newRow("left from the team") << ilman << QList<int>{Qt::Key_Down, Qt::Key_Left} << QStringLiteral("Joukkue")
                                        << QStringList{QStringLiteral("0,0: Kärpät")};
    QTest::newRow("left from the points") << ilman << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Left}
                                          << QStringLiteral("Pä") << QStringList{QStringLiteral("0,8: 4")};
    QTest::newRow("end in played matches")
        << Rakenna(pelatut) << QList<int>{Qt::Key_Down, Qt::Key_End} << QStringLiteral("Erätulokset")
        << QStringList{QStringLiteral("0,3: 3 - 2 (1-0, 1-1, 1-1)")};
    // An empty column between two with headings is passed over both ways.
    const Rakenna aukko = [](FlexGrid* g) {
        g->setRows(3);
        otsikoi(g, {QString(), QString(), QStringLiteral("Koti"), QString(), QStringLiteral("Vieras")},
                {400, 0, 1500, 600, 1500});
        for (int r = 1; r <= 2; ++r) {
            g->setTextMatrix(r, 0, QString::number(r));
            g->setTextMatrix(r, 2, QStringLiteral("Koti %1").arg(r));
            g->setTextMatrix(r, 4, QStringLiteral("Vieras %1").arg(r));
        }
    };
    QTest::newRow("right over an empty column") << aukko << QList<int>{Qt::Key_Down, Qt::Key_Right}
                                                << QStringLiteral("Vieras")
                                                << QStringList{QStringLiteral("0,1: Vieras 1")};
    QTest::newRow("left over an empty column")
        << aukko << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Left} << QStringLiteral("Koti")
        << QStringList{QStringLiteral("0,0: Koti 1")};
}

// A tool reads the cell the keys move to, and where-am-I names it: no key leaves the current cell
// in a column the grid does not offer (one of no width, or one that only pads the grid), where a
// tool would be told nothing and every later step would stay unheard.
void TestFlexGrid::keysStayOnOfferedColumns()
{
    QFETCH(Rakenna, rakenna);
    QFETCH(QList<int>, nappaimet);
    QFETCH(QString, otsake);
    QFETCH(QStringList, kohdistettu);
    Ikkuna k(rakenna);
    QTest::keyClick(k.nappi, Qt::Key_Tab);
    QCOMPARE(k.w->focusWidget(), k.g);
    for (int n : nappaimet)
        QTest::keyClick(k.g, Qt::Key(n & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(n & int(Qt::KeyboardModifierMask)));
    QCOMPARE(k.g->textMatrix(0, k.g->currentColumn()), otsake);
    QCOMPARE(kohdistetut(k.taulu()), kohdistettu);
}

// The standings read another table into the same grid when the tab changes: the cell left on the
// streak column, which the new table leaves empty, is not where the next key starts unheard.
void TestFlexGrid::tableReadAgainLeavesTheCellOnAnOfferedColumn()
{
    Ikkuna k([](FlexGrid* g) { sarjataulukko(g, true); });
    QTest::keyClick(k.nappi, Qt::Key_Tab);
    QTest::keyClick(k.g, Qt::Key_Down);
    QTest::keyClick(k.g, Qt::Key_End);
    QCOMPARE(kohdistetut(k.taulu()), QStringList{QStringLiteral("0,10: 4 voittoa")});
    k.g->clearAll();
    sarjataulukko(k.g, false);
    k.g->setCurrentRowIndex(0);
    QCOMPARE(k.g->textMatrix(0, k.g->currentColumn()), QStringLiteral("Pisteet"));
    QTest::keyClick(k.g, Qt::Key_Down);
    QCOMPARE(kohdistetut(k.taulu()), QStringList{QStringLiteral("0,9: 12")});
}

TARVANTI_WINDOW_TEST_MAIN(TestFlexGrid)
#include "tst_flexgrid.moc"
