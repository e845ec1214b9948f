/*
 * Exercises the team database functions against a fixture database: deleting a team and backing
 * its matches out of each opponent's statistics row, a delete that fails part way, adding a team
 * with its statistics row, name clashes, neighbours and moves in name order, and updates of a team
 * that has vanished. The helpers write and read Tiedot counter columns by name. Each test
 * therefore sets only the counters it cares about and compares sparse maps afterwards. Matches are
 * stored through ottelu, whose result flags come straight from the score.
 */
#include "leagues_teams/JoukkueetKanta.h"

#include "support/Fixture.h"
#include "support/StoredMatch.h"

#include <QTest>

namespace {

using Rivi = QMap<QString, int>;

// Every counter column of a Tiedot row, in the order lueTiedot selects them; lueTiedot maps result
// column i back to entry i, so the order here and the select list always agree.
const QStringList kLaskurit{"Ottelut",
                            "Pisteet",
                            "Voitot",
                            "Tasapelit",
                            "Haviot",
                            "Maalit",
                            "Paastot",
                            "Nollapelit",
                            "Jatkoaikavoitot",
                            "Jatkoaikahaviot",
                            "Kotiottelut",
                            "Kotipisteet",
                            "Kotivoitot",
                            "Kotitasapelit",
                            "Kotihaviot",
                            "Kotimaalit",
                            "Kotipaastot",
                            "Kotinollapelit",
                            "Kotijatkoaikavoitot",
                            "Kotijatkoaikahaviot",
                            "Vierasottelut",
                            "Vieraspisteet",
                            "Vierasvoitot",
                            "Vierastasapelit",
                            "Vierashaviot",
                            "Vierasmaalit",
                            "Vieraspaastot",
                            "Vierasnollapelit",
                            "Vierasjatkoaikavoitot",
                            "Vierasjatkoaikahaviot"};

// Adds b into a copy of a key by key; a key missing from a starts at 0 through operator[]. This
// lets two halves of a team's record, such as an away loss and a home win, combine into the full
// row the team holds before a delete.
Rivi summa(const Rivi& a, const Rivi& b)
{
    Rivi s = a;
    for (auto it = b.begin(); it != b.end(); ++it)
        s[it.key()] += it.value();
    return s;
}

// Writes only the keys present in r, one UPDATE each, and leaves every other counter as it was;
// the column name is spliced into the SQL text while the value and both ids are bound. If no row
// has these ids, no UPDATE matches and nothing is written.
void asetaTiedot(fixture::Environment& env, qint16 liiga, qint16 joukkue, const Rivi& r)
{
    for (auto it = r.begin(); it != r.end(); ++it)
        env.db().execute(
            QStringLiteral("UPDATE Tiedot SET %1 = ? WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?").arg(it.key()),
            {it.value(), liiga, joukkue});
}

// Returns only the non-zero counters, so a row of zeros and a missing row both read as an empty
// map; tests that must tell them apart also count rows.
Rivi lueTiedot(fixture::Environment& env, qint16 liiga, qint16 joukkue)
{
    const auto rs = env.db().query(QStringLiteral("SELECT %1 FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?")
                                       .arg(kLaskurit.join(QStringLiteral(", "))),
                                   {liiga, joukkue});
    Rivi r;
    if (rs.rows.isEmpty())
        return r;
    for (int i = 0; i < kLaskurit.size(); ++i)
        if (rs.rows.first().value(i).toInt() != 0)
            r[kLaskurit[i]] = rs.rows.first().value(i).toInt();
    return r;
}

// A stored match in regulation time: the flags follow from the goals.
void ottelu(fixture::Environment& env, qint16 kl, qint16 k, qint16 vl, qint16 v, int km, int vm, bool harjoitus = false)
{
    // For a 3-1 score the list starts true, false, false, false, true; a practice match gets the
    // same flags and only harjoitus marks it.
    fixture::insertStoredMatch(env.db(), kl, k, vl, v, km, vm, {km > vm, vm > km, km == vm, km < vm, vm < km, 0, 0},
                               harjoitus, QStringLiteral("2026-10-01 18:30:00"));
}

} // namespace

