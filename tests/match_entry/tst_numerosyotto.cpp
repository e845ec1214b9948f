// The number pad's state machine on its own: keys by position, the running result text, the
// check with its questions, "Sulje" and the large-goal count, driven through scripted seams.
#include "match_entry/Numerosyotto.h"
#include "match_entry/MatchEntryTestSupport.h"
#include "support/Fakes.h"

#include <QTest>

using match_entry::Kohdistus;
using match_entry::Numerosyotto;
using match_entry_test::tulokset;
using platform::Answer;

namespace {

// The add-match window as the entry leaves it: every action of the machine applied in turn.
struct Ikkuna {
    // Status text from the latest batch that carried one; a batch without status text leaves the
    // earlier text in place.
    QString tila;
    bool cmdLisaa = false;
    // Starts true; the entry rows expect it false while the pad is in use, and Sulje sets it true
    // again only before the away total is entered.
    bool valitsimet = true;
    // Latched: it turns true when any batch asks for the comment to open and is never cleared
    // here, so it shows whether that request came at some point.
    bool kommenttiAuki = false;
    // Overwritten by each batch that carries it; the tests expect true only while a one-goal final
    // margin stands with no period entered yet.
    bool chkJatkoaikavoitto = false;
    // Ei means no focus request has come yet; sovella replaces it only with a real target, never
    // with Ei.
    Kohdistus kohdistus = Kohdistus::Ei;
    // Follows the avaa and sulje actions; if one batch holds both, the pad ends closed because
    // sulje is applied last.
    bool padAuki = false;
};

// Owns one machine and its scripted message and input boxes, and replays the queued actions onto
// an Ikkuna after every call, so tests read the window as the entry leaves it.
class Ajuri {
public:
    // Every driver calls ladattu once, on construction, before any aloita.
    Ajuri() { m.ladattu(); }

    Numerosyotto m;
    fakes::FakeMessageBoxes viestit;
    fakes::FakeInputBoxes syotteet;
    Ikkuna ikkuna;
    QList<qint16> isoMaaliVastaukset; // counts the large-goal dialog returns, in turn
    QList<qint16> isoMaaliRajat; // the limits it was opened with

    // Builds the seams for one call: the fake message and input boxes, a large-goal dialog fed
    // from isoMaaliVastaukset, a hook that applies the pending actions, and a null last member.
    match_entry::Kysyjat kysyjat()
    {
        return {viestit, syotteet,
                [this](qint16 raja) {
                    // Every opening is logged, even when no answer is scripted for it.
                    isoMaaliRajat << raja;
                    // An empty script answers 0; the largeCount rows use 0 for their cancel cases,
                    // e.g. {25, 0} falls back to position 2.
                    return isoMaaliVastaukset.isEmpty() ? qint16(0) : isoMaaliVastaukset.takeFirst();
                },
                [this] { sovella(); }, nullptr};
    }

    // Takes the machine's action batch with otaToimet and copies every action present onto the
    // window. It runs after each key and also whenever the machine calls the hook from kysyjat, so
    // actions can land in the middle of a press too.
    void sovella()
    {
        const match_entry::Toimet t = m.otaToimet();
        // Optional fields overwrite only when set, so a batch that says nothing about a field
        // keeps the earlier value.
        if (t.tila)
            ikkuna.tila = *t.tila;
        if (t.cmdLisaa)
            ikkuna.cmdLisaa = *t.cmdLisaa;
        if (t.valitsimet)
            ikkuna.valitsimet = *t.valitsimet;
        if (t.avaaKommentti)
            ikkuna.kommenttiAuki = true;
        if (t.chkJatkoaikavoitto)
            ikkuna.chkJatkoaikavoitto = *t.chkJatkoaikavoitto;
        if (t.kohdistus != Kohdistus::Ei)
            ikkuna.kohdistus = t.kohdistus;
        // avaa and sulje only set the pad state; a batch with neither leaves it as it was.
        if (t.avaa)
            ikkuna.padAuki = true;
        if (t.sulje)
            ikkuna.padAuki = false;
    }

    // Team ids 1 and 2 are both nonzero, and startNeedsBothTeams shows that aloita refuses a zero
    // id.
    void aloita()
    {
        m.aloita(1, 2);
        sovella();
    }

    // Keys written "3,2,100,12,200": numbers and the indexes of "10+" and "21+".
    void paina(const QString& nappaimet)
    {
        // SkipEmptyParts makes an empty string press nothing, so rows written "" check the state
        // straight after aloita.
        for (const QString& n : nappaimet.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Each press gets a fresh seam bundle; a token that is not a number becomes key 0
            // through toInt.
            m.paina(n.trimmed().toInt(), kysyjat());
            sovella();
        }
    }

    // The enabled number keys as ranges: "0-3", "0", "0-21".
    QString numerot() const
    {
        // Asks kaytossa about each number key and folds the answers into range text; the helper
        // decides which indexes it probes.
        return match_entry_test::numeroalueet([this](int i) { return m.kaytossa(i); });
    }
};

// Turns "N,Y,N" into scripted answers: "Y" gives Yes and any other token gives No, while "" gives
// no answers at all.
QList<Answer> vastaukset(const QString& s)
{
    QList<Answer> l;
    for (const QString& a : s.split(QLatin1Char(','), Qt::SkipEmptyParts))
        l << (a == QLatin1String("Y") ? Answer::Yes : Answer::No);
    return l;
}

} // namespace

