/*
 * Tests the pure result helpers in ottelut without a database. The cases cover reading a stored
 * match's flags from one side (omaTulos with a Puolet), finding a team's sides, turning stored
 * values into booleans with lippu, deriving a result from goals alone, adding a result to a table
 * tally (Kertyma) and summing period goals (EraSummat). The local helpers build a TallennettuTulos
 * from flag names, with home team 11 and away team 22. They render results and tallies as
 * space-separated words or numbers, so each case compares a single string.
 */
#include "ottelut/Ottelutulos.h"

#include <QTest>

namespace {

// The flags named in a text such as "Kotivoitto Vierashavio Jatkoaika".
ottelut::TallennettuTulos ottelu(const QString& liput, int kotimaalit, int vierasmaalit)
{
    // SkipEmptyParts makes an empty text give no flags at all.
    const QStringList l = liput.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ottelut::TallennettuTulos m;
    // The fixed team ids 11 and 22 are the ones sidesOfTheTeam looks up.
    m.koti = 11;
    m.vieras = 22;
    m.kotimaalit = kotimaalit;
    m.vierasmaalit = vierasmaalit;
    m.kotivoitto = l.contains(QLatin1String("Kotivoitto"));
    m.vierasvoitto = l.contains(QLatin1String("Vierasvoitto"));
    m.kotihavio = l.contains(QLatin1String("Kotihavio"));
    m.vierashavio = l.contains(QLatin1String("Vierashavio"));
    m.tasapeli = l.contains(QLatin1String("Tasapeli"));
    m.jatkoaika = l.contains(QLatin1String("Jatkoaika"));
    m.rankkarikisa = l.contains(QLatin1String("Rankkarikisa"));
    return m;
}

// What holds of a side's reading, as words in a fixed order.
QString sanat(const ottelut::OmaTulos& t)
{
    // The word jatkolla comes from ratkesiJatkolla, which in the cases below holds whenever
    // jatkoaika or rankkarikisa is set, draws included.
    QStringList s;
    if (t.voitto)
        s << QStringLiteral("voitto");
    if (t.havio)
        s << QStringLiteral("havio");
    if (t.vastustajanVoitto)
        s << QStringLiteral("vastustajanVoitto");
    if (t.tasapeli)
        s << QStringLiteral("tasapeli");
    if (t.jatkoaika)
        s << QStringLiteral("jatkoaika");
    if (t.rankkarikisa)
        s << QStringLiteral("rankkarikisa");
    if (t.ratkesiJatkolla())
        s << QStringLiteral("jatkolla");
    return s.join(QLatin1Char(' '));
}

// "koti" and "vieras" give one side each, "molemmat" gives both, and any other name gives neither.
ottelut::Puolet puolet(const QString& nimi)
{
    if (nimi == QLatin1String("koti"))
        return ottelut::Puolet::kotona(true);
    if (nimi == QLatin1String("vieras"))
        return ottelut::Puolet::kotona(false);
    if (nimi == QLatin1String("molemmat"))
        return {true, true};
    return {};
}

// Prints the eight tally fields in the order named in the comment on tallyOfATableRow_data.
QString kertyma(const ottelut::Kertyma& k)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(k.ottelut)
        .arg(k.voitot)
        .arg(k.tasapelit)
        .arg(k.haviot)
        .arg(k.jatkoaikavoitot)
        .arg(k.maalit)
        .arg(k.paastot)
        .arg(k.pisteet);
}

} // namespace

class TestOttelutulos : public QObject {
    Q_OBJECT
private slots:
    void everyOutcomeFromBothSides_data();
    void everyOutcomeFromBothSides();
    void sidesOfTheTeam_data();
    void sidesOfTheTeam();
    void storedBooleans_data();
    void storedBooleans();
    void fromTheGoalsAlone_data();
    void fromTheGoalsAlone();
    void tallyOfATableRow_data();
    void tallyOfATableRow();
    void periodSums_data();
    void periodSums();
};