class TestJoukkueetKanta : public QObject {
    Q_OBJECT
private slots:
    void deleteTakesMatchesOutOfBothTeams();
    void failedDeleteChangesNothing();
    void newTeamGetsItsStatisticsRow();
    void nameInUseAsTheDatabaseCompares_data();
    void nameInUseAsTheDatabaseCompares();
    void neighboursAndMovesByName();
    void updateOfAVanishedTeamFails();
};

void TestJoukkueetKanta::deleteTakesMatchesOutOfBothTeams()
{
    fixture::Environment env;
    const qint16 l1 = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 l2 = env.addLeague(QStringLiteral("Mestis"));
    const qint16 a = env.addTeam(l1, QStringLiteral("Ässät"));
    const qint16 b = env.addTeam(l1, QStringLiteral("Blues"));
    const qint16 c = env.addTeam(l1, QStringLiteral("HIFK"));
    const qint16 d = env.addTeam(l2, QStringLiteral("Jokerit"));

    // Ässät 3-1 Blues, HIFK 2-0 Ässät, Ässät 1-1 Jokerit (another league), a practice match
    // Ässät 5-0 Blues, and Blues 4-2 HIFK, which stays. Points 2/1/0.
    ottelu(env, l1, a, l1, b, 3, 1);
    ottelu(env, l1, c, l1, a, 2, 0);
    // Jokerit's statistics row sits under l2, so backing this match out has to use the opponent's
    // own league, not l1.
    ottelu(env, l1, a, l2, d, 1, 1);
    // This practice match is in no statistics row; backing it out as well would take Blues below
    // its expected counts.
    ottelu(env, l1, a, l1, b, 5, 0, true);
    ottelu(env, l1, b, l1, c, 4, 2);
    // Expected rows are split per match, so each check names the part that must vanish. Blues
    // keeps its 4-2 home win over HIFK and loses the 1-3 away loss to Ässät. HIFK keeps its 2-4
    // away loss and loses the 2-0 home shutout of Ässät.
    const Rivi bVierasHavio{{"Ottelut", 1},       {"Haviot", 1},       {"Maalit", 1},       {"Paastot", 3},
                            {"Vierasottelut", 1}, {"Vierashaviot", 1}, {"Vierasmaalit", 1}, {"Vieraspaastot", 3}};
    const Rivi cKotiNollapeli{{"Ottelut", 1},    {"Voitot", 1},        {"Pisteet", 2},    {"Maalit", 2},
                              {"Nollapelit", 1}, {"Kotiottelut", 1},   {"Kotivoitot", 1}, {"Kotipisteet", 2},
                              {"Kotimaalit", 2}, {"Kotinollapelit", 1}};
    const Rivi dVierasTasapeli{{"Ottelut", 1},      {"Tasapelit", 1},     {"Pisteet", 1},         {"Maalit", 1},
                               {"Paastot", 1},      {"Vierasottelut", 1}, {"Vierastasapelit", 1}, {"Vieraspisteet", 1},
                               {"Vierasmaalit", 1}, {"Vieraspaastot", 1}};
    const Rivi bKotivoitto{{"Ottelut", 1},    {"Voitot", 1},      {"Pisteet", 2},    {"Maalit", 4},
                           {"Paastot", 2},    {"Kotiottelut", 1}, {"Kotivoitot", 1}, {"Kotipisteet", 2},
                           {"Kotimaalit", 4}, {"Kotipaastot", 2}};
    const Rivi cVierasHavio{{"Ottelut", 1},       {"Haviot", 1},       {"Maalit", 2},       {"Paastot", 4},
                            {"Vierasottelut", 1}, {"Vierashaviot", 1}, {"Vierasmaalit", 2}, {"Vieraspaastot", 4}};
    asetaTiedot(env, l1, b, summa(bVierasHavio, bKotivoitto));
    asetaTiedot(env, l1, c, summa(cKotiNollapeli, cVierasHavio));
    asetaTiedot(env, l2, d, dVierasTasapeli);
    // The deleted team's own row holds non-zero counters; the checks below require the row to be
    // removed, not merely zeroed.
    asetaTiedot(env, l1, a, {{"Ottelut", 3}, {"Pisteet", 3}});

    joukkueet::PoistaJoukkue(env.db(), a, l1, env.bas.pisteet());

    QCOMPARE(lueTiedot(env, l1, b), bKotivoitto);
    QCOMPARE(lueTiedot(env, l1, c), cVierasHavio);
    // Jokerit's only match is gone, so its row reads as empty; the total of three rows below (b,
    // c, d) shows the row itself stays.
    QCOMPARE(lueTiedot(env, l2, d), Rivi{});
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkue_Id = ?"), {a}), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot")), 3);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkue_Id = ?"), {a}), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?"),
                       {a, a}),
             0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkue_Id = ? AND Vierasjoukkue_Id = ?"),
                       {b, c}),
             1);
}

