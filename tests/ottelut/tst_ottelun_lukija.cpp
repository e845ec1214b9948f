/*
 * Tests the match reader in two parts. The first part checks functions that need no database: the
 * SQL built from a LukuEhdot filter, the grid size, the start, end and summary texts, the line for
 * the latest match, how a match is counted, and how a score is parsed. From
 * newestFirstWithTiesByEntry onward, each test builds its own fixture::Environment, adds a league
 * and teams, and writes matches with otteluttesti::ottelu. The dates come from paiva, so a higher
 * day number is a newer match. Those tests then run the built SQL or the reader against the
 * database, and check which ids come back, in what order, and what text is produced.
 */
#include "OttelutTestiApu.h"

#include "matches/Ottelutekstit.h"
#include "ottelut/OttelunLukija.h"

#include <QTest>

using ottelut::LukuEhdot;

// Registers LukuEhdot with the meta-type system so QTest::addColumn and QFETCH can carry whole
// filters as data.
Q_DECLARE_METATYPE(LukuEhdot)

namespace {
// Builds a filter. Team id 0 means no team on that side. molemmat is the "both sides" box,
// narrowed to quint8. An lkm of 0 gives a query with no LIMIT (see countAndMainQuery). lista turns
// on list mode, which adds the practice-match exclusion.
LukuEhdot ehdot(qint16 L1, qint16 L2, qint16 H, qint16 A, int molemmat, qint16 lkm = 0, bool lista = false)
{
    LukuEhdot e;
    e.kotiLiiga = L1;
    e.vierasLiiga = L2;
    e.kotiJoukkue = H;
    e.vierasJoukkue = A;
    e.molemmat = quint8(molemmat);
    e.lkm = lkm;
    e.lista = lista;
    return e;
}

// The ids of the rows a query gives, in its order.
QList<qint32> idt(fixture::Environment& env, const QString& sql)
{
    // Takes the first column of each row as the id, read as a 64-bit value and narrowed. The query
    // must therefore put Peli_Id first, as SELECT * on Ottelut does in these tests.
    QList<qint32> out;
    for (const auto& r : env.db().query(sql).rows)
        out << qint32(r[0].toLongLong());
    return out;
}
} // namespace

class TestOttelunLukija : public QObject {
    Q_OBJECT
private slots:
    void conditionEndings_data();
    void conditionEndings();
    void countAndMainQuery();
    void gridDimensions_data();
    void gridDimensions();
    void endTexts_data();
    void endTexts();
    void latestMatchLine_data();
    void latestMatchLine();
    void summaryCounting_data();
    void summaryCounting();
    void summaryText();
    void finalScoreGoals_data();
    void finalScoreGoals();

    // Every test from here on reads a real database built by fixture::Environment.
    void newestFirstWithTiesByEntry();
    void mutualBothTeamsTakesReverseFromAnyLeague();
    void teamFiltersSelect_data();
    void teamFiltersSelect();
    void rowsCarryNamesOfTheFilterLeagues();
    void rowsStopWhenAsked();
    void latestMatchesStopAtTheirLimit_data();
    void latestMatchesStopAtTheirLimit();
    void listModeLines_data();
    void listModeLines();
    void listModeWithoutMatches();
    void listModeLeavesPracticeOut();
    void reportModeCountsAll();
    void countsPastA16BitCount();
};

