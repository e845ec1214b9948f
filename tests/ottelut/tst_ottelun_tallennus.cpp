#include "support/Fixture.h"
#include "support/StatsRows.h"

#include "ottelut/OttelunTallennus.h"

#include <QTest>

#include <optional>

using ottelut::OttelunTiedot;
using ottelut::SaveOutcome;
using ottelut::TallennaOttelu;

// Registers SaveOutcome with Qt's meta-type system so a value of it can be held in a QVariant.
Q_DECLARE_METATYPE(ottelut::SaveOutcome)

namespace {

// Five different values, so that a point taken from the wrong setting shows.
const Pisteet kPisteet{7, 3, 1, 5, 2};

// Reads the eight flag columns of every Ottelut row and joins their text with spaces. Each test
// saves one match, so the result is one line, such as "-1 0 0 0 -1 0 0 0" for a home win, with
// true stored as -1 and false as 0.
QString storedFlags(db::Connection& c)
{
    const auto rs = c.query(QStringLiteral(
        "SELECT Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa, Harjoitusottelu "
        "FROM Ottelut"));
    QStringList out;
    for (const auto& row : rs.rows)
        for (const auto& v : row)
            out << v.toString();
    return out.join(QLatin1Char(' '));
}

// Works like storedFlags for any comma-separated column list. Values are joined with '|' so empty
// text and a lone space stay visible, and a SQL NULL shows as NULL rather than as empty text.
QString columnsOf(db::Connection& c, const QString& columns)
{
    // The list is pasted into the statement text, so it must be plain column names; only fixed
    // strings from this file are passed in.
    const auto rs = c.query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Ottelut"));
    QStringList out;
    for (const auto& row : rs.rows)
        for (const auto& v : row)
            out << (v.isNull() ? QStringLiteral("NULL") : v.toString());
    return out.join(QLatin1Char('|'));
}

} // namespace

// Each slot with a _data twin runs once per row added there, and QFETCH reads that row's values by
// column name.
class TestOttelunTallennus : public QObject {
    Q_OBJECT
private slots:
    void outcomeClasses_data();
    void outcomeClasses();
    void storedColumns_data();
    void storedColumns();
    void eachSideUsesItsOwnLeague();
    void sameTeamOnBothSides_data();
    void sameTeamOnBothSides();
    void pointsInForceAtEachSave();
    void identifierZeroRefused_data();
    void identifierZeroRefused();
    void missingStatisticsRowRollsBack_data();
    void missingStatisticsRowRollsBack();
    void insideCallersUnitGoesWithIt();
    void storedMatchSurvivesPowerCut();
};

