/*
 * Qt Test suite for TeamStatsCalc and tilastot::lueViimeisetOttelut, run once after suomeksi().
 * Each test builds its own Liiga fixture, so no database state carries over between tests. It
 * fills the fixture with statistics rows, matches and period scores through the helper functions,
 * then compares the strings the calculator writes into its box arrays, tooltips, captions and
 * latest-match lists. The box arrays come in three tabs of 19 boxes: all matches from 0, home from
 * 19 and away from 38. Within a tab, perustilastot fills boxes 0–15 and viimeistenTulokset fills
 * the last-N win, draw and loss counts at 16–18.
 */
#include "TilastoTestiApu.h"

#include "statistics/TeamStatsCalc.h"

#include <QTest>

using tilastot::TeamStatsCalc;
using namespace tilastotesti;

namespace {

// Two leagues so that cross-league matches can be tested: SM-liiga with Alfa, Beta and Gamma, and
// Mestis with the single team Muu. The ids start at zero and are replaced by the ids the
// environment returns.
struct Liiga {
    fixture::Environment env;
    qint16 L = 0, alfa = 0, beta = 0, gamma = 0, muuLiiga = 0, vieras = 0;
    Liiga()
    {
        L = env.addLeague(QStringLiteral("SM-liiga"));
        alfa = env.addTeam(L, QStringLiteral("Alfa"));
        beta = env.addTeam(L, QStringLiteral("Beta"));
        gamma = env.addTeam(L, QStringLiteral("Gamma"));
        muuLiiga = env.addLeague(QStringLiteral("Mestis"));
        vieras = env.addTeam(muuLiiga, QStringLiteral("Muu"));
    }
};

// Copies boxes alku to loppu, both ends included, so laatikot(t, 0, 16) yields 17 strings.
QStringList laatikot(const TeamStatsCalc::Laatikot& t, int alku, int loppu)
{
    QStringList l;
    for (int i = alku; i <= loppu; ++i)
        l << t[i];
    return l;
}

} // namespace

class TestJoukkueenTilastot : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { suomeksi(); }
    void twoDecimals_data();
    void twoDecimals();
    void totalsAndDerivedValues();
    void withoutStatisticsRow();
    void lastNCaptions_data();
    void lastNCaptions();
    void lastNCountsKeepTheirPrecedence();
    void lastNCountsStopAtN();
    void periodAverages();
    void periodAveragesWithoutPeriods();
    void latestMatchLines();
    void latestMatchLinesPerTab_data();
    void latestMatchLinesPerTab();
    void latestMatchesOfNoMatch();
    void latestMatchLinesFollowTheClampedN_data();
    void latestMatchLinesFollowTheClampedN();
    void wholeResultForATeamName();
};

// F rounds to two decimals with a comma separator. For example, 17/7 = 2.4285… gives 2,43, and
// 0.125 is exact in binary, so 0,13 shows that a half rounds up rather than to even.
void TestJoukkueenTilastot::twoDecimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("teksti");
    QTest::newRow("17/7") << 17.0 / 7 << QStringLiteral("2,43");
    QTest::newRow("7/12 %") << (7.0 / 12) * 100 << QStringLiteral("58,33");
    QTest::newRow("25/12") << 25.0 / 12 << QStringLiteral("2,08");
    QTest::newRow("half up") << 0.125 << QStringLiteral("0,13");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0,00");
}

void TestJoukkueenTilastot::twoDecimals()
{
    QFETCH(double, x);
    QFETCH(QString, teksti);
    QCOMPARE(TeamStatsCalc::F(x), teksti);
}