void TestOttelunLukija::conditionEndings_data()
{
    QTest::addColumn<LukuEhdot>("e");
    QTest::addColumn<QString>("ehto");
    // Both league ids are always in the condition, even when teams are given. The leading space is
    // part of the returned text.
    const QString alku = QStringLiteral(" WHERE (KotiJoukkuelista_Id = 3 AND VierasJoukkuelista_Id = 4");
    QTest::newRow("no team") << ehdot(3, 4, 0, 0, 1) << alku + QStringLiteral(")");
    QTest::newRow("away only") << ehdot(3, 4, 0, 7, 0) << alku + QStringLiteral(" AND Vierasjoukkue_Id = 7)");
    QTest::newRow("away both sides") << ehdot(3, 4, 0, 7, 1)
                                     << alku + QStringLiteral(" AND (Vierasjoukkue_Id = 7 OR Kotijoukkue_Id = 7))");
    QTest::newRow("home only") << ehdot(3, 4, 5, 0, 0) << alku + QStringLiteral(" AND Kotijoukkue_Id = 5)");
    QTest::newRow("home both sides") << ehdot(3, 4, 5, 0, 1)
                                     << alku + QStringLiteral(" AND (Kotijoukkue_Id = 5 OR Vierasjoukkue_Id = 5))");
    QTest::newRow("pair") << ehdot(3, 4, 5, 7, 0)
                          << alku + QStringLiteral(" AND Kotijoukkue_Id = 5 AND Vierasjoukkue_Id = 7)");
    // The parenthesis closes after the first pairing, so the reverse pairing after OR is outside
    // the league condition. mutualBothTeamsTakesReverseFromAnyLeague relies on exactly this.
    QTest::newRow("pair both ways")
        << ehdot(3, 4, 5, 7, 1)
        << alku +
            QStringLiteral(
                " AND (Kotijoukkue_Id = 5 AND Vierasjoukkue_Id = 7 ) OR (Kotijoukkue_Id = 7 AND Vierasjoukkue_Id = 5))");
    // lkm does not appear in the condition. List mode adds the practice exclusion after the
    // closing parenthesis.
    QTest::newRow("list mode") << ehdot(3, 4, 5, 0, 0, 4, true)
                               << alku + QStringLiteral(" AND Kotijoukkue_Id = 5) AND Harjoitusottelu = 0");
}

void TestOttelunLukija::conditionEndings()
{
    QFETCH(LukuEhdot, e);
    QFETCH(QString, ehto);
    QCOMPARE(ottelut::ehtoOsa(e), ehto);
}

void TestOttelunLukija::countAndMainQuery()
{
    // The count query ignores lkm 30. The two spaces before WHERE come from joining a space to the
    // condition, which itself begins with a space.
    QCOMPARE(
        ottelut::laskentaKysely(ehdot(1, 2, 0, 0, 0, 30)),
        QStringLiteral("SELECT COUNT(*) FROM Ottelut  WHERE (KotiJoukkuelista_Id = 1 AND VierasJoukkuelista_Id = 2)"));
    // Newest first by TapahtumaAika, and Peli_Id DESC breaks ties between equal times. LIMIT
    // appears only when lkm is nonzero, as the next comparison shows for lkm 0.
    QCOMPARE(ottelut::otteluKysely(ehdot(1, 2, 0, 0, 0, 30)),
             QStringLiteral("SELECT * FROM Ottelut WHERE (KotiJoukkuelista_Id = 1 AND VierasJoukkuelista_Id = 2) "
                            "ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT 30"));
    QCOMPARE(ottelut::otteluKysely(ehdot(1, 2, 0, 0, 0, 0)),
             QStringLiteral("SELECT * FROM Ottelut WHERE (KotiJoukkuelista_Id = 1 AND VierasJoukkuelista_Id = 2) "
                            "ORDER BY TapahtumaAika DESC, Peli_Id DESC"));
}

void TestOttelunLukija::gridDimensions_data()
{
    QTest::addColumn<int>("yhteensa");
    QTest::addColumn<int>("lkm");
    QTest::addColumn<bool>("viiva");
    QTest::addColumn<int>("vali");
    QTest::addColumn<int>("naytetaan");
    QTest::addColumn<int>("erottimet");
    QTest::addColumn<int>("rivit");
    // Every row agrees with rivit = naytetaan + erottimet + 1, except that "none" still gives 2
    // rows. With the line on, every row also agrees with erottimet = (naytetaan - 1) / (vali - 1).
    // For example, 11 matches with vali 6 give 10 / 5 = 2 separators and 11 + 2 + 1 = 14 rows.
    QTest::newRow("none") << 0 << 30 << true << 6 << 0 << 0 << 2;
    QTest::newRow("k6, 5 matches") << 5 << 0 << true << 6 << 5 << 0 << 6;
    QTest::newRow("k6, 6 matches") << 6 << 0 << true << 6 << 6 << 1 << 8;
    QTest::newRow("k6, 10 matches") << 10 << 0 << true << 6 << 10 << 1 << 12;
    QTest::newRow("k6, 11 matches") << 11 << 0 << true << 6 << 11 << 2 << 14;
    QTest::newRow("k2") << 7 << 0 << true << 2 << 7 << 6 << 14;
    QTest::newRow("off") << 7 << 0 << false << 0 << 7 << 0 << 8;
    // With lkm 30, naytetaan is capped at min(57, 30) = 30. "cap above total" keeps all 12.
    QTest::newRow("capped") << 57 << 30 << false << 0 << 30 << 0 << 31;
    QTest::newRow("cap above total") << 12 << 30 << false << 0 << 12 << 0 << 13;
    QTest::newRow("capped with k6") << 57 << 30 << true << 6 << 30 << 5 << 36;
}