// From the away side the flags swap meaning: Vierashavio reads as havio and Kotivoitto as
// vastustajanVoitto, and omat and vastustajan become the away and home goals.
void TestOttelutulos::everyOutcomeFromBothSides_data()
{
    QTest::addColumn<QString>("liput");
    QTest::addColumn<int>("kotimaalit");
    QTest::addColumn<int>("vierasmaalit");
    QTest::addColumn<QString>("puoli");
    QTest::addColumn<QString>("odotettu");
    QTest::addColumn<int>("omat");
    QTest::addColumn<int>("vastustajan");
    // Holds one outcome with its stored flags, its goals and the expected words from each side;
    // each case yields two data rows.
    struct Tapaus {
        const char* nimi;
        const char* liput;
        int koti, vieras;
        const char* kotona;
        const char* vieraissa;
    };
    // The flags as the match save writes them for each outcome, read from the home side and from
    // the away side.
    const Tapaus tapaukset[] = {
        {"home win in regulation", "Kotivoitto Vierashavio", 4, 1, "voitto", "havio vastustajanVoitto"},
        {"home win in overtime", "Kotivoitto Vierashavio Jatkoaika", 3, 2, "voitto jatkoaika jatkolla",
         "havio vastustajanVoitto jatkoaika jatkolla"},
        {"home win by shootout", "Kotivoitto Vierashavio Rankkarikisa", 3, 2, "voitto rankkarikisa jatkolla",
         "havio vastustajanVoitto rankkarikisa jatkolla"},
        {"away win in regulation", "Vierasvoitto Kotihavio", 0, 2, "havio vastustajanVoitto", "voitto"},
        {"away win in overtime", "Vierasvoitto Kotihavio Jatkoaika", 1, 2, "havio vastustajanVoitto jatkoaika jatkolla",
         "voitto jatkoaika jatkolla"},
        {"away win by shootout", "Vierasvoitto Kotihavio Rankkarikisa", 2, 3,
         "havio vastustajanVoitto rankkarikisa jatkolla", "voitto rankkarikisa jatkolla"},
        {"draw", "Tasapeli", 2, 2, "tasapeli", "tasapeli"},
        {"draw marked as overtime", "Tasapeli Jatkoaika", 1, 1, "tasapeli jatkoaika jatkolla",
         "tasapeli jatkoaika jatkolla"},
        {"draw marked as shootout", "Tasapeli Rankkarikisa", 0, 0, "tasapeli rankkarikisa jatkolla",
         "tasapeli rankkarikisa jatkolla"},
        {"no flag at all", "", 5, 5, "", ""},
    };
    // Each case becomes a home-side row and an away-side row, with the goals swapped for the away
    // side. The 5-5 case with no flags reads as no result at all, so equal goals alone do not make
    // a draw here.
    for (const Tapaus& t : tapaukset) {
        QTest::addRow("%s, home side", t.nimi) << QString::fromLatin1(t.liput) << t.koti << t.vieras << "koti"
                                               << QString::fromLatin1(t.kotona) << t.koti << t.vieras;
        QTest::addRow("%s, away side", t.nimi) << QString::fromLatin1(t.liput) << t.koti << t.vieras << "vieras"
                                               << QString::fromLatin1(t.vieraissa) << t.vieras << t.koti;
    }
    // A team picked against itself stands on both sides: each side's flags count, the goals are
    // the home side's.
    QTest::newRow("team against itself, home won") << "Kotivoitto Vierashavio" << 3 << 1 << "molemmat"
                                                   << "voitto havio vastustajanVoitto" << 3 << 1;
    // In a draw against itself, both sides share the one Tasapeli flag, so the word appears once.
    QTest::newRow("team against itself, draw") << "Tasapeli" << 2 << 2 << "molemmat"
                                               << "tasapeli" << 2 << 2;
    // A row written by another tool keeps what it says: a win flag without the other side's loss
    // flag is only a win.
    QTest::newRow("lone win flag, home side") << "Kotivoitto" << 1 << 0 << "koti"
                                              << "voitto" << 1 << 0;
    // From the away side the lone Kotivoitto is only the opponent's win; no havio is added without
    // Vierashavio.
    QTest::newRow("lone win flag, away side") << "Kotivoitto" << 1 << 0 << "vieras"
                                              << "vastustajanVoitto" << 0 << 1;
}

void TestOttelutulos::everyOutcomeFromBothSides()
{
    QFETCH(QString, liput);
    QFETCH(int, kotimaalit);
    QFETCH(int, vierasmaalit);
    QFETCH(QString, puoli);
    const ottelut::OmaTulos t = ottelut::omaTulos(ottelu(liput, kotimaalit, vierasmaalit), puolet(puoli));
    QTEST(sanat(t), "odotettu");
    QTEST(int(t.omat), "omat");
    QTEST(int(t.vastustajan), "vastustajan");
}

void TestOttelutulos::sidesOfTheTeam_data()
{
    QTest::addColumn<int>("joukkue");
    QTest::addColumn<bool>("koti");
    QTest::addColumn<bool>("vieras");
    QTest::newRow("home team") << 11 << true << false;
    QTest::newRow("away team") << 22 << false << true;
    QTest::newRow("neither") << 33 << false << false;
}

