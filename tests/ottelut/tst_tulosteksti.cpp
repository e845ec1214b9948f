/*
 * Tests the result text: formatTulosteksti lays out a Tulosrivi as a fixed-width score, three
 * periods in brackets and suffixes. parseLopputulos picks one piece out of such a text by a mode
 * number. The formatting table is reused by the round trip, which parses each formatted text back
 * into the numbers it came from. The matches:: functions are checked through a database match and
 * a missing id, and the missing id shows one message per call.
 */
#include "OttelutTestiApu.h"

#include "matches/Ottelutekstit.h"
#include "ottelut/Tulosteksti.h"

#include <QTest>

using ottelut::Tulosrivi;

Q_DECLARE_METATYPE(Tulosrivi)

namespace {
// Period goals fill erat from index 0 as home/away pairs, so {1, 0, 0, 1, 2, 1} prints
// "1-0,0-1,2-1". With an empty list the text shows x-x periods, and -1 shootout goals mean no
// goals given.
Tulosrivi rivi(int H, int A, std::initializer_list<int> erat = {}, bool ja = false, bool rl = false, bool kv = false,
               bool vv = false, bool harj = false, int rlK = -1, int rlV = -1)
{
    Tulosrivi r;
    r.kotimaalit = H;
    r.vierasmaalit = A;
    int i = 0;
    for (int e : erat)
        r.erat[i++] = e;
    r.jatkoaika = ja;
    r.rankkarikisa = rl;
    r.kotivoitto = kv;
    r.vierasvoitto = vv;
    r.harjoitusottelu = harj;
    r.rankkariKoti = rlK;
    r.rankkariVieras = rlV;
    return r;
}
} // namespace

class TestTulosteksti : public QObject {
    Q_OBJECT
private slots:
    void formatting_data();
    void formatting();
    void scoreFieldIsElevenCharacters_data();
    void scoreFieldIsElevenCharacters();
    void parsing_data();
    void parsing();
    void roundTrip_data();
    void roundTrip();
    void fromTheDatabase();
    void missingMatch();
};

void TestTulosteksti::formatting_data()
{
    QTest::addColumn<Tulosrivi>("r");
    QTest::addColumn<QString>("teksti");
    QTest::newRow("regulation 3-2") << rivi(3, 2, {1, 0, 0, 1, 2, 1}, false, false, true)
                                    << QStringLiteral("  3 - 2  ( 1-0,0-1,2-1 )");
    QTest::newRow("10-2 no periods") << rivi(10, 2) << QStringLiteral(" 10 - 2  ( x-x,x-x,x-x )");
    QTest::newRow("home overtime win") << rivi(3, 2, {1, 0, 0, 1, 1, 1}, true, false, true)
                                       << QStringLiteral("  3 - 2  ( 1-0,0-1,1-1 ) ja.");
    QTest::newRow("away overtime win") << rivi(1, 2, {1, 0, 0, 1, 0, 0}, true, false, false, true)
                                       << QStringLiteral("  1 - 2  ( 1-0,0-1,0-0 ) ja.");
    // With periods given, an overtime draw prints no "ja.", while the same draw without periods
    // does.
    QTest::newRow("overtime draw, periods")
        << rivi(2, 2, {1, 1, 0, 0, 1, 1}, true) << QStringLiteral("  2 - 2  ( 1-1,0-0,1-1 )");
    QTest::newRow("overtime draw, no periods")
        << rivi(2, 2, {}, true) << QStringLiteral("  2 - 2  ( x-x,x-x,x-x ) ja.");
    // With no periods, overtime and shootout together print only "ja.", whereas a shootout alone
    // prints "rl." and drops its goals.
    QTest::newRow("overtime before shootout, no periods")
        << rivi(2, 1, {}, true, true, true) << QStringLiteral("  2 - 1  ( x-x,x-x,x-x ) ja.");
    QTest::newRow("shootout goals") << rivi(3, 2, {1, 0, 1, 1, 0, 1}, false, true, true, false, false, 3, 2)
                                    << QStringLiteral("  3 - 2  ( 1-0,1-1,0-1 ) rl. 3-2");
    // A single missing shootout count, -1 here, leaves "rl." without a score.
    QTest::newRow("shootout, home goals not given")
        << rivi(3, 2, {1, 0, 1, 1, 0, 1}, false, true, true, false, false, -1, 2)
        << QStringLiteral("  3 - 2  ( 1-0,1-1,0-1 ) rl.");
    QTest::newRow("shootout, no periods")
        << rivi(3, 2, {}, false, true, true, false, false, 3, 2) << QStringLiteral("  3 - 2  ( x-x,x-x,x-x ) rl.");
    QTest::newRow("overtime and shootout, periods")
        << rivi(3, 2, {1, 0, 1, 1, 0, 1}, true, true, true, false, false, 4, 3)
        << QStringLiteral("  3 - 2  ( 1-0,1-1,0-1 ) ja. rl. 4-3");
    QTest::newRow("practice, periods") << rivi(1, 0, {1, 0, 0, 0, 0, 0}, false, false, true, false, true)
                                       << QStringLiteral("  1 - 0  ( 1-0,0-0,0-0 ) harj.");
    QTest::newRow("practice, no periods")
        << rivi(1, 0, {}, false, false, true, false, true) << QStringLiteral("  1 - 0  ( x-x,x-x,x-x ) harj.");
    // "harj." comes after "rl.".
    QTest::newRow("practice shootout") << rivi(2, 1, {}, false, true, true, false, true)
                                       << QStringLiteral("  2 - 1  ( x-x,x-x,x-x ) rl. harj.");
    QTest::newRow("10-12") << rivi(10, 12) << QStringLiteral(" 10 - 12 ( x-x,x-x,x-x )");
    // Three-digit goals do not fit the field and push the bracket one place right, and period
    // goals of two digits are printed unpadded.
    QTest::newRow("hundred goals") << rivi(100, 0) << QStringLiteral(" 100 - 0  ( x-x,x-x,x-x )");
    QTest::newRow("double-digit period") << rivi(12, 0, {10, 0, 1, 0, 1, 0}, false, false, true)
                                         << QStringLiteral(" 12 - 0  ( 10-0,1-0,1-0 )");
}