void TestOttelunLukija::gridDimensions()
{
    QFETCH(int, yhteensa);
    QFETCH(int, lkm);
    QFETCH(bool, viiva);
    QFETCH(int, vali);
    const auto m = ottelut::laskeTaulumitat(yhteensa, lkm, viiva, vali);
    QTEST(m.naytetaan, "naytetaan");
    QTEST(m.erottimet, "erottimet");
    QTEST(m.rivit, "rivit");
}

void TestOttelunLukija::endTexts_data()
{
    QTest::addColumn<int>("E");
    QTest::addColumn<int>("naytetaan");
    QTest::addColumn<int>("yhteensa");
    QTest::addColumn<int>("L");
    QTest::addColumn<QString>("teksti");
    // E is the number read, naytetaan the number to show, yhteensa the total and L the limit. When
    // all three counts are equal, a single number is shown. A cancelled read under a limit below
    // the total shows all three. The double space before "ottelua" belongs to the expected text.
    QTest::newRow("all, no limit") << 57 << 57 << 57 << 0 << QStringLiteral("57 ottelu(a) luettu.");
    QTest::newRow("all under limit") << 12 << 12 << 12 << 30 << QStringLiteral("12 ottelu(a) luettu.");
    QTest::newRow("none") << 0 << 0 << 0 << 30 << QStringLiteral("0 ottelu(a) luettu.");
    QTest::newRow("limited") << 30 << 30 << 57 << 30 << QStringLiteral("30 / 57  ottelua luettu.");
    QTest::newRow("cancelled, no limit") << 12 << 57 << 57 << 0 << QStringLiteral("12 / 57  ottelua luettu.");
    QTest::newRow("cancelled, limited") << 12 << 30 << 57 << 30 << QStringLiteral("12 / 30 / 57  ottelua luettu.");
    // The limit 30 is above the total 20, so only read and total are shown, not three numbers.
    QTest::newRow("cancelled, all shown") << 5 << 20 << 20 << 30 << QStringLiteral("5 / 20  ottelua luettu.");
}

void TestOttelunLukija::endTexts()
{
    QFETCH(int, E);
    QFETCH(int, naytetaan);
    QFETCH(int, yhteensa);
    QFETCH(int, L);
    QTEST(ottelut::lopputeksti(E, naytetaan, yhteensa, L), "teksti");
    // The start text does not depend on the data row, so it is checked the same way in every row.
    QCOMPARE(ottelut::alkuteksti(30), QStringLiteral("Luetaan otteluita (30 kpl), odota . . ."));
}

void TestOttelunLukija::latestMatchLine_data()
{
    QTest::addColumn<bool>("ja");
    QTest::addColumn<bool>("rl");
    QTest::addColumn<QString>("rivi");
    QTest::newRow("regulation") << false << false << QStringLiteral("Kärpät - HPK  3-2");
    QTest::newRow("overtime") << true << false << QStringLiteral("Kärpät - HPK  3-2 ja.");
    QTest::newRow("shootout") << false << true << QStringLiteral("Kärpät - HPK  3-2 rl.");
    // When both marks are set, only the overtime mark is written.
    QTest::newRow("both marks") << true << true << QStringLiteral("Kärpät - HPK  3-2 ja.");
}