// Puolet::joukkueen has two forms, one taking the match and one taking the two team ids, and both
// must agree. A team equal to both ids is on both sides.
void TestOttelutulos::sidesOfTheTeam()
{
    QFETCH(int, joukkue);
    QFETCH(bool, koti);
    QFETCH(bool, vieras);
    const ottelut::Puolet odotettu{koti, vieras};
    QCOMPARE(ottelut::Puolet::joukkueen(ottelu(QString(), 0, 0), qint16(joukkue)), odotettu);
    QCOMPARE(ottelut::Puolet::joukkueen(11, 22, qint16(joukkue)), odotettu);
    QCOMPARE(ottelut::Puolet::joukkueen(11, 11, 11), (ottelut::Puolet{true, true}));
}

// The match save stores true as -1, but lippu also takes 1 and numeric text. A null, an empty
// QVariant and non-numeric text are false.
void TestOttelutulos::storedBooleans_data()
{
    QTest::addColumn<QVariant>("arvo");
    QTest::addColumn<bool>("tosi");
    QTest::newRow("-1") << QVariant(qint64(-1)) << true;
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("null") << QVariant(QMetaType(QMetaType::LongLong)) << false;
    QTest::newRow("no value") << QVariant() << false;
    QTest::newRow("text -1") << QVariant(QStringLiteral("-1")) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("text, not a number") << QVariant(QStringLiteral("kyllä")) << false;
}

void TestOttelutulos::storedBooleans()
{
    QFETCH(QVariant, arvo);
    // QTEST compares the result with the "tosi" column of the current data row.
    QTEST(ottelut::lippu(arvo), "tosi");
}

// tulosMaaleista needs no flags: comparing omat with vastustajan picks win, draw or loss. With
// jatkolla, jatkoaika is added, so a marked win or loss reads as decided after regulation.
void TestOttelutulos::fromTheGoalsAlone_data()
{
    QTest::addColumn<int>("omat");
    QTest::addColumn<int>("vastustajan");
    QTest::addColumn<bool>("jatkolla");
    QTest::addColumn<QString>("odotettu");
    QTest::newRow("win") << 3 << 1 << false << "voitto";
    QTest::newRow("win with a mark") << 3 << 2 << true << "voitto jatkoaika jatkolla";
    QTest::newRow("draw") << 2 << 2 << false << "tasapeli";
    QTest::newRow("loss") << 0 << 4 << false << "havio vastustajanVoitto";
    QTest::newRow("loss with a mark") << 2 << 3 << true << "havio vastustajanVoitto jatkoaika jatkolla";
}

void TestOttelutulos::fromTheGoalsAlone()
{
    QFETCH(int, omat);
    QFETCH(int, vastustajan);
    QFETCH(bool, jatkolla);
    const ottelut::OmaTulos t = ottelut::tulosMaaleista(omat, vastustajan, jatkolla);
    QTEST(sanat(t), "odotettu");
    QCOMPARE(int(t.omat), omat);
    QCOMPARE(int(t.vastustajan), vastustajan);
}

// Adds one reading at 3-1 to an empty Kertyma with points win 3, draw 1, loss 0, overtime win 2
// and overtime loss 1. With jatkolla, a result decided after regulation counts as a draw plus, for
// the winner, an overtime win: the home side gets 2 points and the away side 1.
void TestOttelutulos::tallyOfATableRow_data()
{
    QTest::addColumn<QString>("liput");
    QTest::addColumn<QString>("puoli");
    QTest::addColumn<bool>("jatkolla");
    QTest::addColumn<QString>("odotettu"); // Ott Vo Ta Hä Jv Ma Pä Pisteet, points 3 1 0 2 1
    QTest::newRow("regulation win") << "Kotivoitto Vierashavio"
                                    << "koti" << false << "1 1 0 0 0 3 1 3";
    QTest::newRow("regulation loss") << "Kotivoitto Vierashavio"
                                     << "vieras" << false << "1 0 0 1 0 1 3 0";
    QTest::newRow("win after regulation") << "Kotivoitto Vierashavio Jatkoaika"
                                          << "koti" << true << "1 0 1 0 1 3 1 2";
    QTest::newRow("loss after regulation") << "Kotivoitto Vierashavio Jatkoaika"
                                           << "vieras" << true << "1 0 1 0 0 1 3 1";
    // Whether the mark counts is the table's to say: a shootout it does not read is a plain win.
    QTest::newRow("shootout win the table does not read") << "Kotivoitto Vierashavio Rankkarikisa"
                                                          << "koti" << false << "1 1 0 0 0 3 1 3";
    // The away side of this draw-flagged 3-1 row has 1 goal for and 3 against, one draw and 1
    // point.
    QTest::newRow("draw, a mark or not") << "Tasapeli Jatkoaika"
                                         << "vieras" << true << "1 0 1 0 0 1 3 1";
    // Each flag counts on its own, as it stands in the row.
    QTest::newRow("win and draw flags both") << "Kotivoitto Tasapeli"
                                             << "koti" << false << "1 1 1 0 0 3 1 4";
}