// Derived boxes for all matches, traced through the numbers: +/- is 30 − 41 = −11, goals per match
// 30/12 = 2,50, against 41/12 = 3,42, then wins, draws and losses as 7/12, 2/12 and 3/12
// percentages. The tooltip shows points per match, 25/12 = 2,08.
void TestJoukkueenTilastot::totalsAndDerivedValues()
{
    Liiga l;
    tiedot(l.env, l.L, l.alfa,
           {"Ottelut",       12, "Pisteet",       25, "Voitot",       7, "Tasapelit",       2, "Haviot",          3,
            "Maalit",        30, "Paastot",       41, "Nollapelit",   1, "Jatkoaikavoitot", 1, "Jatkoaikahaviot", 1,
            "Vierasottelut", 12, "Vieraspisteet", 25, "Vierasvoitot", 7, "Vierastasapelit", 2, "Vierashaviot",    3,
            "Vierasmaalit",  41, "Vieraspaastot", 30});
    TeamStatsCalc::Laatikot txt;
    TeamStatsCalc::Vihjeet vihje;
    // perustilastot writes only boxes 0–15, so box 16 must keep this marker.
    txt[16] = QStringLiteral("koskematon");
    TeamStatsCalc::perustilastot(l.env.db(), l.L, l.alfa, txt, vihje);
    QCOMPARE(laatikot(txt, 0, 16),
             (QStringList{"12", "25", "7", "2", "3", "30", "41", "-11", "2,50", "3,42", "58,33 %", "16,67 %", "25,00 %",
                          "1", "1", "1", "koskematon"}));
    QCOMPARE(vihje[0], QStringLiteral("Pisteitä / Ottelu: 2,08"));
    // No home matches: the counters read 0, "+ / -" is still computed, the quotients are n/a.
    QCOMPARE(laatikot(txt, 19, 34),
             (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "n/a", "n/a", "n/a", "n/a", "n/a", "0", "0", "0"}));
    QCOMPARE(vihje[1], QString());
    // Away tab, box 7: away +/- is 41 − 30 = 11. Box 10 is the away win share, 7/12.
    QCOMPARE(txt[45], QStringLiteral("11"));
    QCOMPARE(txt[48], QStringLiteral("58,33 %"));
    QCOMPARE(vihje[2], QStringLiteral("Pisteitä / Ottelu: 2,08"));
}

// With the team's Tiedot row deleted, every computed box in all three tabs reads n/a. Tooltips
// that held text before the call are cleared to empty strings.
void TestJoukkueenTilastot::withoutStatisticsRow()
{
    Liiga l;
    l.env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {l.alfa});
    TeamStatsCalc::Laatikot txt;
    TeamStatsCalc::Vihjeet vihje{QStringLiteral("vanha"), QStringLiteral("vanha"), QStringLiteral("vanha")};
    TeamStatsCalc::perustilastot(l.env.db(), l.L, l.alfa, txt, vihje);
    for (int g = 0; g < 3; ++g)
        QCOMPARE(laatikot(txt, 19 * g, 19 * g + 15), QStringList(16, QStringLiteral("n/a")));
    QCOMPARE(vihje, (TeamStatsCalc::Vihjeet{"", "", ""}));
}

// Captions are built for the all, home and away tabs. n is clamped to 1–12, so 0 reads as 1 and 13
// reads as 12.
void TestJoukkueenTilastot::lastNCaptions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("otsikot");
    QTest::newRow("1") << 1 << QStringList{"Viimeisin ottelu", "Viimeisin ottelu kotona", "Viimeisin ottelu vieraissa"};
    QTest::newRow("4") << 4
                       << QStringList{"Neljä viimeistä ottelua", "Neljä viimeistä ottelua kotona",
                                      "Neljä viimeistä ottelua vieraissa"};
    QTest::newRow("7") << 7
                       << QStringList{"Seitsemän viimeistä ottelua", "Seitsemän viimeistä ottelua kotona",
                                      "Seitsemän viimeistä ottelua vieraissa"};
    QTest::newRow("12") << 12
                        << QStringList{"Kaksitoista viimeistä ottelua", "Kaksitoista viimeistä ottelua kotona",
                                       "Kaksitoista viimeistä ottelua vieraissa"};
    QTest::newRow("0 clamped") << 0
                               << QStringList{"Viimeisin ottelu", "Viimeisin ottelu kotona",
                                              "Viimeisin ottelu vieraissa"};
    QTest::newRow("13 clamped") << 13
                                << QStringList{"Kaksitoista viimeistä ottelua", "Kaksitoista viimeistä ottelua kotona",
                                               "Kaksitoista viimeistä ottelua vieraissa"};
}