// Kohdistus must be registered as a metatype before it can serve as a QTest data column and a
// QFETCH target.
Q_DECLARE_METATYPE(Kohdistus)

class TestNumerosyotto : public QObject {
    Q_OBJECT
private slots:
    void keysByPosition_data();
    void keysByPosition();
    void eachPositionRecords_data();
    void eachPositionRecords();
    void overtimeCheckBoxAfterFinals_data();
    void overtimeCheckBoxAfterFinals();
    void checkAndQuestions_data();
    void checkAndQuestions();
    void questionBoxesAsked();
    void largeCount_data();
    void largeCount();
    void typedCharacters_data();
    void typedCharacters();
    void suljeAtEachPosition_data();
    void suljeAtEachPosition();
    void startNeedsBothTeams_data();
    void startNeedsBothTeams();
    void restartResetsPadAndFlags();
    void shootoutCount_data();
    void shootoutCount();
    void largeCountBox_data();
    void largeCountBox();
};

// Each row presses keys from a fresh start and checks the number keys that are on, both plus keys,
// the pad heights and the goals left; e.g. "3,2,2,0" leaves 3 - 2 = 1 home goal for the second
// period, so only 0-1 are on.
void TestNumerosyotto::keysByPosition_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<QList<qint16>>("isoMaali");
    QTest::addColumn<QString>("numerot");
    QTest::addColumn<bool>("kymmenenPlus");
    QTest::addColumn<bool>("kaksikymmentaYksiPlus");
    QTest::addColumn<int>("korkeus");
    QTest::addColumn<int>("jaljella");

    // Rows that never reach the large-goal dialog script no answers.
    const QList<qint16> ei;
    QTest::newRow("start") << "" << ei << "0-21" << true << true << 3100 << 0;
    QTest::newRow("home total") << "3" << ei << "0-21" << true << true << 3100 << 0;
    // Once both totals are in, the first home period is capped by the home total 3 and both plus
    // keys turn off.
    QTest::newRow("first home period of 3") << "3,2" << ei << "0-3" << false << false << 3100 << 3;
    QTest::newRow("first away period of 2") << "3,2,2" << ei << "0-2" << false << false << 3100 << 2;
    QTest::newRow("second home period after 2") << "3,2,2,0" << ei << "0-1" << false << false << 3100 << 1;
    QTest::newRow("second away period after 0") << "3,2,2,0,1" << ei << "0-2" << false << false << 3100 << 2;
    // Home periods 2 + 1 already reach the total 3, so 0 is the only key left.
    QTest::newRow("third home period: none left") << "3,2,2,0,1,1" << ei << "0" << false << false << 3100 << 0;
    QTest::newRow("third away period") << "3,2,2,0,1,1,0" << ei << "0-1" << false << false << 3100 << 1;
    // Key 100 is 10+: it turns itself off, leaves 21+ on, and the expected pad height goes from
    // 3100 to 4600.
    QTest::newRow("10+ grows the pad") << "100" << ei << "0-21" << false << true << 4600 << 0;
    QTest::newRow("10+ then 12 keeps it grown") << "100,12" << ei << "0-21" << false << true << 4600 << 0;
    // A total of 10 pressed directly keeps the short pad, and the first home period then allows
    // 0-10.
    QTest::newRow("ten goals need no 11") << "10,0" << ei << "0-10" << false << false << 3100 << 10;
    // With 21 as the home total every period value fits the number keys, so 21+ is expected off.
    QTest::newRow("21 goals: 21+ stays off") << "100,21,0" << ei << "0-21" << false << false << 4600 << 21;
    QTest::newRow("25 goals: 21+ on") << "100,200,3" << QList<qint16>{25} << "0-21" << false << true << 4600 << 25;
    // The dialog opens twice: 25 for the home total, then 22 for the first home period, which
    // leaves 25 - 22 = 3, so keys 0-3.
    QTest::newRow("25 goals, 22 in the first")
        << "100,200,3,200" << QList<qint16>{25, 22} << "0-3" << false << false << 4600 << 3;
}

void TestNumerosyotto::keysByPosition()
{
    QFETCH(QString, nappaimet);
    QFETCH(QList<qint16>, isoMaali);
    QFETCH(QString, numerot);
    QFETCH(bool, kymmenenPlus);
    QFETCH(bool, kaksikymmentaYksiPlus);
    QFETCH(int, korkeus);
    QFETCH(int, jaljella);
    Ajuri a;
    a.isoMaaliVastaukset = isoMaali;
    a.aloita();
    a.paina(nappaimet);
    QCOMPARE(a.numerot(), numerot);
    QCOMPARE(a.m.kaytossa(100), kymmenenPlus);
    QCOMPARE(a.m.kaytossa(200), kaksikymmentaYksiPlus);
    QCOMPARE(a.m.korkeus(), korkeus);
    // In every row the frame height is expected to sit 650 below the pad height.
    QCOMPARE(a.m.kehyksenKorkeus(), korkeus - 650);
    QCOMPARE(a.m.maalejaJaljella(), qint16(jaljella));
}