void TestTulosteksti::formatting()
{
    QFETCH(Tulosrivi, r);
    QFETCH(QString, teksti);
    QCOMPARE(ottelut::formatTulosteksti(r), teksti);
}

void TestTulosteksti::scoreFieldIsElevenCharacters_data()
{
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("A");
    // Every pairing of one- and two-digit goal counts for home and away.
    for (int H : {0, 9, 10, 99})
        for (int A : {0, 9, 10, 99})
            QTest::addRow("%d-%d", H, A) << H << A;
}

void TestTulosteksti::scoreFieldIsElevenCharacters()
{
    QFETCH(int, H);
    QFETCH(int, A);
    const QString t = ottelut::formatTulosteksti(rivi(H, A));
    // "x-x" at index 11 means "  H - A  ( " is eleven characters for these widths. For example, "
    // 3 - 2  ( " is 2+1+3+1+2+2, so home is right-aligned and away left-aligned in three places
    // around " - " at index 3.
    QCOMPARE(t.indexOf(QStringLiteral("x-x")), 11);
    QCOMPARE(t.mid(3, 3), QStringLiteral(" - "));
}

void TestTulosteksti::parsing_data()
{
    QTest::addColumn<QString>("teksti");
    // Mode 1 gives the final score without padding, 2 to 4 the periods, and 5 everything after
    // ")". Modes 0 and 6 give a null string.
    QTest::addColumn<int>("tila");
    QTest::addColumn<QString>("osa");
    const QString ja = QStringLiteral("  3 - 2  ( 1-0,0-1,1-1 ) ja.");
    QTest::newRow("final") << ja << 1 << QStringLiteral("3 - 2");
    QTest::newRow("period 1") << ja << 2 << QStringLiteral("1-0");
    QTest::newRow("period 2") << ja << 3 << QStringLiteral("0-1");
    QTest::newRow("period 3") << ja << 4 << QStringLiteral("1-1");
    QTest::newRow("rest ja.") << ja << 5 << QStringLiteral(" ja.");
    QTest::newRow("mode 0") << ja << 0 << QString();
    QTest::newRow("mode 6") << ja << 6 << QString();
    const QString x = QStringLiteral(" 10 - 12 ( x-x,x-x,x-x ) rl.");
    QTest::newRow("x final") << x << 1 << QStringLiteral("10 - 12");
    QTest::newRow("x period 1") << x << 2 << QStringLiteral("x-x");
    QTest::newRow("x period 2") << x << 3 << QStringLiteral("x-x");
    QTest::newRow("x period 3") << x << 4 << QStringLiteral("x-x");
    QTest::newRow("x rest") << x << 5 << QStringLiteral(" rl.");
    const QString rl = QStringLiteral("  3 - 2  ( 1-0,1-1,0-1 ) rl. 3-2 harj.");
    QTest::newRow("shootout rest") << rl << 5 << QStringLiteral(" rl. 3-2 harj.");
    QTest::newRow("shootout period 3") << rl << 4 << QStringLiteral("0-1");
    QTest::newRow("no rest") << QStringLiteral("  0 - 0  ( 0-0,0-0,0-0 )") << 5 << QString();
    QTest::newRow("two-digit periods") << QStringLiteral(" 12 - 0  ( 10-0,1-0,1-0 )") << 2 << QStringLiteral("10-0");
    // On empty text the pieces fall back to the bare separators: " - " for the final score, "-"
    // for a period, and nothing for the rest.
    QTest::newRow("empty final") << QString() << 1 << QStringLiteral(" - ");
    QTest::newRow("empty period") << QString() << 3 << QStringLiteral("-");
    QTest::newRow("empty rest") << QString() << 5 << QString();
    // Without ")" there is no rest, and with nothing after it the rest is empty too.
    QTest::newRow("no bracket closes") << QStringLiteral("  1 - 0  ( 1-0,0-0") << 5 << QString();
}