void TestJoukkueetKanta::failedDeleteChangesNothing()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("Ässät"));
    const qint16 b = env.addTeam(l, QStringLiteral("Blues"));
    const qint16 c = env.addTeam(l, QStringLiteral("HIFK"));
    ottelu(env, l, a, l, b, 3, 1);
    ottelu(env, l, c, l, a, 2, 0);
    asetaTiedot(env, l, b,
                {{"Ottelut", 1},
                 {"Haviot", 1},
                 {"Maalit", 1},
                 {"Paastot", 3},
                 {"Vierasottelut", 1},
                 {"Vierashaviot", 1},
                 {"Vierasmaalit", 1},
                 {"Vieraspaastot", 3}});
    // The second opponent's statistics row is gone: its match cannot be taken out.
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {c});

    // Without HIFK's row the delete cannot finish and must throw. Whatever it could change before
    // reaching HIFK has to be undone, so Blues still shows one match, both matches remain, and
    // Ässät keeps its team and statistics rows.
    QVERIFY_THROWS_EXCEPTION(db::DbError, joukkueet::PoistaJoukkue(env.db(), a, l, env.bas.pisteet()));

    QCOMPARE(lueTiedot(env, l, b).value(QStringLiteral("Ottelut")), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 2);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkue_Id = ?"), {a}), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkue_Id = ?"), {a}), 1);
}

void TestJoukkueetKanta::newTeamGetsItsStatisticsRow()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    // An existing team means the new one is not alone in the league.
    env.addTeam(l, QStringLiteral("Ässät"));
    // Arvot is indexed by the field constants, so it is sized to reach Logo; the apostrophe in the
    // name has to survive both the insert and the lookup below.
    joukkueet::Arvot a(joukkueet::Logo + 1);
    a[joukkueet::Joukkue] = QStringLiteral("O'Neil");
    a[joukkueet::Kaupunki] = QStringLiteral("Pori");
    a[joukkueet::PerustamisVuosi] = 1967;
    a[joukkueet::Kapasiteetti] = 12500;
    a[joukkueet::Logo] = QString();
    const qint16 id = joukkueet::LisaaJoukkue(env.db(), l, a);
    QVERIFY(id > 0);
    // Looking the name up in lower case still finds the new team.
    QCOMPARE(env.bas.HaeJoukkueId(QStringLiteral("o'neil"), l), id);
    QCOMPARE(
        env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"), {l, id}),
        1);
    // Four counters taken from both ends of the column list add up to 0, so the new row starts
    // with zeroed statistics.
    QCOMPARE(
        env.count(QStringLiteral(
                      "SELECT Ottelut + Pisteet + Maalit + Vierasjatkoaikahaviot FROM Tiedot WHERE Joukkue_Id = ?"),
                  {id}),
        0);
    QCOMPARE(env.count(QStringLiteral("SELECT Kapasiteetti FROM Joukkueet WHERE Joukkue_Id = ?"), {id}), 12500);
}