// Rows walk the entry positions in turn; each result list holds the total, three periods and a
// fifth slot, with -1 for a value not yet entered.
void TestNumerosyotto::eachPositionRecords_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<int>("sijainti");
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<QString>("tila");
    QTest::addColumn<bool>("lisaa");
    QTest::addColumn<QString>("koti");
    QTest::addColumn<QString>("vieras");

    QTest::newRow("home total") << "3" << 1 << "3 - "
                                << "Anna vierasjoukkueen maalit." << false << "3 -1 -1 -1 -1"
                                << "-1 -1 -1 -1 -1";
    QTest::newRow("away total") << "3,2" << 2 << "3 - 2"
                                << "Anna 1. Erän tulokset (koti)." << true << "3 -1 -1 -1 -1"
                                << "2 -1 -1 -1 -1";
    QTest::newRow("home 1st") << "3,2,1" << 3 << "3 - 2  (1 - "
                              << "Anna 1. Erän tulokset (vieras)." << false << "3 1 -1 -1 -1"
                              << "2 -1 -1 -1 -1";
    QTest::newRow("away 1st") << "3,2,1,0" << 4 << "3 - 2  (1 - 0, "
                              << "Anna 2. Erän tulokset (koti)." << false << "3 1 -1 -1 -1"
                              << "2 0 -1 -1 -1";
    QTest::newRow("home 2nd") << "3,2,1,0,0" << 5 << "3 - 2  (1 - 0, 0 - "
                              << "Anna 2. Erän tulokset (vieras)." << false << "3 1 0 -1 -1"
                              << "2 0 -1 -1 -1";
    QTest::newRow("away 2nd") << "3,2,1,0,0,1" << 6 << "3 - 2  (1 - 0, 0 - 1, "
                              << "Anna 3. Erän tulokset (koti)." << false << "3 1 0 -1 -1"
                              << "2 0 1 -1 -1";
    QTest::newRow("home 3rd") << "3,2,1,0,0,1,2" << 7 << "3 - 2  (1 - 0, 0 - 1, 2 - "
                              << "Anna 3. Erän tulokset (vieras)." << false << "3 1 0 2 -1"
                              << "2 0 1 -1 -1";
    // After the third away period the sums check out (1+0+2 = 3, 0+1+1 = 2), so the position
    // returns to 0 and the status becomes Valmis.
    QTest::newRow("away 3rd, accepted") << "3,2,1,0,0,1,2,1" << 0 << "3 - 2  (1 - 0, 0 - 1, 2 - 1)"
                                        << "Valmis." << true << "3 1 0 2 -1"
                                        << "2 0 1 1 -1";
    // Two-digit totals come through 10+ followed by the number key, once for each team.
    QTest::newRow("two-digit totals") << "100,12,100,0" << 2 << "12 - 0"
                                      << "Anna 1. Erän tulokset (koti)." << true << "12 -1 -1 -1 -1"
                                      << "0 -1 -1 -1 -1";
}

void TestNumerosyotto::eachPositionRecords()
{
    QFETCH(QString, nappaimet);
    QFETCH(int, sijainti);
    QFETCH(QString, teksti);
    QFETCH(QString, tila);
    QFETCH(bool, lisaa);
    QFETCH(QString, koti);
    QFETCH(QString, vieras);
    Ajuri a;
    a.aloita();
    QCOMPARE(a.ikkuna.tila, QStringLiteral("Anna kotijoukkueen maalit."));
    QCOMPARE(a.ikkuna.cmdLisaa, false);
    a.paina(nappaimet);
    // piSijainti names the next value to enter: 1 after the home total, up to 7, then 0 once the
    // check has run.
    QCOMPARE(int(a.m.syotto.piSijainti), sijainti);
    QCOMPARE(a.m.syotto.lblEraTulokset, teksti);
    QCOMPARE(a.ikkuna.tila, tila);
    QCOMPARE(a.ikkuna.cmdLisaa, lisaa);
    QCOMPARE(tulokset(a.m.syotto.giKotiTulos), koti);
    QCOMPARE(tulokset(a.m.syotto.giVierasTulos), vieras);
    QCOMPARE(a.m.syotto.txtTulos[0], koti.section(QLatin1Char(' '), 0, 0));
    // At position 1 the away total box is still empty text, not "-1".
    QCOMPARE(a.m.syotto.txtTulos[1], sijainti == 1 ? QString() : vieras.section(QLatin1Char(' '), 0, 0));
    // The comment is expected to open from the away total onwards, never after the home total
    // alone.
    QCOMPARE(a.ikkuna.kommenttiAuki, sijainti != 1);
    QCOMPARE(a.ikkuna.valitsimet, false);
    // Only a completed check (position 0) closes the pad; every other position leaves it open.
    QCOMPARE(a.ikkuna.padAuki, sijainti != 0);
    // Entries whose sums match must not show any message box.
    QCOMPARE(a.viestit.shown().size(), 0);
}