void TestJoukkueenTilastot::lastNCaptions()
{
    QFETCH(int, n);
    QFETCH(QStringList, otsikot);
    QCOMPARE(TeamStatsCalc::viimeistenOtsikot(n), otsikot);
}

// Each tab counts wins, draws and losses over the last 12 matches. Overtime results count as plain
// wins or losses.
void TestJoukkueenTilastot::lastNCountsKeepTheirPrecedence()
{
    Liiga l;
    // At home in the league: a win, an overtime win (a win here) and a draw.
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 2, kotivoittoJatkoajalla(), QStringLiteral("2026-01-02 18:00:00"));
    ottelu(l.env, l.L, l.alfa, l.gamma, 2, 2, tasapeli(), QStringLiteral("2026-01-03 18:00:00"));
    // Away at a team of another league: counted in tab 1 only (AND binds before OR).
    ottelu(l.env, l.muuLiiga, l.vieras, l.alfa, 4, 1, kotivoitto(), QStringLiteral("2026-01-04 18:00:00"), false, l.L);
    // Away in the league, lost in overtime.
    ottelu(l.env, l.L, l.beta, l.alfa, 2, 1, kotivoittoJatkoajalla(), QStringLiteral("2026-01-05 18:00:00"));
    // A practice match counts nowhere.
    ottelu(l.env, l.L, l.alfa, l.beta, 9, 0, kotivoitto(), QStringLiteral("2026-01-06 18:00:00"), true);
    TeamStatsCalc::Laatikot txt;
    TeamStatsCalc::viimeistenTulokset(l.env.db(), l.L, l.alfa, 12, txt);
    // All matches: wins are the 3-1 and the overtime win; the draw is 2-2; losses are the
    // cross-league 4-1 and the overtime 2-1.
    QCOMPARE(laatikot(txt, 16, 18), (QStringList{"2", "1", "2"}));
    QCOMPARE(laatikot(txt, 35, 37), (QStringList{"2", "1", "0"}));
    QCOMPARE(laatikot(txt, 54, 56), (QStringList{"0", "0", "1"}));
}

// n limits how many of the newest matches are counted. Matches with equal times are ordered by
// storage.
void TestJoukkueenTilastot::lastNCountsStopAtN()
{
    Liiga l;
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    ottelu(l.env, l.L, l.alfa, l.beta, 1, 3, vierasvoitto(), QStringLiteral("2026-01-02 18:00:00"));
    // Equal times: the later stored is the newer.
    ottelu(l.env, l.L, l.alfa, l.beta, 1, 1, tasapeli(), QStringLiteral("2026-01-03 00:00:00"));
    ottelu(l.env, l.L, l.alfa, l.beta, 2, 1, kotivoitto(), QStringLiteral("2026-01-03 00:00:00"));
    TeamStatsCalc::Laatikot txt;
    // The newest match is the 2-1 home win stored last, so only one win is counted.
    TeamStatsCalc::viimeistenTulokset(l.env.db(), l.L, l.alfa, 1, txt);
    QCOMPARE(laatikot(txt, 16, 18), (QStringList{"1", "0", "0"}));
    // The same txt is reused; the second call overwrites boxes 16–18. The three newest are the 2-1
    // win, the 1-1 draw and the 1-3 loss. All are home matches, so the away counts stay zero.
    TeamStatsCalc::viimeistenTulokset(l.env.db(), l.L, l.alfa, 3, txt);
    QCOMPARE(laatikot(txt, 16, 18), (QStringList{"1", "1", "1"}));
    QCOMPARE(laatikot(txt, 54, 56), (QStringList{"0", "0", "0"}));
}