void TestOttelutulos::tallyOfATableRow()
{
    QFETCH(QString, liput);
    QFETCH(QString, puoli);
    QFETCH(bool, jatkolla);
    ottelut::Kertyma k;
    // The goals are 3-1 in every case, so the side alone decides Ma and Pä.
    k.lisaa(ottelut::omaTulos(ottelu(liput, 3, 1), puolet(puoli)), jatkolla, Pisteet{3, 1, 0, 2, 1});
    QTEST(kertyma(k), "odotettu");
}

// Adds the per-period goals of one stored match from the team's side. The averages divide by the
// number of matches counted, or by one when that number is zero.
void TestOttelutulos::periodSums_data()
{
    QTest::addColumn<QVector<int>>("koti"); // periods 1..3 of the home side, -1 not recorded
    QTest::addColumn<QVector<int>>("vieras");
    QTest::addColumn<QString>("puoli");
    QTest::addColumn<int>("ottelut");
    QTest::addColumn<QVector<int>>("tehdyt");
    QTest::addColumn<QVector<int>>("paastetyt");
    QTest::addColumn<int>("jakaja"); // of the averages over the two matches
    const QVector<int> ei{-1, -1, -1};
    QTest::newRow("home side") << QVector<int>{1, 0, 2} << QVector<int>{0, 2, 2} << "koti" << 1 << QVector<int>{1, 0, 2}
                               << QVector<int>{0, 2, 2} << 2;
    QTest::newRow("away side") << QVector<int>{1, 0, 2} << QVector<int>{0, 2, 2} << "vieras" << 1
                               << QVector<int>{0, 2, 2} << QVector<int>{1, 0, 2} << 2;
    // A team on both sides scores and concedes every goal of each period: 1+0, 0+2 and 2+2 give 1,
    // 2 and 4 both ways.
    QTest::newRow("both sides") << QVector<int>{1, 0, 2} << QVector<int>{0, 2, 2} << "molemmat" << 1
                                << QVector<int>{1, 2, 4} << QVector<int>{1, 2, 4} << 2;
    // With no recorded match the sums are divided by one.
    QTest::newRow("not recorded") << ei << ei << "koti" << 0 << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0} << 1;
    // The divisor looks at the home side's first period alone, whoever the team is.
    QTest::newRow("no side of the team") << QVector<int>{1, 0, 2} << QVector<int>{0, 2, 2} << "ei" << 1
                                         << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0} << 2;
    // A period at -1 adds nothing, and with the home first period at -1 the match is not counted.
    // The sums 0, 1 and 1 are then divided by one.
    QTest::newRow("first period missing") << QVector<int>{-1, 1, 1} << QVector<int>{-1, 0, 0} << "koti" << 0
                                          << QVector<int>{0, 1, 1} << QVector<int>{0, 0, 0} << 1;
}

// keskiarvo takes indexes 0 to 2 for goals scored per period and 3 to 5 for goals let in.
void TestOttelutulos::periodSums()
{
    QFETCH(QVector<int>, koti);
    QFETCH(QVector<int>, vieras);
    QFETCH(QString, puoli);
    QFETCH(int, ottelut);
    QFETCH(QVector<int>, tehdyt);
    QFETCH(QVector<int>, paastetyt);
    QFETCH(int, jakaja);
    ottelut::TallennetutErat e;
    for (std::size_t i = 0; i < 3; ++i) {
        e.kotimaalit[i] = koti[int(i)];
        e.vierasmaalit[i] = vieras[int(i)];
    }
    const ottelut::Puolet p = puolet(puoli);
    ottelut::EraSummat s;
    // Twice over, so the sums and the divisor add up rather than being set.
    s.lisaa(e, p);
    s.lisaa(e, p);
    QCOMPARE(int(s.ottelut), 2 * ottelut);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int(s.tehdyt[std::size_t(i)]), 2 * tehdyt[i]);
        QCOMPARE(int(s.paastetyt[std::size_t(i)]), 2 * paastetyt[i]);
        // For the third period on both sides, 2 * 4 = 8 goals over 2 matches gives 4.0.
        QCOMPARE(s.keskiarvo(i), 2 * tehdyt[i] / double(jakaja));
        QCOMPARE(s.keskiarvo(i + 3), 2 * paastetyt[i] / double(jakaja));
    }
    // An index past the six averages gives 0.0.
    QCOMPARE(s.keskiarvo(6), 0.0);
}

QTEST_GUILESS_MAIN(TestOttelutulos)
#include "tst_ottelutulos.moc"