// The overtime checkbox is expected only for a one-goal margin, and the third key, a first home
// period, clears it again.
void TestNumerosyotto::overtimeCheckBoxAfterFinals_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<bool>("naytetty");
    QTest::newRow("3 - 2") << "3,2" << true;
    QTest::newRow("2 - 3") << "2,3" << true;
    QTest::newRow("2 - 2") << "2,2" << false;
    QTest::newRow("4 - 1") << "4,1" << false;
    QTest::newRow("3 - 2 and a first period") << "3,2,1" << false;
}

void TestNumerosyotto::overtimeCheckBoxAfterFinals()
{
    QFETCH(QString, nappaimet);
    QFETCH(bool, naytetty);
    Ajuri a;
    a.aloita();
    a.paina(nappaimet);
    QCOMPARE(a.ikkuna.chkJatkoaikavoitto, naytetty);
}

// Each row scripts Yes/No answers, input texts and the expected OK boxes, runs eight keys, then
// checks the boxes shown, the result text, the three flags, slot [4] of both results, cmdLisaa,
// the error flag and the focus.
void TestNumerosyotto::checkAndQuestions_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<QString>("vastaukset");
    QTest::addColumn<QStringList>("syotteet");
    QTest::addColumn<QStringList>("laatikot");
    QTest::addColumn<QStringList>("ilmoitukset"); // the boxes with only OK among them, in turn
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<QString>("liput"); // home overtime, away overtime, shootout
    QTest::addColumn<QString>("ratkaisu"); // entries [4], home and away
    QTest::addColumn<bool>("lisaa");
    QTest::addColumn<bool>("virhe");
    QTest::addColumn<Kohdistus>("kohdistus");

    // The line break is \r\n, and the expected box text must match it exactly.
    const QString mismatch = QStringLiteral("Ottelun lopputulos ja erien tulokset eivät täsmää.\r\n"
                                            "Syötä ottelun lopputulos uudelleen.");
    const QString kotiJa = QStringLiteral("Voittiko kotijoukkue jatkoajalla?");
    const QString kotiRl = QStringLiteral("Voittiko kotijoukkue rangaistuslaukauskilpailun?");
    const QString vierasJa = QStringLiteral("Voittiko vierasjoukkue jatkoajalla?");
    const QString vierasRl = QStringLiteral("Voittiko vierasjoukkue rangaistuslaukauskilpailun?");
    const QString tulokset = QStringLiteral("Haluatko antaa rangaistuslaukauskilpailun tulokset?");

    QTest::newRow("periods add up") << "3,2,1,0,0,1,2,1"
                                    << "" << QStringList() << QStringList() << QStringList()
                                    << "3 - 2  (1 - 0, 0 - 1, 2 - 1)"
                                    << "000"
                                    << "-1 -1" << true << false << Kohdistus::cmdLisaa;
    // A draw whose periods also sum to 2 - 2 passes without any question.
    QTest::newRow("draw adds up") << "2,2,1,1,0,0,1,1"
                                  << "" << QStringList() << QStringList() << QStringList()
                                  << "2 - 2  (1 - 1, 0 - 0, 1 - 1)"
                                  << "000"
                                  << "-1 -1" << true << false << Kohdistus::cmdLisaa;
    // Home total 3 is one more than the periods' 2 - 2; Yes to the first question marks home
    // overtime, appends " ja." and sets slot [4] to 1 and 0.
    QTest::newRow("home overtime") << "3,2,1,0,0,1,1,1"
                                   << "Y" << QStringList() << QStringList{kotiJa} << QStringList()
                                   << "3 - 2  (1 - 0, 0 - 1, 1 - 1) ja."
                                   << "100"
                                   << "1 0" << true << false << Kohdistus::cmdLisaa;
    QTest::newRow("away overtime") << "2,3,1,1,0,0,1,1"
                                   << "Y" << QStringList() << QStringList{vierasJa} << QStringList()
                                   << "2 - 3  (1 - 1, 0 - 0, 1 - 1) ja."
                                   << "010"
                                   << "0 1" << true << false << Kohdistus::cmdLisaa;
    // No to overtime, Yes to the shootout, No to the counts: the text ends in " rl. " and slot [4]
    // stays -1 -1.
    QTest::newRow("away shootout without counts")
        << "2,3,1,1,0,0,1,1"
        << "N,Y,N" << QStringList() << QStringList{vierasJa, vierasRl, tulokset} << QStringList()
        << "2 - 3  (1 - 1, 0 - 0, 1 - 1) rl. "
        << "001"
        << "-1 -1" << true << false << Kohdistus::cmdLisaa;
    // "abc" yields 0, so the shootout reads 4-0.
    QTest::newRow("away shootout, counts 4 and letters")
        << "2,3,1,1,0,0,1,1"
        << "N,Y,Y" << QStringList{QStringLiteral("4"), QStringLiteral("abc")}
        << QStringList{vierasJa, vierasRl, tulokset} << QStringList() << "2 - 3  (1 - 1, 0 - 0, 1 - 1) rl. 4-0"
        << "001"
        << "4 0" << true << false << Kohdistus::cmdLisaa;
    // " 2,5 " rounds half to even, to 2, and "3.5" rounds to 4.
    QTest::newRow("home shootout, decimal counts")
        << "3,2,1,0,0,1,1,1"
        << "N,Y,Y" << QStringList{QStringLiteral(" 2,5 "), QStringLiteral("3.5")}
        << QStringList{kotiJa, kotiRl, tulokset} << QStringList() << "3 - 2  (1 - 0, 0 - 1, 1 - 1) rl. 2-4"
        << "001"
        << "2 4" << true << false << Kohdistus::cmdLisaa;
    // A null input counts as 0, and "100" is above 99, so it is 0 as well.
    QTest::newRow("home shootout, cancelled counts")
        << "3,2,1,0,0,1,1,1"
        << "N,Y,Y" << QStringList{QString(), QStringLiteral("100")} << QStringList{kotiJa, kotiRl, tulokset}
        << QStringList() << "3 - 2  (1 - 0, 0 - 1, 1 - 1) rl. 0-0"
        << "001"
        << "0 0" << true << false << Kohdistus::cmdLisaa;
    // Two Nos lead to the mismatch box; the row ends with the error flag set and focus on
    // cmdAnnaLopputulos.
    QTest::newRow("no to both") << "3,2,1,0,0,1,1,1"
                                << "N,N" << QStringList() << QStringList{kotiJa, kotiRl, mismatch}
                                << QStringList{mismatch} << "3 - 2  (1 - 0, 0 - 1, 1 - 1)"
                                << "000"
                                << "-1 -1" << false << true << Kohdistus::cmdAnnaLopputulos;
    // Periods of 3 - 2 are not tied, so the mismatch box comes at once with no question, even
    // though home is only one goal above its periods.
    QTest::newRow("not tied after the periods")
        << "4,2,1,0,1,1,1,1"
        << "" << QStringList() << QStringList{mismatch} << QStringList{mismatch} << "4 - 2  (1 - 0, 1 - 1, 1 - 1)"
        << "000"
        << "-1 -1" << false << true << Kohdistus::cmdAnnaLopputulos;
    // A 3 - 3 final against periods of 2 - 2 fails too: a draw must match its periods exactly.
    QTest::newRow("draw whose periods fall short")
        << "3,3,1,1,1,1,0,0"
        << "" << QStringList() << QStringList{mismatch} << QStringList{mismatch} << "3 - 3  (1 - 1, 1 - 1, 0 - 0)"
        << "000"
        << "-1 -1" << false << true << Kohdistus::cmdAnnaLopputulos;
    // Home total 3 against periods summing to 1 is two goals over, which gives a mismatch rather
    // than questions.
    QTest::newRow("two goals more than the periods")
        << "3,1,0,0,0,0,1,1"
        << "" << QStringList() << QStringList{mismatch} << QStringList{mismatch} << "3 - 1  (0 - 0, 0 - 0, 1 - 1)"
        << "000"
        << "-1 -1" << false << true << Kohdistus::cmdAnnaLopputulos;
}