void TestOttelunLukija::latestMatchLine()
{
    QFETCH(bool, ja);
    QFETCH(bool, rl);
    QTEST(ottelut::Ottelurivi(QStringLiteral("Kärpät"), QStringLiteral("HPK"), 3, 2, ja, rl), "rivi");
}

void TestOttelunLukija::summaryCounting_data()
{
    QTest::addColumn<int>("omat");
    QTest::addColumn<int>("muut");
    QTest::addColumn<QString>("loput");
    QTest::addColumn<QString>("laskut"); // wins draws losses overtime-wins
    // In these rows a decided match whose callback returns any ending becomes a draw: a win also
    // counts as an overtime win, and a loss as nothing more. Only an empty ending keeps a plain
    // win or loss.
    QTest::newRow("win") << 3 << 1 << QString() << QStringLiteral("1 0 0 0");
    QTest::newRow("overtime win") << 3 << 2 << QStringLiteral(" ja.") << QStringLiteral("0 1 0 1");
    QTest::newRow("won practice") << 2 << 0 << QStringLiteral(" harj.") << QStringLiteral("0 1 0 1");
    QTest::newRow("draw") << 2 << 2 << QStringLiteral(" ja.") << QStringLiteral("0 1 0 0");
    QTest::newRow("loss") << 0 << 4 << QString() << QStringLiteral("0 0 1 0");
    QTest::newRow("shootout loss") << 2 << 3 << QStringLiteral(" rl. 1-2") << QStringLiteral("0 1 0 0");
    QTest::newRow("lost practice") << 0 << 1 << QStringLiteral(" harj.") << QStringLiteral("0 1 0 0");
}

void TestOttelunLukija::summaryCounting()
{
    QFETCH(int, omat);
    QFETCH(int, muut);
    QFETCH(QString, loput);
    ottelut::Yhteenveto y;
    int kysytty = 0;
    // The ending is fetched through a callback. kysytty counts the calls, so the test can check
    // that a level score never asks for it.
    ottelut::laskeOttelu(y, omat, muut, [&] {
        ++kysytty;
        return loput;
    });
    QTEST(QStringLiteral("%1 %2 %3 %4").arg(y.voitot).arg(y.tasapelit).arg(y.haviot).arg(y.jatkoaikavoitot), "laskut");
    QCOMPARE(kysytty, omat == muut ? 0 : 1);
}

void TestOttelunLukija::summaryText()
{
    // The brace order matches the printed order: voitot 7, tasapelit 2, haviot 3, jatkoaikavoitot
    // 1.
    ottelut::Yhteenveto y{7, 2, 3, 1};
    // One trailing period is dropped from the lead text. Each count is padded to two characters,
    // so 7 becomes " 7".
    QCOMPARE(ottelut::yhteenvetoteksti(QStringLiteral("12 ottelu(a) luettu."), y),
             QStringLiteral("12 ottelu(a) luettu ===  7 /  2 /  3 /  1 === voitot/tasapelit/häviöt/jatk.voitot"));
    QCOMPARE(ottelut::yhteenvetoteksti(QStringLiteral("Valmis."), ottelut::Yhteenveto{}),
             QStringLiteral("Valmis ===  0 /  0 /  0 /  0 === voitot/tasapelit/häviöt/jatk.voitot"));
    QCOMPARE(ottelut::yhteenvetoteksti(QString(), ottelut::Yhteenveto{}),
             QStringLiteral(" ===  0 /  0 /  0 /  0 === voitot/tasapelit/häviöt/jatk.voitot"));
}

void TestOttelunLukija::finalScoreGoals_data()
{
    QTest::addColumn<QString>("tulos");
    QTest::addColumn<int>("koti");
    QTest::addColumn<int>("vieras");
    QTest::newRow("3 - 2") << QStringLiteral("3 - 2") << 3 << 2;
    QTest::newRow("10 - 12") << QStringLiteral("10 - 12") << 10 << 12;
    // A result with no digits on either side gives 0 and 0, not an error.
    QTest::newRow("missing match") << QStringLiteral(" - ") << 0 << 0;
}