// Lists every way a match can end, saved with kPisteet {7, 3, 1, 5, 2}. A regulation win gives the
// winner 7 and the loser 1, a draw gives 3 each, and a decision after regulation gives 5 to the
// winner and 2 to the loser.
void TestOttelunTallennus::outcomeClasses_data()
{
    // H and A are the home and away goals.
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("A");
    // The three pad buttons (home overtime win, away overtime win, shootout) and the two check
    // boxes are copied onto OttelunTiedot in outcomeClasses.
    QTest::addColumn<bool>("pbKotiJatkovoitto");
    QTest::addColumn<bool>("pbVierasJatkovoitto");
    QTest::addColumn<bool>("pbRankkarikisa");
    QTest::addColumn<bool>("chkJatkoaikavoitto");
    QTest::addColumn<bool>("chkRangaistuslaukauskilpailu");
    QTest::addColumn<bool>("harjoitusottelu");
    // Kotivoitto Vierasvoitto Tasapeli Kotihavio Vierashavio Jatkoaika Rankkarikisa Harjoitusottelu
    QTest::addColumn<QString>("flags");
    // Ottelut Pisteet Voitot Tasapelit Haviot Maalit Paastot Nollapelit Jatkoaikavoitot Jatkoaikahaviot,
    // then the home twins, then the away twins
    QTest::addColumn<QString>("homeRow");
    // Each row text has three groups of ten. The first is the team's total; the second repeats it
    // for a team that played at home and the third for one that played away, while the other group
    // stays zero.
    QTest::addColumn<QString>("awayRow");
    // For 4-2 at home, the home total is 1 match, 7 points, 1 win, 4 goals for and 2 against. The
    // away side gets 1 point and a loss, with 2 goals for and 4 against.
    QTest::newRow("home regulation win")
        << 4 << 2 << false << false << false << false << false << false << QStringLiteral("-1 0 0 0 -1 0 0 0")
        << QStringLiteral("1 7 1 0 0 4 2 0 0 0 | 1 7 1 0 0 4 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 1 0 0 1 2 4 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 1 0 0 1 2 4 0 0 0");
    QTest::newRow("away regulation win")
        << 1 << 3 << false << false << false << false << false << false << QStringLiteral("0 -1 0 -1 0 0 0 0")
        << QStringLiteral("1 1 0 0 1 1 3 0 0 0 | 1 1 0 0 1 1 3 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 7 1 0 0 3 1 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 7 1 0 0 3 1 0 0 0");
    // An overtime win is not counted as a win. The winner's row gets Tasapelit 1, Jatkoaikavoitot
    // 1 and 5 points, the loser's gets Tasapelit 1, Jatkoaikahaviot 1 and 2 points, and the
    // Jatkoaika flag is set.
    QTest::newRow("home overtime win from the pad")
        << 3 << 2 << true << false << false << false << false << false << QStringLiteral("-1 0 0 0 -1 -1 0 0")
        << QStringLiteral("1 5 0 1 0 3 2 0 1 0 | 1 5 0 1 0 3 2 0 1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 2 0 1 0 2 3 0 0 1 | 0 0 0 0 0 0 0 0 0 0 | 1 2 0 1 0 2 3 0 0 1");
    QTest::newRow("away overtime win from the pad")
        << 2 << 3 << false << true << false << false << false << false << QStringLiteral("0 -1 0 -1 0 -1 0 0")
        << QStringLiteral("1 2 0 1 0 2 3 0 0 1 | 1 2 0 1 0 2 3 0 0 1 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 5 0 1 0 3 2 0 1 0 | 0 0 0 0 0 0 0 0 0 0 | 1 5 0 1 0 3 2 0 1 0");
    // With the check box the winner comes from the goals, 4-3 here, and the result has the same
    // flags and counts as the home pad button.
    QTest::newRow("overtime win by the check box")
        << 4 << 3 << false << false << false << true << false << false << QStringLiteral("-1 0 0 0 -1 -1 0 0")
        << QStringLiteral("1 5 0 1 0 4 3 0 1 0 | 1 5 0 1 0 4 3 0 1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 2 0 1 0 3 4 0 0 1 | 0 0 0 0 0 0 0 0 0 0 | 1 2 0 1 0 3 4 0 0 1");
    // Both the home overtime button and the shootout button are set. Only Rankkarikisa is stored
    // and Jatkoaika stays 0, while the points are the same 5 and 2 as for overtime.
    QTest::newRow("home shootout win overrides overtime")
        << 3 << 2 << true << false << true << false << false << false << QStringLiteral("-1 0 0 0 -1 0 -1 0")
        << QStringLiteral("1 5 0 1 0 3 2 0 1 0 | 1 5 0 1 0 3 2 0 1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 2 0 1 0 2 3 0 0 1 | 0 0 0 0 0 0 0 0 0 0 | 1 2 0 1 0 2 3 0 0 1");
    // At 2-3 the shootout check box makes the away side the winner and stores Vierasvoitto,
    // Kotihavio and Rankkarikisa.
    QTest::newRow("away shootout win by the check box")
        << 2 << 3 << false << false << false << false << true << false << QStringLiteral("0 -1 0 -1 0 0 -1 0")
        << QStringLiteral("1 2 0 1 0 2 3 0 0 1 | 1 2 0 1 0 2 3 0 0 1 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 5 0 1 0 3 2 0 1 0 | 0 0 0 0 0 0 0 0 0 0 | 1 5 0 1 0 3 2 0 1 0");
    QTest::newRow("draw") << 2 << 2 << false << false << false << false << false << false
                          << QStringLiteral("0 0 -1 0 0 0 0 0")
                          << QStringLiteral("1 3 0 1 0 2 2 0 0 0 | 1 3 0 1 0 2 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
                          << QStringLiteral("1 3 0 1 0 2 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 3 0 1 0 2 2 0 0 0");
    // Nollapelit counts a match in which the opponent scored nothing, so in a 0-0 draw both sides
    // get one.
    QTest::newRow("goalless draw") << 0 << 0 << false << false << false << false << false << false
                                   << QStringLiteral("0 0 -1 0 0 0 0 0")
                                   << QStringLiteral("1 3 0 1 0 0 0 1 0 0 | 1 3 0 1 0 0 0 1 0 0 | 0 0 0 0 0 0 0 0 0 0")
                                   << QStringLiteral("1 3 0 1 0 0 0 1 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 3 0 1 0 0 0 1 0 0");
    QTest::newRow("home shut-out") << 2 << 0 << false << false << false << false << false << false
                                   << QStringLiteral("-1 0 0 0 -1 0 0 0")
                                   << QStringLiteral("1 7 1 0 0 2 0 1 0 0 | 1 7 1 0 0 2 0 1 0 0 | 0 0 0 0 0 0 0 0 0 0")
                                   << QStringLiteral("1 1 0 0 1 0 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 1 0 0 1 0 2 0 0 0");
    QTest::newRow("away shut-out") << 0 << 3 << false << false << false << false << false << false
                                   << QStringLiteral("0 -1 0 -1 0 0 0 0")
                                   << QStringLiteral("1 1 0 0 1 0 3 0 0 0 | 1 1 0 0 1 0 3 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
                                   << QStringLiteral("1 7 1 0 0 3 0 1 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 7 1 0 0 3 0 1 0 0");
    // Shut-outs count after regulation too: 1-0 in overtime gives the home side Nollapelit 1
    // alongside its overtime win.
    QTest::newRow("1-0 overtime win is a shut-out")
        << 1 << 0 << true << false << false << false << false << false << QStringLiteral("-1 0 0 0 -1 -1 0 0")
        << QStringLiteral("1 5 0 1 0 1 0 1 1 0 | 1 5 0 1 0 1 0 1 1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 2 0 1 0 0 1 0 0 1 | 0 0 0 0 0 0 0 0 0 0 | 1 2 0 1 0 0 1 0 0 1");
    QTest::newRow("0-1 shootout win is a shut-out")
        << 0 << 1 << false << false << true << false << false << false << QStringLiteral("0 -1 0 -1 0 0 -1 0")
        << QStringLiteral("1 2 0 1 0 0 1 0 0 1 | 1 2 0 1 0 0 1 0 0 1 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 5 0 1 0 1 0 1 1 0 | 0 0 0 0 0 0 0 0 0 0 | 1 5 0 1 0 1 0 1 1 0");
    // Equal goals make a draw whatever was pressed. The Jatkoaika flag is still stored, but both
    // rows get the plain draw points, 3, and no overtime counts.
    QTest::newRow("draw marked as overtime counts as a draw")
        << 2 << 2 << true << false << false << false << false << false << QStringLiteral("0 0 -1 0 0 -1 0 0")
        << QStringLiteral("1 3 0 1 0 2 2 0 0 0 | 1 3 0 1 0 2 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 3 0 1 0 2 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 3 0 1 0 2 2 0 0 0");
    QTest::newRow("draw marked as shootout counts as a draw")
        << 1 << 1 << false << false << false << false << true << false << QStringLiteral("0 0 -1 0 0 0 -1 0")
        << QStringLiteral("1 3 0 1 0 1 1 0 0 0 | 1 3 0 1 0 1 1 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("1 3 0 1 0 1 1 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 3 0 1 0 1 1 0 0 0");
    // A practice match stores its flags, Harjoitusottelu -1 included, and touches no statistics
    // row.
    QTest::newRow("practice match") << 5 << 1 << false << false << false << false << false << true
                                    << QStringLiteral("-1 0 0 0 -1 0 0 -1")
                                    << QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
                                    << QStringLiteral(
                                           "0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0");
    // The away overtime button is pressed while the home side leads 2-1. The winner still follows
    // the goals, so Kotivoitto and Vierashavio are stored together with Jatkoaika, and no
    // statistics change because it is a practice match.
    QTest::newRow("practice match decided in overtime")
        << 2 << 1 << false << true << false << false << false << true << QStringLiteral("-1 0 0 0 -1 -1 0 -1")
        << QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0");
}

// Saves one match between two of the league's three teams. The third team's row must stay all
// zero, so the save may write only to the two rows it names.
void TestOttelunTallennus::outcomeClasses()
{
    QFETCH(int, H);
    QFETCH(int, A);
    QFETCH(bool, pbKotiJatkovoitto);
    QFETCH(bool, pbVierasJatkovoitto);
    QFETCH(bool, pbRankkarikisa);
    QFETCH(bool, chkJatkoaikavoitto);
    QFETCH(bool, chkRangaistuslaukauskilpailu);
    QFETCH(bool, harjoitusottelu);
    QFETCH(QString, flags);
    QFETCH(QString, homeRow);
    QFETCH(QString, awayRow);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("Ässät"));
    const qint16 sivullinen = env.addTeam(l, QStringLiteral("Ilves"));
    // The pad and check-box fields are set from the data row right after entry, so each case
    // differs from the others only in those fields and the score.
    OttelunTiedot t = statsrows::entry(l, koti, vieras, qint16(H), qint16(A));
    t.pbKotiJatkovoitto = pbKotiJatkovoitto;
    t.pbVierasJatkovoitto = pbVierasJatkovoitto;
    t.pbRankkarikisa = pbRankkarikisa;
    t.jatkoaikaRasti = chkJatkoaikavoitto;
    t.rankkariRasti = chkRangaistuslaukauskilpailu;
    t.harjoitusottelu = harjoitusottelu;

    const auto r = TallennaOttelu(env.db(), t, kPisteet);

    QCOMPARE(r.outcome, SaveOutcome::Written);
    // A written match carries an empty description.
    QCOMPARE(r.description, QString());
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut")), 1);
    // Here env.count runs a single-value query: it reads the one stored Peli_Id to compare with
    // the id the result reports.
    QCOMPARE(env.count(QStringLiteral("SELECT Peli_Id FROM Ottelut")), qint64(r.peliId));
    QCOMPARE(storedFlags(env.db()), flags);
    QCOMPARE(statsrows::rowText(env.db(), l, koti), homeRow);
    QCOMPARE(statsrows::rowText(env.db(), l, vieras), awayRow);
    QCOMPARE(statsrows::rowText(env.db(), l, sivullinen),
             QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
    // The save must close every unit it opens; with no caller's unit, the depth returns to zero.
    QCOMPARE(env.db().unitDepth(), 0);
}

// In each list, index 0 is the final score, 1 to 3 are the periods, and 4 is the value stored in
// the Rankkari column. A -1 marks a value that was not recorded and is stored as -1.
void TestOttelunTallennus::storedColumns_data()
{
    QTest::addColumn<QList<int>>("koti"); // giKotiTulos 0..4
    QTest::addColumn<QList<int>>("vieras"); // giVierasTulos 0..4
    QTest::addColumn<bool>("pbKotiJatkovoitto");
    QTest::addColumn<bool>("pbRankkarikisa");
    QTest::addColumn<QDateTime>("dtAika");
    QTest::addColumn<QString>("txtKommentti");
    QTest::addColumn<QString>("stored");
    // Milliseconds are dropped on storing: 19:04:59.870 is written as 19:04:59, in the yyyy-MM-dd
    // hh:mm:ss form.
    const QDateTime ilta(QDate(2026, 2, 3), QTime(19, 4, 59, 870));
    // An empty comment is stored as "-".
    QTest::newRow("final score only") << QList<int>{3, -1, -1, -1, -1} << QList<int>{1, -1, -1, -1, -1} << false
                                      << false << ilta << QString()
                                      << QStringLiteral("3|1|-1|-1|-1|-1|-1|-1|-1|-1|2026-02-03 19:04:59|-");
    // Periods 1+0+1 plus the 1 at index 4 make the home side's 3. Index 4 goes to RankkariKoti
    // even though this match went to overtime, not to a shootout.
    QTest::newRow("periods and an overtime from the pad")
        << QList<int>{3, 1, 0, 1, 1} << QList<int>{2, 0, 1, 1, 0} << true << false << ilta
        << QStringLiteral("Jatkoaika ratkaisi.")
        << QStringLiteral("3|2|1|0|1|0|1|1|1|0|2026-02-03 19:04:59|Jatkoaika ratkaisi.");
    QTest::newRow("shootout goals typed")
        << QList<int>{2, 1, 0, 0, 4} << QList<int>{1, 0, 0, 1, 3} << false << true << ilta << QStringLiteral("rl.")
        << QStringLiteral("2|1|1|0|0|0|0|1|4|3|2026-02-03 19:04:59|rl.");
    // Quotes and SQL punctuation in the comment come back unchanged.
    QTest::newRow("imported date carries no time of day")
        << QList<int>{0, -1, -1, -1, -1} << QList<int>{0, -1, -1, -1, -1} << false << false
        << QDateTime(QDate(2025, 12, 31), QTime(0, 0)) << QStringLiteral("Tuotu 'lainausmerkein' -- ; DROP")
        << QStringLiteral("0|0|-1|-1|-1|-1|-1|-1|-1|-1|2025-12-31 00:00:00|Tuotu 'lainausmerkein' -- ; DROP");
    // Month, day and time parts below ten are padded to two digits, and a year before 1900 is
    // written as it is.
    QTest::newRow("one-digit fields written with their zeros")
        << QList<int>{2, -1, -1, -1, -1} << QList<int>{2, -1, -1, -1, -1} << false << false
        << QDateTime(QDate(1809, 3, 7), QTime(5, 6, 8)) << QString()
        << QStringLiteral("2|2|-1|-1|-1|-1|-1|-1|-1|-1|1809-03-07 05:06:08|-");
    // A comment of one space is not treated as empty; it is kept rather than turned into "-".
    QTest::newRow("blank comment is kept as it is")
        << QList<int>{1, -1, -1, -1, -1} << QList<int>{4, -1, -1, -1, -1} << false << false << ilta
        << QStringLiteral(" ") << QStringLiteral("1|4|-1|-1|-1|-1|-1|-1|-1|-1|2026-02-03 19:04:59| ");
}

// Copies the five-part score lists into giKotiTulos and giVierasTulos, saves, and compares the
// twelve stored columns as one '|'-joined line.
void TestOttelunTallennus::storedColumns()
{
    QFETCH(QList<int>, koti);
    QFETCH(QList<int>, vieras);
    QFETCH(bool, pbKotiJatkovoitto);
    QFETCH(bool, pbRankkarikisa);
    QFETCH(QDateTime, dtAika);
    QFETCH(QString, txtKommentti);
    QFETCH(QString, stored);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Mestis"));
    OttelunTiedot t =
        statsrows::entry(l, env.addTeam(l, QStringLiteral("Jokipojat")), env.addTeam(l, QStringLiteral("KeuPa")), 0, 0);
    // Both arrays take indexes 0 to 4, matching the five entries of each list in the data rows.
    for (int i = 0; i < 5; ++i) {
        t.giKotiTulos[std::size_t(i)] = qint16(koti[i]);
        t.giVierasTulos[std::size_t(i)] = qint16(vieras[i]);
    }
    t.pbKotiJatkovoitto = pbKotiJatkovoitto;
    t.pbRankkarikisa = pbRankkarikisa;
    t.aika = dtAika;
    t.kommentti = txtKommentti;

    QCOMPARE(TallennaOttelu(env.db(), t, kPisteet).outcome, SaveOutcome::Written);

    QCOMPARE(columnsOf(env.db(),
                       QStringLiteral("Kotimaalit, Vierasmaalit, EkaEraKoti, TokaEraKoti, KolmasEraKoti, "
                                      "EkaEraVieras, TokaEraVieras, KolmasEraVieras, RankkariKoti, "
                                      "RankkariVieras, TapahtumaAika, Kommentit")),
             stored);
}

// The home and away teams come from different leagues, and each side's statistics must be written
// under its own league.
void TestOttelunTallennus::eachSideUsesItsOwnLeague()
{
    fixture::Environment env;
    const qint16 liiga = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    const qint16 tappara = env.addTeam(liiga, QStringLiteral("Tappara"));
    const qint16 kettera = env.addTeam(mestis, QStringLiteral("Kettera"));
    // The same team also in the other league: its row there must stay as it is.
    env.db().execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)"),
                     {mestis, tappara});
    OttelunTiedot t = statsrows::entry(liiga, tappara, kettera, 2, 5);
    // miVierasLiiga is changed after entry, so the away side is looked up under Mestis rather than
    // under the league passed to entry.
    t.miVierasLiiga = mestis;

    QCOMPARE(TallennaOttelu(env.db(), t, kPisteet).outcome, SaveOutcome::Written);

    // The expected 1|2|1|2 follows from the fixture numbering new leagues and new teams from 1 in
    // creation order.
    QCOMPARE(columnsOf(env.db(),
                       QStringLiteral("Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id")),
             QStringLiteral("1|2|1|2"));
    // Tappara lost 2-5 at home and gets the 1 loss point under SM-liiga.
    QCOMPARE(statsrows::rowText(env.db(), liiga, tappara),
             QStringLiteral("1 1 0 0 1 2 5 0 0 0 | 1 1 0 0 1 2 5 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
    QCOMPARE(statsrows::rowText(env.db(), mestis, kettera),
             QStringLiteral("1 7 1 0 0 5 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 7 1 0 0 5 2 0 0 0"));
    // Tappara's Mestis row stays all zero, which shows the home side is not looked up by team
    // alone.
    QCOMPARE(statsrows::rowText(env.db(), mestis, tappara),
             QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
}

// When a team plays itself, its single row takes both the home and the away result. For 3-1 the
// total is 2 matches, 7+1 = 8 points, one win and one loss, and 4 goals for and 4 against.
void TestOttelunTallennus::sameTeamOnBothSides_data()
{
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("A");
    QTest::addColumn<bool>("pbKotiJatkovoitto");
    QTest::addColumn<QString>("row");
    QTest::newRow("home win") << 3 << 1 << false
                              << QStringLiteral("2 8 1 0 1 4 4 0 0 0 | 1 7 1 0 0 3 1 0 0 0 | 1 1 0 0 1 1 3 0 0 0");
    // At 0-0 both entries are draws with no goals let in, so Nollapelit becomes 2.
    QTest::newRow("goalless draw") << 0 << 0 << false
                                   << QStringLiteral("2 6 0 2 0 0 0 2 0 0 | 1 3 0 1 0 0 0 1 0 0 | 1 3 0 1 0 0 0 1 0 0");
    // A 2-1 overtime result gives 5+2 = 7 points, Tasapelit 2, one overtime win and one overtime
    // loss.
    QTest::newRow("overtime win") << 2 << 1 << true
                                  << QStringLiteral("2 7 0 2 0 3 3 0 1 1 | 1 5 0 1 0 2 1 0 1 0 | 1 2 0 1 0 1 2 0 0 1");
}

void TestOttelunTallennus::sameTeamOnBothSides()
{
    QFETCH(int, H);
    QFETCH(int, A);
    QFETCH(bool, pbKotiJatkovoitto);
    QFETCH(QString, row);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Harjoitussarja"));
    const qint16 j = env.addTeam(l, QStringLiteral("HIFK"));
    OttelunTiedot t = statsrows::entry(l, j, j, qint16(H), qint16(A));
    t.pbKotiJatkovoitto = pbKotiJatkovoitto;

    QCOMPARE(TallennaOttelu(env.db(), t, kPisteet).outcome, SaveOutcome::Written);

    QCOMPARE(statsrows::rowText(env.db(), l, j), row);
}

// Points are taken from the settings passed at each save. Under the defaults the first 3-1 win
// earns 5 - 3 = 2, and after giVoittopisteet is changed the 2-0 win earns 3; the loser gets 0 the
// first time and -1 the second.
void TestOttelunTallennus::pointsInForceAtEachSave()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("Lukko"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("Pelicans"));

    QCOMPARE(TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 3, 1), env.bas.pisteet()).outcome,
             SaveOutcome::Written);
    env.bas.giVoittopisteet = 3;
    // Loss points may be negative, and the away total ends at -1.
    env.bas.giHaviopisteet = -1;
    QCOMPARE(TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 2, 0), env.bas.pisteet()).outcome,
             SaveOutcome::Written);

    QCOMPARE(statsrows::rowText(env.db(), l, koti),
             QStringLiteral("2 5 2 0 0 5 1 1 0 0 | 2 5 2 0 0 5 1 1 0 0 | 0 0 0 0 0 0 0 0 0 0"));
    QCOMPARE(statsrows::rowText(env.db(), l, vieras),
             QStringLiteral("2 -1 0 0 2 1 5 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 2 -1 0 0 2 1 5 0 0 0"));
}