void TestNumerosyotto::checkAndQuestions()
{
    QFETCH(QString, nappaimet);
    QFETCH(QString, vastaukset);
    QFETCH(QStringList, syotteet);
    QFETCH(QStringList, laatikot);
    QFETCH(QStringList, ilmoitukset);
    QFETCH(QString, teksti);
    QFETCH(QString, liput);
    QFETCH(QString, ratkaisu);
    QFETCH(bool, lisaa);
    QFETCH(bool, virhe);
    QFETCH(Kohdistus, kohdistus);
    Ajuri a;
    // All scripts are loaded before aloita, since the boxes are asked during the key presses.
    for (Answer v : ::vastaukset(vastaukset))
        a.viestit.answer(v);
    for (const QString& t : ilmoitukset)
        a.viestit.expectOk(t);
    for (const QString& s : syotteet)
        a.syotteet.answer(s);
    a.aloita();
    a.paina(nappaimet);
    QCOMPARE(a.viestit.texts(), laatikot);
    // pending() of 0 shows that every scripted answer was used, with none left over.
    QCOMPARE(a.viestit.pending(), 0);
    QCOMPARE(a.syotteet.pending(), 0);
    QCOMPARE(a.m.syotto.lblEraTulokset, teksti);
    const QString l = QStringLiteral("%1%2%3")
                          .arg(int(a.m.syotto.pbKotiJatkovoitto))
                          .arg(int(a.m.syotto.pbVierasJatkovoitto))
                          .arg(int(a.m.syotto.pbRankkarikisa));
    QCOMPARE(l, liput);
    // Slot [4] holds the decision: 1 0 or 0 1 for overtime, the shootout counts, or -1 -1 when
    // neither is set.
    QCOMPARE(QStringLiteral("%1 %2").arg(a.m.syotto.giKotiTulos[4]).arg(a.m.syotto.giVierasTulos[4]), ratkaisu);
    QCOMPARE(a.ikkuna.cmdLisaa, lisaa);
    QCOMPARE(a.m.virhe(), virhe);
    QCOMPARE(a.ikkuna.kohdistus, kohdistus);
    // The pad closes after the check, a mismatch included; the numbers stay where they went.
    QCOMPARE(a.ikkuna.padAuki, false);
    QCOMPARE(int(a.m.syotto.piSijainti), 0);
    QCOMPARE(a.m.syotto.txtTulos[0], nappaimet.section(QLatin1Char(','), 0, 0));
    QCOMPARE(a.ikkuna.valitsimet, false);
}