// Period scores are given as home-away pairs for periods 1 to 3. Each group of six averages holds
// goals for in periods 1–3, then goals against in periods 1–3.
void TestJoukkueenTilastot::periodAverages()
{
    Liiga l;
    erat(l.env, ottelu(l.env, l.L, l.alfa, l.beta, 3, 4, vierasvoitto(), QStringLiteral("2026-01-01 18:00:00")), 1, 0,
         0, 2, 2, 2);
    ottelu(l.env, l.L, l.alfa, l.beta, 2, 0, kotivoitto(), QStringLiteral("2026-01-02 18:00:00"));
    // Away: 0-1, 1-1, 0-0 at Gamma.
    erat(l.env, ottelu(l.env, l.L, l.gamma, l.alfa, 1, 2, vierasvoitto(), QStringLiteral("2026-01-03 18:00:00")), 0, 1,
         1, 1, 0, 0);
    // Practice never counts.
    erat(l.env, ottelu(l.env, l.L, l.alfa, l.beta, 9, 9, tasapeli(), QStringLiteral("2026-01-04 18:00:00"), true), 3, 3,
         3, 3, 3, 3);
    // Tab 1 divides by 2. For example, period 2 goals for is (0 + 1) / 2 = 0,50, and goals against
    // is (2 + 1) / 2 = 1,50. Home and away each divide by their one match with periods.
    TeamStatsCalc::Lisalaatikot lisa;
    TeamStatsCalc::eraKeskiarvot(l.env.db(), l.L, l.alfa, lisa);
    // Divisor 2 for all matches (the home match without periods is not counted).
    QCOMPARE((QStringList{lisa.begin(), lisa.begin() + 6}),
             (QStringList{"1,00", "0,50", "1,00", "0,00", "1,50", "1,00"}));
    QCOMPARE((QStringList{lisa.begin() + 6, lisa.begin() + 12}),
             (QStringList{"1,00", "0,00", "2,00", "0,00", "2,00", "2,00"}));
    QCOMPARE((QStringList{lisa.begin() + 12, lisa.end()}),
             (QStringList{"1,00", "1,00", "0,00", "0,00", "1,00", "0,00"}));
}

// A match with no period rows gives no divisor, so all 18 averages read n/a.
void TestJoukkueenTilastot::periodAveragesWithoutPeriods()
{
    Liiga l;
    ottelu(l.env, l.L, l.alfa, l.beta, 2, 0, kotivoitto(), QStringLiteral("2026-01-02 18:00:00"));
    TeamStatsCalc::Lisalaatikot lisa;
    TeamStatsCalc::eraKeskiarvot(l.env.db(), l.L, l.alfa, lisa);
    QCOMPARE(QStringList(lisa.begin(), lisa.end()), QStringList(18, QStringLiteral("n/a")));
}