void TestOttelunLukija::finalScoreGoals()
{
    QFETCH(QString, tulos);
    const auto m = ottelut::maalit(tulos);
    QTEST(m.first, "koti");
    QTEST(m.second, "vieras");
}

void TestOttelunLukija::newestFirstWithTiesByEntry()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B"));
    // Two matches share day 5. The expected order puts uusi2 before uusi1 because it was inserted
    // later, so the tie is decided by Peli_Id descending. Swapping home and away does not matter,
    // because no team is filtered.
    const qint32 vanha = otteluttesti::ottelu(env, l, a, l, b, 1, 0, otteluttesti::paiva(1));
    const qint32 uusi1 = otteluttesti::ottelu(env, l, a, l, b, 2, 0, otteluttesti::paiva(5));
    const qint32 keski = otteluttesti::ottelu(env, l, b, l, a, 3, 0, otteluttesti::paiva(3));
    const qint32 uusi2 = otteluttesti::ottelu(env, l, b, l, a, 4, 0, otteluttesti::paiva(5));
    QCOMPARE(idt(env, ottelut::otteluKysely(ehdot(l, l, 0, 0, 0))), (QList<qint32>{uusi2, uusi1, keski, vanha}));
    QCOMPARE(idt(env, ottelut::otteluKysely(ehdot(l, l, 0, 0, 0, 2))), (QList<qint32>{uusi2, uusi1}));
    // The count ignores the lkm of 2 and returns all four matches.
    QCOMPARE(ottelut::laskeOttelut(env.db(), ehdot(l, l, 0, 0, 0, 2)), qint16(4));
}

// (leagues and H against A) or (A against H): the reverse pairing is taken from any leagues.
void TestOttelunLukija::mutualBothTeamsTakesReverseFromAnyLeague()
{
    fixture::Environment env;
    const qint16 l1 = env.addLeague(QStringLiteral("Liiga")), l2 = env.addLeague(QStringLiteral("Cup"));
    const qint16 a = env.addTeam(l1, QStringLiteral("A")), b = env.addTeam(l1, QStringLiteral("B"));
    const qint32 koti = otteluttesti::ottelu(env, l1, a, l1, b, 1, 0, otteluttesti::paiva(1));
    const qint32 toisessa = otteluttesti::ottelu(env, l2, b, l2, a, 1, 0, otteluttesti::paiva(2));
    // A at home to B in the cup is left out: the first pairing must match the filter's leagues,
    // and this one is not the reverse pairing.
    otteluttesti::ottelu(env, l2, a, l2, b, 1, 0, otteluttesti::paiva(3));
    // toisessa, on day 2, is newer than koti, on day 1, so it comes first.
    QCOMPARE(idt(env, ottelut::otteluKysely(ehdot(l1, l1, a, b, 1))), (QList<qint32>{toisessa, koti}));
    QCOMPARE(ottelut::laskeOttelut(env.db(), ehdot(l1, l1, a, b, 1)), qint16(2));
}

void TestOttelunLukija::teamFiltersSelect_data()
{
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("molemmat");
    QTest::addColumn<QString>("valitut"); // by the labels of the matches below
    // Matches: ab = A at home to B, ba, ac, ca, bc.
    QTest::newRow("all") << 0 << 0 << 1 << QStringLiteral("bc ca ac ba ab");
    QTest::newRow("A at home") << 1 << 0 << 0 << QStringLiteral("ac ab");
    QTest::newRow("A both sides (home picker)") << 1 << 0 << 1 << QStringLiteral("ca ac ba ab");
    QTest::newRow("A away") << 0 << 1 << 0 << QStringLiteral("ca ba");
    QTest::newRow("A both sides (away picker)") << 0 << 1 << 1 << QStringLiteral("ca ac ba ab");
    QTest::newRow("A against B") << 1 << 2 << 0 << QStringLiteral("ab");
    QTest::newRow("A and B both ways") << 1 << 2 << 1 << QStringLiteral("ba ab");
}