void TestOttelunTallennus::identifierZeroRefused_data()
{
    QTest::addColumn<int>("which"); // 0 miKotiLiiga, 1 miVierasLiiga, 2 miKotiJoukkue, 3 miVierasJoukkue
    QTest::newRow("home league 0") << 0;
    QTest::newRow("away league 0") << 1;
    QTest::newRow("home team 0") << 2;
    QTest::newRow("away team 0") << 3;
}

// Zeroes one of the four ids and expects a refusal that writes nothing. The extra Tiedot rows
// cover every league-team pair a zeroed id could lead to, so the refusal must come from the zero
// check itself rather than from a missing row.
void TestOttelunTallennus::identifierZeroRefused()
{
    QFETCH(int, which);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    OttelunTiedot t =
        statsrows::entry(l, env.addTeam(l, QStringLiteral("JYP")), env.addTeam(l, QStringLiteral("SaiPa")), 4, 1);
    // A team 0 row would otherwise take the match without complaint.
    env.db().execute(
        QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (0, 0), (?, 0), (0, 1), (0, 2)"), {l});
    // Pointers to the four fields let the single data column choose which id is zeroed.
    std::array<qint16*, 4> ids{{&t.miKotiLiiga, &t.miVierasLiiga, &t.miKotiJoukkue, &t.miVierasJoukkue}};
    *ids[std::size_t(which)] = 0;
    // The dump is taken after the setup inserts, so it holds everything the refused save must
    // leave alone.
    const QStringList before = statsrows::databaseDump(env.db());

    const auto r = TallennaOttelu(env.db(), t, kPisteet);

    QCOMPARE(r.outcome, SaveOutcome::MissingIdentifier);
    QCOMPARE(r.description, QStringLiteral("Ottelun liiga tai joukkue puuttuu, ottelua ei tallennettu."));
    // The result names "Tarvanti" as its source, the same source a thrown DbError carries in
    // missingStatisticsRowRollsBack.
    QCOMPARE(r.source, QStringLiteral("Tarvanti"));
    // A refused save reports peliId 0.
    QCOMPARE(r.peliId, 0);
    QCOMPARE(statsrows::databaseDump(env.db()), before);
}

// The description names the league and team whose row is gone. Ids 1 and 2 are the home and away
// teams in creation order.
void TestOttelunTallennus::missingStatisticsRowRollsBack_data()
{
    QTest::addColumn<bool>("awayMissing");
    QTest::addColumn<QString>("description");
    QTest::newRow("away team's row missing")
        << true << QStringLiteral("Joukkueen tilastoriviä ei löytynyt (liiga 1, joukkue 2).");
    QTest::newRow("home team's row missing")
        << false << QStringLiteral("Joukkueen tilastoriviä ei löytynyt (liiga 1, joukkue 1).");
}

// A first 1-1 save fills both rows, then one side's row is deleted. The next save, 5-2, must throw
// and leave the database exactly as before, with no new Ottelut row and no change to the remaining
// row.
void TestOttelunTallennus::missingStatisticsRowRollsBack()
{
    QFETCH(bool, awayMissing);
    QFETCH(QString, description);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("HPK"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("Sport"));
    QCOMPARE(TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 1, 1), kPisteet).outcome, SaveOutcome::Written);
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {l, awayMissing ? vieras : koti});
    const QStringList before = statsrows::databaseDump(env.db());

    // A database failure is thrown, never given as a result.
    std::optional<db::DbError> virhe;
    try {
        TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 5, 2), kPisteet);
    } catch (const db::DbError& e) {
        virhe = e;
    }

    // The failure has to arrive as an exception; a returned result would leave virhe empty.
    QVERIFY(virhe.has_value());
    QCOMPARE(virhe->description(), description);
    QCOMPARE(virhe->source(), QStringLiteral("Tarvanti"));
    QCOMPARE(statsrows::databaseDump(env.db()), before);
    // The failed save has closed its unit.
    QCOMPARE(env.db().unitDepth(), 0);
    // The connection is left fit for the next save: a practice match needs no statistics row.
    OttelunTiedot harjoitus = statsrows::entry(l, koti, vieras, 5, 2);
    harjoitus.harjoitusottelu = true;
    const auto seuraava = TallennaOttelu(env.db(), harjoitus, kPisteet);
    QCOMPARE(seuraava.outcome, SaveOutcome::Written);
    // The new match gets Peli_Id 2, right after the first match's 1.
    QCOMPARE(seuraava.peliId, 2);
}