// Lines list the newest first as "Home - Away  h-a", with " rl." or " ja." appended for a shootout
// or overtime win. The practice match and the match stored under the other league are left out.
void TestJoukkueenTilastot::latestMatchLines()
{
    Liiga l;
    const qint32 a = ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    const qint32 b =
        ottelu(l.env, l.L, l.gamma, l.alfa, 2, 3, vierasvoittoJatkoajalla(), QStringLiteral("2026-01-02 18:00:00"));
    const qint32 c =
        ottelu(l.env, l.L, l.alfa, l.gamma, 4, 3, kotivoittoRankkareilla(), QStringLiteral("2026-01-03 18:00:00"));
    ottelu(l.env, l.L, l.alfa, l.beta, 1, 0, kotivoitto(), QStringLiteral("2026-01-04 18:00:00"), true);
    ottelu(l.env, l.L, l.alfa, l.vieras, 1, 0, kotivoitto(), QStringLiteral("2026-01-05 18:00:00"), false, l.muuLiiga);
    // A stale entry that the call must overwrite.
    l.env.bas.gsViimeisetOttelut = QStringList{QStringLiteral("vanha")};
    const auto v = tilastot::lueViimeisetOttelut(
        l.env.db(), {l.env.bas.gsViimeisetOttelut, l.env.bas.glViimeisetPeliId}, l.L, l.alfa, 1, 4);
    QCOMPARE(v.rivit, (QStringList{"Alfa - Gamma  4-3 rl.", "Gamma - Alfa  2-3 ja.", "Alfa - Beta  3-1"}));
    QCOMPARE(v.peliIdt, (QVector<qint32>{c, b, a}));
    // The call also writes the lines and game ids into the bas copies it was given. After the
    // three found matches come an empty line and a zero id.
    QCOMPARE(l.env.bas.gsViimeisetOttelut,
             (QStringList{"Alfa - Gamma  4-3 rl.", "Gamma - Alfa  2-3 ja.", "Alfa - Beta  3-1", ""}));
    QCOMPARE(l.env.bas.glViimeisetPeliId, (QVector<qint32>{c, b, a, 0}));
    l.env.bas.giLuetutottelutlkm = 2;
    const auto kaksi = tilastot::lueViimeisetOttelut(
        l.env.db(), {l.env.bas.gsViimeisetOttelut, l.env.bas.glViimeisetPeliId}, l.L, l.alfa, 1, 2);
    QCOMPARE(kaksi.rivit, (QStringList{"Alfa - Gamma  4-3 rl.", "Gamma - Alfa  2-3 ja."}));
    QCOMPARE(l.env.bas.gsViimeisetOttelut.size(), 3);
}

void TestJoukkueenTilastot::latestMatchLinesPerTab_data()
{
    QTest::addColumn<int>("valilehti");
    QTest::addColumn<QStringList>("rivit");
    // Tab 1 lists both matches, tab 2 only Alfa's home match and tab 3 only the away one. Tab 4
    // lists nothing.
    QTest::newRow("all") << 1 << QStringList{"Beta - Alfa  2-0", "Alfa - Beta  1-0"};
    QTest::newRow("home") << 2 << QStringList{"Alfa - Beta  1-0"};
    QTest::newRow("away") << 3 << QStringList{"Beta - Alfa  2-0"};
    QTest::newRow("periods") << 4 << QStringList{};
}