void TestTulosteksti::parsing()
{
    QFETCH(QString, teksti);
    QFETCH(int, tila);
    QFETCH(QString, osa);
    QCOMPARE(ottelut::parseLopputulos(teksti, tila), osa);
}

void TestTulosteksti::roundTrip_data()
{
    // The round trip runs on exactly the rows of the formatting table.
    formatting_data();
}

// Every text the program forms is taken apart into the numbers it was formed from.
void TestTulosteksti::roundTrip()
{
    QFETCH(Tulosrivi, r);
    const QString t = ottelut::formatTulosteksti(r);
    QCOMPARE(ottelut::parseLopputulos(t, 1), QStringLiteral("%1 - %2").arg(r.kotimaalit).arg(r.vierasmaalit));
    const QString era1 =
        r.erat[0] == -1 ? QStringLiteral("x-x") : QStringLiteral("%1-%2").arg(r.erat[0]).arg(r.erat[1]);
    QCOMPARE(ottelut::parseLopputulos(t, 2), era1);
    // The rest is the text after the first ")", including its leading space.
    QCOMPARE(ottelut::parseLopputulos(t, 5), t.mid(t.indexOf(QLatin1Char(')')) + 1));
}

void TestTulosteksti::fromTheDatabase()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("Ässät")), b = env.addTeam(l, QStringLiteral("Blues"));
    const qint32 p = otteluttesti::ottelu(env, l, a, l, b, 3, 2, otteluttesti::paiva(1));
    // Jatkoaika = -1 is read as overtime, which gives the " ja." expected below.
    env.db().execute(QStringLiteral("UPDATE Ottelut SET Jatkoaika = -1 WHERE Peli_Id = ?"), {p});
    otteluttesti::erat(env, p, 1, 0, 0, 1, 1, 1);
    QCOMPARE(matches::MuodostaTulosteksti(env.db(), env.bas.viestit(), p),
             QStringLiteral("  3 - 2  ( 1-0,0-1,1-1 ) ja."));
    QCOMPARE(matches::ParsiLopputulos(env.db(), env.bas.viestit(), p, 1), QStringLiteral("3 - 2"));
    QCOMPARE(matches::ParsiLopputulos(env.db(), env.bas.viestit(), p, 2), QStringLiteral("1-0"));
    QCOMPARE(matches::ParsiLopputulos(env.db(), env.bas.viestit(), p, 5), QStringLiteral(" ja."));
    // A match that is found shows no message.
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestTulosteksti::missingMatch()
{
    fixture::Environment env;
    const QString puuttuu = QStringLiteral("Ottelua ei löytynyt tunnuksella: 4711");
    // Each call with the missing id expects one OK message, so four calls show four. The results
    // equal those of parsing an empty text.
    env.fakes.messages.expectOk(puuttuu);
    QCOMPARE(matches::MuodostaTulosteksti(env.db(), env.bas.viestit(), 4711), QString());
    env.fakes.messages.expectOk(puuttuu);
    QCOMPARE(matches::ParsiLopputulos(env.db(), env.bas.viestit(), 4711, 1), QStringLiteral(" - "));
    env.fakes.messages.expectOk(puuttuu);
    QCOMPARE(matches::ParsiLopputulos(env.db(), env.bas.viestit(), 4711, 4), QStringLiteral("-"));
    env.fakes.messages.expectOk(puuttuu);
    QCOMPARE(matches::ParsiLopputulos(env.db(), env.bas.viestit(), 4711, 5), QString());
    QCOMPARE(env.fakes.messages.shown().size(), 4);
    QCOMPARE(env.fakes.messages.shown()[0].text, QStringLiteral("Ottelua ei löytynyt tunnuksella: 4711"));
    // The message carries the Information icon and an empty title.
    QCOMPARE(env.fakes.messages.shown()[0].icon, platform::Icon::Information);
    QCOMPARE(env.fakes.messages.shown()[0].title, QString());
    QCOMPARE(env.fakes.messages.shown()[3].text, QStringLiteral("Ottelua ei löytynyt tunnuksella: 4711"));
}

QTEST_GUILESS_MAIN(TestTulosteksti)
#include "tst_tulosteksti.moc"