void TestOttelunLukija::teamFiltersSelect()
{
    QFETCH(int, H);
    QFETCH(int, A);
    QFETCH(int, molemmat);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 t[3] = {env.addTeam(l, QStringLiteral("A")), env.addTeam(l, QStringLiteral("B")),
                         env.addTeam(l, QStringLiteral("C"))};
    QMap<qint32, QString> nimi;
    const char* parit[5] = {"ab", "ba", "ac", "ca", "bc"};
    for (int i = 0; i < 5; ++i)
        nimi[otteluttesti::ottelu(env, l, t[parit[i][0] - 'a'], l, t[parit[i][1] - 'a'], 1, 0,
                                  otteluttesti::paiva(i))] = QLatin1String(parit[i]);
    // H and A in the data are 1-based positions in t, and 0 leaves that side unfiltered.
    const qint16 h = H ? t[H - 1] : 0, a = A ? t[A - 1] : 0;
    QStringList valitut;
    for (qint32 id : idt(env, ottelut::otteluKysely(ehdot(l, l, h, a, molemmat))))
        valitut << nimi[id];
    QTEST(valitut.join(QLatin1Char(' ')), "valitut");
}

void TestOttelunLukija::rowsCarryNamesOfTheFilterLeagues()
{
    fixture::Environment env;
    const qint16 l1 = env.addLeague(QStringLiteral("Liiga")), l2 = env.addLeague(QStringLiteral("Cup"));
    const qint16 a = env.addTeam(l1, QStringLiteral("Ässät")), b = env.addTeam(l1, QStringLiteral("Blues"));
    const qint16 c = env.addTeam(l2, QStringLiteral("Cupjoukkue"));
    const qint32 p1 = otteluttesti::ottelu(env, l1, a, l1, b, 3, 2, otteluttesti::paiva(1));
    const qint32 p2 = otteluttesti::ottelu(env, l2, c, l2, a, 1, 4, otteluttesti::paiva(2), true);
    QStringList rivit;
    ottelut::kayOttelut(env.db(), ehdot(l1, l1, a, 0, 1), [&](const ottelut::Taulurivi& r) {
        rivit << QStringLiteral("%1|%2|%3|%4").arg(r.peliId).arg(r.koti, r.vieras, r.tulosteksti);
        return true;
    });
    // The period scores were never set, so each shows as x-x. The cup match p2 is outside leagues
    // l1, so A's both-sides filter does not reach it.
    QCOMPARE(rivit, QStringList{QStringLiteral("%1|Ässät|Blues|  3 - 2  ( x-x,x-x,x-x )").arg(p1)});
    rivit.clear();
    // Both teams with the box ticked: the reverse match of the cup shows with the filter's
    // leagues' names, so the cup team's name is empty.
    ottelut::kayOttelut(env.db(), ehdot(l1, l1, a, c, 1), [&](const ottelut::Taulurivi& r) {
        rivit << QStringLiteral("%1|%2|%3|%4").arg(r.peliId).arg(r.koti, r.vieras, r.tulosteksti);
        return true;
    });
    // A practice match ends with " harj." after the period scores.
    QCOMPARE(rivit, QStringList{QStringLiteral("%1||Ässät|  1 - 4  ( x-x,x-x,x-x ) harj.").arg(p2)});
}

void TestOttelunLukija::rowsStopWhenAsked()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B"));
    for (int i = 0; i < 5; ++i)
        otteluttesti::ottelu(env, l, a, l, b, i, 0, otteluttesti::paiva(i));
    int n = 0;
    // The callback returns false on its second call, so the walk stops after two of the five rows
    // and never reaches the rest.
    ottelut::kayOttelut(env.db(), ehdot(l, l, 0, 0, 0), [&](const ottelut::Taulurivi&) { return ++n < 2; });
    QCOMPARE(n, 2);
}

void TestOttelunLukija::listModeLines_data()
{
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<int>("asetus");
    QTest::addColumn<int>("rivit");
    QTest::newRow("10 with 4") << 10 << 4 << 4;
    QTest::newRow("3 with 4") << 3 << 4 << 3;
    QTest::newRow("setting 0") << 3 << 0 << 0;
}