void TestNumerosyotto::questionBoxesAsked()
{
    Ajuri a;
    // No to overtime, Yes to the shootout, Yes to the counts; the two inputs then give home 1 and
    // away 3.
    a.viestit.answerAll({Answer::No, Answer::Yes, Answer::Yes});
    a.syotteet.answer(QStringLiteral("1"));
    a.syotteet.answer(QStringLiteral("3"));
    a.aloita();
    a.paina(QStringLiteral("2,3,1,1,0,0,1,1"));
    QCOMPARE(a.viestit.shown().size(), 3);
    for (const auto& b : a.viestit.shown()) {
        QCOMPARE(b.icon, platform::Icon::Question);
        QCOMPARE(b.buttons, platform::Buttons::YesNo);
        QCOMPARE(b.title, QString());
    }
    QCOMPARE(a.syotteet.asked.size(), 2);
    QCOMPARE(a.syotteet.asked[0].prompt, QStringLiteral("Anna kotijoukkueen saamat maalit"));
    QCOMPARE(a.syotteet.asked[1].prompt, QStringLiteral("Anna vierasjoukkueen saamat maalit"));
    QCOMPARE(a.syotteet.asked[0].title, QStringLiteral("Rangaistuslaukauskilpailun maalit"));
    QCOMPARE(a.syotteet.asked[1].title, QStringLiteral("Rangaistuslaukauskilpailun maalit"));
    QCOMPARE(a.syotteet.asked[0].defaultText, QString());
    // The inputs appear in the text in home-away order, as "rl. 1-3".
    QCOMPARE(a.m.syotto.lblEraTulokset, QStringLiteral("2 - 3  (1 - 1, 0 - 0, 1 - 1) rl. 1-3"));

    // A second driver checks the single OK box of a mismatch.
    Ajuri b;
    b.viestit.expectOk(QStringLiteral("Ottelun lopputulos ja erien tulokset eivät täsmää.\r\n"
                                      "Syötä ottelun lopputulos uudelleen."));
    b.aloita();
    b.paina(QStringLiteral("4,2,1,0,1,1,1,1"));
    QCOMPARE(b.viestit.shown().size(), 1);
    QCOMPARE(b.viestit.shown()[0].icon, platform::Icon::Information);
    QCOMPARE(b.viestit.shown()[0].buttons, platform::Buttons::Ok);
    QCOMPARE(b.viestit.shown()[0].title, QString());
}

// Drives the large-goal dialog through the 10+ and 21+ keys and records its limits: 0 for a final
// total, the goals left for a period.
void TestNumerosyotto::largeCount_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<QList<qint16>>("vastaukset");
    QTest::addColumn<QList<qint16>>("rajat");
    QTest::addColumn<int>("sijainti");
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<bool>("lisaa");

    QTest::newRow("25 as the home total")
        << "100,200" << QList<qint16>{25} << QList<qint16>{0} << 1 << "25 - " << false;
    // A 0 from the first dialog leaves position 0 and empty text.
    QTest::newRow("cancelled at the start") << "100,200" << QList<qint16>{0} << QList<qint16>{0} << 0 << "" << false;
    // After 25 - 3, 21+ on the first home period opens the dialog with limit 25, which answers 23.
    QTest::newRow("25 - 3, then 23 in the first")
        << "100,200,3,200" << QList<qint16>{25, 23} << QList<qint16>{0, 25} << 3 << "25 - 3  (23 - " << false;
    // The second dialog answers 0; the position falls back to 2 and the text keeps only the
    // totals, with cmdLisaa expected false.
    QTest::newRow("cancel takes back a finals-only result")
        << "100,200,3,200" << QList<qint16>{25, 0} << QList<qint16>{0, 25} << 2 << "25 - 3" << false;
    // 4 is the home total; 21+ then opens the dialog for the away total with limit 0, and 30 is
    // taken.
    QTest::newRow("away total by the dialog")
        << "100,4,200" << QList<qint16>{30} << QList<qint16>{0} << 2 << "4 - 30" << true;
}

void TestNumerosyotto::largeCount()
{
    QFETCH(QString, nappaimet);
    QFETCH(QList<qint16>, vastaukset);
    QFETCH(QList<qint16>, rajat);
    QFETCH(int, sijainti);
    QFETCH(QString, teksti);
    QFETCH(bool, lisaa);
    Ajuri a;
    a.isoMaaliVastaukset = vastaukset;
    a.aloita();
    a.paina(nappaimet);
    QCOMPARE(a.isoMaaliRajat, rajat);
    QCOMPARE(int(a.m.syotto.piSijainti), sijainti);
    QCOMPARE(a.m.syotto.lblEraTulokset, teksti);
    QCOMPARE(a.ikkuna.cmdLisaa, lisaa);
}