// When the caller already holds a unit, the save joins it instead of committing on its own. The
// depth is still 1 afterwards, and rolling back the caller's unit removes the match and its
// statistics.
void TestOttelunTallennus::insideCallersUnitGoesWithIt()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("TPS"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("KalPa"));
    const QStringList before = statsrows::databaseDump(env.db());

    env.db().beginUnit();
    QCOMPARE(TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 2, 1), kPisteet).outcome, SaveOutcome::Written);
    QCOMPARE(env.db().unitDepth(), 1);
    env.db().rollbackUnit();

    QCOMPARE(statsrows::databaseDump(env.db()), before);
}

void TestOttelunTallennus::storedMatchSurvivesPowerCut()
{
    fixture::Environment env;
    // Full sync: a commit waits for the log to reach the disk. The log is the write-ahead one, which
    // needs a single sync per commit.
    QCOMPARE(env.db().query(QStringLiteral("PRAGMA synchronous")).rows.value(0).value(0).toInt(), 2);
    QCOMPARE(env.db().query(QStringLiteral("PRAGMA journal_mode")).rows.value(0).value(0).toString(),
             QStringLiteral("wal"));
}

// The test class is declared in this .cpp, so its moc output is included here.
QTEST_GUILESS_MAIN(TestOttelunTallennus)
#include "tst_ottelun_tallennus.moc"