void TestOttelunLukija::listModeLines()
{
    QFETCH(int, otteluita);
    QFETCH(int, asetus);
    QFETCH(int, rivit);
    fixture::Environment env;
    // The line count setting sits in env.bas, and the reader is given it alongside the filter.
    env.bas.giLuetutottelutlkm = qint16(asetus);
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("Kärpät")), b = env.addTeam(l, QStringLiteral("HPK"));
    QList<qint32> ids;
    for (int i = 0; i < otteluita; ++i)
        ids.prepend(otteluttesti::ottelu(env, l, a, l, b, i, 1, otteluttesti::paiva(i)));
    // Jatkoaika -1 on the newest match is what turns its line into " ja."; the other lines have no
    // mark.
    env.db().execute(QStringLiteral("UPDATE Ottelut SET Jatkoaika = -1 WHERE Peli_Id = ?"), {ids.first()});
    matches::lueViimeisetOttelut(env.db(), ehdot(l, l, a, 0, 1, qint16(asetus)), env.bas.giLuetutottelutlkm,
                                 {env.bas.gsViimeisetOttelut, env.bas.glViimeisetPeliId});
    // Both lists end with one extra entry, an empty string and the id 0. This holds even when the
    // setting is 0 and no lines are written.
    QCOMPARE(env.bas.gsViimeisetOttelut.size(), rivit + 1);
    QCOMPARE(env.bas.glViimeisetPeliId.size(), rivit + 1);
    QCOMPARE(env.bas.gsViimeisetOttelut.last(), QString());
    QCOMPARE(env.bas.glViimeisetPeliId.last(), 0);
    for (int i = 0; i < rivit; ++i) {
        // Match i has i home goals and the lines run newest first, so line i shows otteluita - 1 -
        // i goals.
        const int H = otteluita - 1 - i;
        QCOMPARE(env.bas.gsViimeisetOttelut[i],
                 QStringLiteral("Kärpät - HPK  %1-1%2").arg(H).arg(i == 0 ? " ja." : ""));
        QCOMPARE(env.bas.glViimeisetPeliId[i], ids[i]);
    }
}

void TestOttelunLukija::latestMatchesStopAtTheirLimit_data()
{
    QTest::addColumn<int>("otteluita"); // match n has n home goals, the newer the higher n
    QTest::addColumn<int>("kyselynRaja"); // the query's own limit, 0 = none
    QTest::addColumn<int>("riveja");
    QTest::addColumn<QStringList>("rivit");
    QTest::addColumn<QList<int>>("ottelut"); // the match n of each line, 0 after the last
    const auto r = [](int h) { return QStringLiteral("A - B  %1-0").arg(h); };
    // The query's limit above the lines' or none at all, so that only the reader's own limit stops it.
    QTest::newRow("one below the limit") << 3 << 0 << 4 << QStringList{r(3), r(2), r(1), QString()}
                                         << QList<int>{3, 2, 1, 0};
    QTest::newRow("at the limit") << 4 << 0 << 4 << QStringList{r(4), r(3), r(2), r(1), QString()}
                                  << QList<int>{4, 3, 2, 1, 0};
    QTest::newRow("one above the limit") << 5 << 0 << 4 << QStringList{r(5), r(4), r(3), r(2), QString()}
                                         << QList<int>{5, 4, 3, 2, 0};
    QTest::newRow("query takes one more")
        << 5 << 5 << 4 << QStringList{r(5), r(4), r(3), r(2), QString()} << QList<int>{5, 4, 3, 2, 0};
    QTest::newRow("one line") << 3 << 0 << 1 << QStringList{r(3), QString()} << QList<int>{3, 0};
}