// Rows feed characters one at a time through kirjoitettu, after any scripted key presses.
void TestNumerosyotto::typedCharacters_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<QString>("kirjoitettu");
    QTest::addColumn<QString>("teksti");
    QTest::newRow("7 at the start") << ""
                                    << "7"
                                    << "7 - ";
    QTest::newRow("letters and blanks dropped") << ""
                                                << "a 7x"
                                                << "7 - ";
    // Each digit is a separate key press, so "10" gives home 1 and then away 0, not ten.
    QTest::newRow("1 then 0 is two numbers") << ""
                                             << "10"
                                             << "1 - 0";
    // After 3 - 2 only keys 0-3 are on, so 7 is ignored and 1 goes into the first home period.
    QTest::newRow("a disabled key is not pressed") << "3,2"
                                                   << "71"
                                                   << "3 - 2  (1 - ";
    // Only ASCII digits count; any other digit character is dropped.
    QTest::newRow("non-ASCII digit dropped") << "" << QStringLiteral("\u0663") << "";
}

void TestNumerosyotto::typedCharacters()
{
    QFETCH(QString, nappaimet);
    QFETCH(QString, kirjoitettu);
    QFETCH(QString, teksti);
    Ajuri a;
    a.aloita();
    a.paina(nappaimet);
    // Actions are applied after each character, just as paina does after each key.
    for (QChar c : kirjoitettu) {
        a.m.kirjoitettu(c, a.kysyjat());
        a.sovella();
    }
    QCOMPARE(a.m.syotto.lblEraTulokset, teksti);
}

// Sulje at each position: the selectors come back only before the away total, and cmdLisaa stays
// on only when both totals alone are entered.
void TestNumerosyotto::suljeAtEachPosition_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<bool>("valitsimet");
    QTest::addColumn<bool>("lisaa");
    QTest::newRow("nothing entered") << "" << true << false;
    QTest::newRow("home total") << "3" << true << false;
    QTest::newRow("two-digit home total") << "100,12" << true << false;
    QTest::newRow("both totals") << "3,2" << false << true;
    QTest::newRow("first period under way") << "3,2,1" << false << false;
    QTest::newRow("last period under way") << "3,2,1,0,0,1,2" << false << false;
}

void TestNumerosyotto::suljeAtEachPosition()
{
    QFETCH(QString, nappaimet);
    QFETCH(bool, valitsimet);
    QFETCH(bool, lisaa);
    Ajuri a;
    a.aloita();
    a.paina(nappaimet);
    // A placeholder status shows that sulje itself sets Valmis.
    a.ikkuna.tila = QStringLiteral("muu");
    a.m.sulje();
    a.sovella();
    QCOMPARE(a.ikkuna.valitsimet, valitsimet);
    QCOMPARE(a.ikkuna.cmdLisaa, lisaa);
    QCOMPARE(a.ikkuna.padAuki, false);
    // Every position ends with focus on cmdAnnaLopputulos.
    QCOMPARE(a.ikkuna.kohdistus, Kohdistus::cmdAnnaLopputulos);
    QCOMPARE(a.ikkuna.tila, QStringLiteral("Valmis."));
}

void TestNumerosyotto::startNeedsBothTeams_data()
{
    QTest::addColumn<qint16>("koti");
    QTest::addColumn<qint16>("vieras");
    QTest::addColumn<Kohdistus>("kohdistus");
    // With both ids 0, the home team is the one reported.
    QTest::newRow("no home team") << qint16(0) << qint16(2) << Kohdistus::cboKotiJoukkue;
    QTest::newRow("no teams") << qint16(0) << qint16(0) << Kohdistus::cboKotiJoukkue;
    QTest::newRow("no away team") << qint16(1) << qint16(0) << Kohdistus::cboVierasJoukkue;
}

void TestNumerosyotto::startNeedsBothTeams()
{
    QFETCH(qint16, koti);
    QFETCH(qint16, vieras);
    QFETCH(Kohdistus, kohdistus);
    Numerosyotto m;
    // Values are planted beforehand so the test can show that a refused start leaves them
    // untouched.
    m.syotto.giKotiTulos = {3, 1, 1, 1, -1};
    m.syotto.pbRankkarikisa = true;
    m.syotto.lblEraTulokset = QStringLiteral("3 - 2");
    // A 0 for either team refuses the start and queues a focus request with no other action.
    QCOMPARE(m.aloita(koti, vieras), false);
    const match_entry::Toimet t = m.otaToimet();
    QCOMPARE(t.kohdistus, kohdistus);
    QCOMPARE(t.avaa, false);
    QCOMPARE(t.tila.has_value(), false);
    QCOMPARE(t.cmdLisaa.has_value(), false);
    QCOMPARE(t.valitsimet.has_value(), false);
    QCOMPARE(m.syotto.giKotiTulos[0], qint16(3));
    QCOMPARE(m.syotto.pbRankkarikisa, true);
    QCOMPARE(m.syotto.lblEraTulokset, QStringLiteral("3 - 2"));
}