void TestJoukkueenTilastot::latestMatchLinesPerTab()
{
    QFETCH(int, valilehti);
    QFETCH(QStringList, rivit);
    Liiga l;
    ottelu(l.env, l.L, l.alfa, l.beta, 1, 0, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    ottelu(l.env, l.L, l.beta, l.alfa, 2, 0, kotivoitto(), QStringLiteral("2026-01-02 18:00:00"));
    QCOMPARE(tilastot::lueViimeisetOttelut(l.env.db(), {l.env.bas.gsViimeisetOttelut, l.env.bas.glViimeisetPeliId}, l.L,
                                           l.alfa, valilehti, 4)
                 .rivit,
             rivit);
}

// No matches at all: no lines are returned, and the stored list reads two empty strings.
void TestJoukkueenTilastot::latestMatchesOfNoMatch()
{
    Liiga l;
    const auto v = tilastot::lueViimeisetOttelut(
        l.env.db(), {l.env.bas.gsViimeisetOttelut, l.env.bas.glViimeisetPeliId}, l.L, l.alfa, 2, 4);
    QCOMPARE(v.rivit, QStringList());
    QCOMPARE(l.env.bas.gsViimeisetOttelut, (QStringList{"", ""}));
}

// The latest-match count is clamped the same way as the captions: 0 gives 1 line and 40 gives 12.
void TestJoukkueenTilastot::latestMatchLinesFollowTheClampedN_data()
{
    QTest::addColumn<int>("asetus");
    QTest::addColumn<int>("rivit");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("40") << 40 << 12;
}

void TestJoukkueenTilastot::latestMatchLinesFollowTheClampedN()
{
    QFETCH(int, asetus);
    QFETCH(int, rivit);
    Liiga l;
    // Days are zero-padded, 01 to 14, so the time strings sort in order. This makes more than 12
    // matches available for clamping.
    for (int i = 0; i < 14; ++i)
        ottelu(l.env, l.L, l.alfa, l.beta, 1, 0, kotivoitto(),
               QStringLiteral("2026-01-%1 18:00:00").arg(i + 1, 2, 10, QLatin1Char('0')));
    l.env.bas.giLuetutottelutlkm = qint16(asetus);
    const auto t = TeamStatsCalc::laske(l.env.db(), {l.env.bas.gsViimeisetOttelut, l.env.bas.glViimeisetPeliId}, l.L,
                                        QStringLiteral("Alfa"), asetus, 1);
    QCOMPARE(int(t.viimeiset.rivit.size()), rivit);
    // Every match is a win, so the tab 1 win count equals the number of lines.
    QCOMPARE(t.txtTilasto[16], QString::number(rivit));
    // laske leaves the stored setting unclamped.
    QCOMPARE(l.env.bas.giLuetutottelutlkm, qint16(asetus));
}

// The team is looked up by name without regard to case: "beta" finds Beta. The last argument picks
// tab 2, so the home match is the one listed.
void TestJoukkueenTilastot::wholeResultForATeamName()
{
    Liiga l;
    tiedot(l.env, l.L, l.beta, {"Ottelut", 1, "Pisteet", 2, "Voitot", 1, "Maalit", 3, "Paastot", 1, "Kotiottelut", 1});
    erat(l.env, ottelu(l.env, l.L, l.beta, l.alfa, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00")), 1, 0, 1,
         1, 1, 0);
    const auto t = TeamStatsCalc::laske(l.env.db(), {l.env.bas.gsViimeisetOttelut, l.env.bas.glViimeisetPeliId}, l.L,
                                        QStringLiteral("beta"), 40, 2);
    QCOMPARE(t.joukkue, l.beta);
    QCOMPARE(t.otsikot.first(), QStringLiteral("Kaksitoista viimeistä ottelua"));
    // Box 7 is +/- = 3 − 1 = 2. Box 35 is the home win count, 19 + 16. Extra box 6 is home period
    // 1 goals for, 1/1.
    QCOMPARE(t.txtTilasto[7], QStringLiteral("2"));
    QCOMPARE(t.txtTilasto[35], QStringLiteral("1"));
    QCOMPARE(t.txtTilastoLisa[6], QStringLiteral("1,00"));
    QCOMPARE(t.viimeiset.rivit, QStringList{QStringLiteral("Beta - Alfa  3-1")});
    // A name the league does not have: nothing found, nothing listed.
    const auto ei = TeamStatsCalc::laske(l.env.db(), {l.env.bas.gsViimeisetOttelut, l.env.bas.glViimeisetPeliId}, l.L,
                                         QStringLiteral("Poistettu"), 4, 1);
    // An unknown name gives team id 0 and n/a statistics. The last-N counts still read 0.
    QCOMPARE(ei.joukkue, qint16(0));
    QCOMPARE(ei.txtTilasto[0], QStringLiteral("n/a"));
    QCOMPARE(ei.txtTilasto[16], QStringLiteral("0"));
    QCOMPARE(ei.txtTilastoLisa[0], QStringLiteral("n/a"));
    QCOMPARE(ei.viimeiset.rivit, QStringList());
}

QTEST_GUILESS_MAIN(TestJoukkueenTilastot)
#include "tst_joukkueen_tilastot.moc"