void TestJoukkueetKanta::nameInUseAsTheDatabaseCompares_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inUse");
    // Comparison ignores letter case, umlauts included (KÄRPÄT and kärpät match Kärpät), but a and
    // ä are different letters, and only names in the league asked about count.
    QTest::newRow("as stored") << "Kärpät" << true;
    QTest::newRow("capitals with umlauts") << "KÄRPÄT" << true;
    QTest::newRow("small letters") << "kärpät" << true;
    QTest::newRow("without umlauts is another name") << "Karpat" << false;
    QTest::newRow("apostrophe") << "O'NEIL" << true;
    QTest::newRow("only in another league") << "Jokerit" << false;
}

void TestJoukkueetKanta::nameInUseAsTheDatabaseCompares()
{
    QFETCH(QString, name);
    QFETCH(bool, inUse);
    fixture::Environment env;
    const qint16 l1 = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 l2 = env.addLeague(QStringLiteral("Mestis"));
    env.addTeam(l1, QStringLiteral("Kärpät"));
    env.addTeam(l1, QStringLiteral("O'Neil"));
    env.addTeam(l2, QStringLiteral("Jokerit"));
    QCOMPARE(joukkueet::NimiOnKaytossa(env.db(), l1, name), inUse);
}

void TestJoukkueetKanta::neighboursAndMovesByName()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(l, QStringLiteral("ässät"));
    const qint16 hpk = env.addTeam(l, QStringLiteral("HPK"));
    const qint16 blues = env.addTeam(l, QStringLiteral("Blues"));
    env.addTeam(l, QStringLiteral("Åland"));
    // The expected name order is Blues, HPK, Åland, ässät. Blues has no previous team, moving on
    // from hpk (found despite its case) gives Åland, Åland gives the lower-case ässät, and ässät
    // gives nothing.
    const auto n = joukkueet::HaeNaapurit(env.db(), l, hpk);
    QCOMPARE(n.edellinen, QStringLiteral("Blues"));
    QCOMPARE(n.seuraava, QStringLiteral("Åland"));
    QCOMPARE(joukkueet::HaeNaapurit(env.db(), l, blues).edellinen, QString());
    QCOMPARE(joukkueet::Siirtyma(env.db(), l, QStringLiteral("hpk"), false, false).value_or(QString()),
             QStringLiteral("Åland"));
    QCOMPARE(joukkueet::Siirtyma(env.db(), l, QStringLiteral("Åland"), false, false).value_or(QString()),
             QStringLiteral("ässät"));
    QCOMPARE(joukkueet::Siirtyma(env.db(), l, QStringLiteral("ässät"), false, false).has_value(), false);
    QCOMPARE(joukkueet::Siirtyma(env.db(), l, QStringLiteral("HPK"), true, true).value_or(QString()),
             QStringLiteral("HPK"));
}

void TestJoukkueetKanta::updateOfAVanishedTeamFails()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 t = env.addTeam(l, QStringLiteral("Ilves"));
    // The team row is removed directly in SQL; both the full update and the rename must then throw
    // rather than succeed on zero rows.
    env.db().execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ?"), {t});
    joukkueet::Arvot a(joukkueet::Logo + 1);
    a[joukkueet::Joukkue] = QStringLiteral("Ilves");
    QVERIFY_THROWS_EXCEPTION(db::DbError, joukkueet::PaivitaJoukkue(env.db(), t, l, a));
    QVERIFY_THROWS_EXCEPTION(db::DbError, joukkueet::VaihdaNimi(env.db(), t, l, QStringLiteral("Tappara")));
}

QTEST_GUILESS_MAIN(TestJoukkueetKanta)
#include "tst_joukkueet_kanta.moc"