// Three starts: a shootout entry, then a grown pad, then a fresh start that must undo both.
void TestNumerosyotto::restartResetsPadAndFlags()
{
    Ajuri a;
    a.viestit.answerAll({Answer::No, Answer::Yes, Answer::No});
    a.aloita();
    // Home total 3 against tied periods of 2 - 2 raises three questions; No, Yes, No sets the
    // shootout flag.
    a.paina(QStringLiteral("3,2,1,0,0,1,1,1"));
    QCOMPARE(a.m.syotto.pbRankkarikisa, true);
    a.aloita();
    a.paina(QStringLiteral("100"));
    QCOMPARE(a.m.korkeus(), 4600);
    a.aloita();
    // A restart returns to the short pad with every key on.
    QCOMPARE(a.m.korkeus(), 3100);
    QCOMPARE(a.numerot(), QStringLiteral("0-21"));
    QCOMPARE(a.m.kaytossa(100), true);
    QCOMPARE(a.m.kaytossa(200), true);
    QCOMPARE(a.m.syotto.pbRankkarikisa, false);
    QCOMPARE(tulokset(a.m.syotto.giKotiTulos), QStringLiteral("-1 -1 -1 -1 -1"));
    QCOMPARE(a.m.syotto.lblEraTulokset, QString());
    QCOMPARE(a.m.syotto.txtTulos[0], QString());
    QCOMPARE(a.ikkuna.valitsimet, false);
    QCOMPARE(a.ikkuna.chkJatkoaikavoitto, false);
    QCOMPARE(a.ikkuna.padAuki, true);
    // This entry adds up (home 1+0+1, away 0+0+1), so no new box appears and the three shown are
    // from the first run.
    a.paina(QStringLiteral("2,1,1,0,0,0,1,1"));
    QCOMPARE(a.viestit.shown().size(), 3);
    QCOMPARE(a.ikkuna.cmdLisaa, true);
    QCOMPARE(a.m.syotto.pbRankkarikisa, false);
}

// Expected rules for rankkarimaalit: 0 to 99 with comma or dot decimals and halves rounded to
// even; any other text gives 0.
void TestNumerosyotto::shootoutCount_data()
{
    QTest::addColumn<QString>("vastaus");
    QTest::addColumn<qint16>("maalit");
    QTest::newRow("whole") << "4" << qint16(4);
    QTest::newRow("blanks around") << "  7 " << qint16(7);
    QTest::newRow("largest") << "99" << qint16(99);
    QTest::newRow("zero") << "0" << qint16(0);
    QTest::newRow("empty or cancelled") << "" << qint16(0);
    QTest::newRow("letters") << "abc" << qint16(0);
    QTest::newRow("digits and letters") << "4a" << qint16(0);
    QTest::newRow("above 99") << "100" << qint16(0);
    // The limit is tested before rounding, so 99.4 gives 0 rather than 99.
    QTest::newRow("just above 99") << "99.4" << qint16(0);
    QTest::newRow("negative") << "-1" << qint16(0);
    QTest::newRow("half to even, down") << "2,5" << qint16(2);
    QTest::newRow("half to even, up") << "3.5" << qint16(4);
    QTest::newRow("half of zero") << "0,5" << qint16(0);
    QTest::newRow("below half") << "6.49" << qint16(6);
    QTest::newRow("above half") << "6,51" << qint16(7);
    QTest::newRow("trailing separator") << "5." << qint16(5);
    // ",7" reads as 0.7 and rounds up to 1.
    QTest::newRow("leading separator") << ",7" << qint16(1);
    // Two separators, an exponent or an inner blank all give 0.
    QTest::newRow("two separators") << "1,2,3" << qint16(0);
    QTest::newRow("exponent") << "1e1" << qint16(0);
    QTest::newRow("blank inside") << "1 2" << qint16(0);
}

void TestNumerosyotto::shootoutCount()
{
    QFETCH(QString, vastaus);
    QFETCH(qint16, maalit);
    QCOMPARE(match_entry::rankkarimaalit(vastaus), maalit);
}

// isoMaaliMaara turns the dialog text into a count; when the third argument is true, a count above
// the goals left is cut to that number and flagged.
void TestNumerosyotto::largeCountBox_data()
{
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<qint16>("jaljella");
    QTest::addColumn<bool>("lopputulokset");
    QTest::addColumn<qint16>("maara");
    QTest::addColumn<bool>("rajattu");
    QTest::newRow("empty") << "" << qint16(25) << true << qint16(0) << false;
    QTest::newRow("within the limit") << "23" << qint16(25) << true << qint16(23) << false;
    QTest::newRow("at the limit") << "25" << qint16(25) << true << qint16(25) << false;
    // 30 against 25 left returns 25 with rajattu set.
    QTest::newRow("above the limit") << "30" << qint16(25) << true << qint16(25) << true;
    // With the third argument false and 0 left, 99 comes back whole and unflagged.
    QTest::newRow("final total, no limit") << "99" << qint16(0) << false << qint16(99) << false;
    QTest::newRow("zero") << "0" << qint16(25) << true << qint16(0) << false;
}

void TestNumerosyotto::largeCountBox()
{
    QFETCH(QString, teksti);
    QFETCH(qint16, jaljella);
    QFETCH(bool, lopputulokset);
    QFETCH(qint16, maara);
    QFETCH(bool, rajattu);
    const match_entry::Maalimaara m = match_entry::isoMaaliMaara(teksti, jaljella, lopputulokset);
    QCOMPARE(m.maara, maara);
    QCOMPARE(m.rajattu, rajattu);
}

// The test main creates no widget application; every box used here is a fake.
QTEST_GUILESS_MAIN(TestNumerosyotto)
#include "tst_numerosyotto.moc"