void TestOttelunLukija::latestMatchesStopAtTheirLimit()
{
    QFETCH(int, otteluita);
    QFETCH(int, kyselynRaja);
    QFETCH(int, riveja);
    QFETCH(QList<int>, ottelut);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B"));
    // peli[0] is 0, so match n sits at index n, and the data's trailing 0 maps to the terminating
    // id 0.
    QVector<qint32> peli{0};
    for (int n = 1; n <= otteluita; ++n)
        peli << otteluttesti::ottelu(env, l, a, l, b, n, 0, otteluttesti::paiva(n));
    QVector<qint32> idt;
    for (int n : ottelut)
        idt << peli[n];
    const auto v = ottelut::viimeisetOttelut(env.db(), ehdot(l, l, a, 0, 1, qint16(kyselynRaja)), riveja);
    QTEST(v.rivit, "rivit");
    QCOMPARE(v.idt, idt);
    // tyhja stays false in every row, because each row has at least one matching match.
    QCOMPARE(v.tyhja, false);
}

void TestOttelunLukija::listModeWithoutMatches()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A"));
    // Old contents are left in the lists to show what a read with no matches does to them.
    env.bas.gsViimeisetOttelut = QStringList{QStringLiteral("vanha"), QStringLiteral("rivi"), QString()};
    env.bas.glViimeisetPeliId = QVector<qint32>{5, 6, 0};
    matches::lueViimeisetOttelut(env.db(), ehdot(l, l, a, 0, 1, 4), env.bas.giLuetutottelutlkm,
                                 {env.bas.gsViimeisetOttelut, env.bas.glViimeisetPeliId});
    // The text list is replaced by two empty entries, while the id list keeps its old values.
    QCOMPARE(env.bas.gsViimeisetOttelut, (QStringList{QString(), QString()}));
    QCOMPARE(env.bas.glViimeisetPeliId, (QVector<qint32>{5, 6, 0}));
}

void TestOttelunLukija::listModeLeavesPracticeOut()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B"));
    const qint32 p = otteluttesti::ottelu(env, l, a, l, b, 1, 0, otteluttesti::paiva(1));
    // The practice match is newer and has more goals, but list mode's Harjoitusottelu = 0 keeps it
    // off the list.
    otteluttesti::ottelu(env, l, a, l, b, 5, 0, otteluttesti::paiva(2), true);
    matches::lueViimeisetOttelut(env.db(), ehdot(l, l, a, 0, 0, 4), env.bas.giLuetutottelutlkm,
                                 {env.bas.gsViimeisetOttelut, env.bas.glViimeisetPeliId});
    QCOMPARE(env.bas.gsViimeisetOttelut, (QStringList{QStringLiteral("A - B  1-0"), QString()}));
    QCOMPARE(env.bas.glViimeisetPeliId, (QVector<qint32>{p, 0}));
}

void TestOttelunLukija::reportModeCountsAll()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B"));
    // 57 matches, one of them practice (i == 3). The report count includes it because report mode
    // is not list mode.
    for (int i = 0; i < 57; ++i)
        otteluttesti::ottelu(env, l, a, l, b, i % 5, 2, otteluttesti::paiva(i), i == 3);
    const auto k = ottelut::raporttikysely(env.db(), ehdot(l, l, 0, 0, 0, 30));
    QCOMPARE(k.lkm, qint16(57));
    QVERIFY(k.sql.startsWith(QStringLiteral("SELECT * FROM Ottelut WHERE ")));
    QVERIFY(k.sql.endsWith(QStringLiteral(" LIMIT 30")));
    // The count covers all 57, while the report's SQL keeps the LIMIT and returns only 30 rows.
    QCOMPARE(idt(env, k.sql).size(), 30);
}

// A league can hold more matches than a 16-bit count: the count and the report's count are whole.
void TestOttelunLukija::countsPastA16BitCount()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B"));
    // 32770 is just past 32767, the largest qint16, so a count narrowed to 16 bits could not hold
    // it.
    fixture::insertStoredMatches(env.db(), 32770, l, a, l, b, otteluttesti::paiva(0));
    QCOMPARE(ottelut::laskeOttelut(env.db(), ehdot(l, l, 0, 0, 0)), 32770);
    QCOMPARE(ottelut::raporttikysely(env.db(), ehdot(l, l, 0, 0, 0, 30)).lkm, 32770);
}

// Runs the tests under a QCoreApplication with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestOttelunLukija)
#include "tst_ottelun_lukija.moc"
