/*
 * Runs whole standings and form-table reports through raportti::TeeRaportti and compares the XML
 * they leave with stored golden files. teeLiiga builds one league of seven teams with hand-set
 * statistics and a double round of matches. Raportti owns the environment and runs a report with a
 * fake process runner that cannot start the processor. The conversion therefore fails, xml.xml
 * stays in the temp folder, and a known message is shown. The writer callbacks record which table
 * kinds they are asked for. The last test checks that, without a league or a query, the XML ends
 * right after its title and opening tag.
 */
#include "support/Fixture.h"
#include "support/Golden.h"
#include "support/StoredMatch.h"

#include "standings/Kuntopuntari.h"
#include "standings/SarjataulukkoRaportti.h"

#include <QFile>
#include <QTest>

namespace {

// Seven teams, names with the characters a report must escape or encode, a full double round of
// matches and statistics rows with a tie and a negative goal difference.
struct Liiga {
    // l is the league id and joukkueet holds the team ids in the order made; the tests pick teams
    // by that index, with index 3 being Ilves.
    qint16 l = 0;
    QVector<qint16> joukkueet;
};

Liiga teeLiiga(fixture::Environment& env)
{
    Liiga g;
    g.l = env.addLeague(QStringLiteral("Ässät & <Liiga>"));
    for (const char* n : {"Kärpät", "HIFK & Co", "Škoda <Team>", "Ilves", "Tappara", "Lukko", "Pelicans \"P\""})
        g.joukkueet << env.addTeam(g.l, QString::fromUtf8(n));
    // Per team: points, goals, against, for all, home and away.
    const int arvot[7][3] = {{30, 40, 20}, {26, 35, 30}, {26, 35, 30}, {26, 30, 25},
                             {20, 20, 30}, {12, 15, 40}, {26, 36, 31}};
    for (int i = 0; i < 7; ++i) {
        const auto a = arvot[i];
        for (const QString& etu : {QString(), QStringLiteral("Koti"), QStringLiteral("Vieras")}) {
            // Home and away get half of each counter by integer division, so 35 goals become 17
            // each. The extra home goal and the extra i away points make the three tables differ.
            const int jako = etu.isEmpty() ? 1 : 2;
            env.db().execute(
                QStringLiteral("UPDATE Tiedot SET %1ottelut = ?, %1voitot = ?, %1tasapelit = ?, %1haviot = ?, "
                               "%1jatkoaikavoitot = ?, %1maalit = ?, %1paastot = ?, %1pisteet = ? WHERE Joukkue_Id = ?")
                    .arg(etu),
                {12 / jako, (a[0] / 3) / jako, 2 / jako, (12 - a[0] / 3 - 2) / jako, 1, a[1] / jako + (etu == "Koti"),
                 a[2] / jako, a[0] / jako + (etu == "Vieras" ? i : 0), g.joukkueet[i]});
        }
    }
    // Home win, away win, draw, home win in overtime, away win by shootout, in turn.
    const QVariantList liput[5] = {{true, false, false, false, true, false, false},
                                   {false, true, false, true, false, false, false},
                                   {false, false, true, false, false, false, false},
                                   {true, false, false, false, true, true, false},
                                   {false, true, false, true, false, false, true}};
    const int maalit[5][2] = {{4, 1}, {2, 5}, {3, 3}, {3, 2}, {2, 3}};
    QDateTime aika(QDate(2026, 1, 1), QTime(18, 30));
    int n = 0;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            if (i == j)
                continue;
            // Picks the result pattern from the pair. For i=0, j=1, t=2 gives a 3–3 draw; the
            // return match i=1, j=0 gives t=3, a 3–2 overtime home win.
            const int t = (i * 3 + j * 2) % 5;
            fixture::insertStoredMatch(env.db(), g.l, g.joukkueet[i], g.l, g.joukkueet[j], maalit[t][0], maalit[t][1],
                                       liput[t], false,
                                       aika.addSecs(3600 * 24 * n++).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    return g;
}

struct Raportti {
    fixture::Environment env;
    // env is declared before g, so it is built first and teeLiiga can use it in this default
    // member initializer; swapping the two would hand teeLiiga an unbuilt environment.
    Liiga g = teeLiiga(env);
    QStringList kutsut;

    // Runs the report with the processor missing, so that xml.xml stays, and gives its bytes
    // with the program folder written as /opt/Tarvanti.
    QByteArray aja(const raportti::Asetukset& a, const raportti::Runko& runko)
    {
        env.fakes.processes.canStart = false;
        raportti::Ikkuna ikkuna;
        raportti::TeeRaportti(env.bas.palvelut, env.folder.path(), a, ikkuna, runko);
        QFile f(env.folder.path() + QStringLiteral("/temp/xml.xml"));
        // A missing file gives empty bytes, which then fail the golden or endsWith check.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Replacing the temp folder path makes the bytes the same on every run, which the golden
        // comparison needs.
        return f.readAll().replace(env.folder.path().toUtf8(), "/opt/Tarvanti");
    }
};

// The report asked for without a league: its settings, and how it writes its tables with the
// league chosen or not and the standings' query built or not.
using Asetukset = raportti::Asetukset (*)();
using Kirjoitus = bool (*)(Raportti& r, raportti::XmlOut& out, const QString& html, const QString& aika,
                           bool liigaValittu, bool kyselyRakennettu);

} // namespace

// Both are plain function pointers so that QTest can carry them as data columns; the lambdas
// assigned to them must therefore capture nothing.
Q_DECLARE_METATYPE(Asetukset)
Q_DECLARE_METATYPE(Kirjoitus)

class TestSarjataulukkoRaportti : public QObject {
    Q_OBJECT
private slots:
    void standingsReport();
    void formTableReport();
    void formTableReportOfAnAbandonedTable();
    void noLeagueChosen_data();
    void noLeagueChosen();
};

void TestSarjataulukkoRaportti::standingsReport()
{
    Raportti r;
    // The processor is missing, so the conversion fails and says so.
    r.env.fakes.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    const QByteArray xml =
        r.aja(sarja::sarjataulukkoRaportti(), [&](raportti::XmlOut& out, const QString& html, const QString& aika) {
            return sarja::KirjoitaSarjataulukot(
                out, html, aika, r.env.db(), r.env.bas.viestit(), r.g.l, true,
                [&](int k) {
                    r.kutsut << QString::number(k);
                    return db::Query{sarja::sarjataulukonSQL(k, r.g.l), {}};
                },
                nullptr);
        });
    QCOMPARE(r.kutsut, (QStringList{"1", "2", "3"}));
    QCOMPARE(r.env.fakes.messages.texts(), QStringList{QStringLiteral("XML->HTML muunnos ei onnistunut!")});
    // Exactly one start is attempted, even though the fake refuses it.
    QCOMPARE(r.env.fakes.processes.started().size(), 1);
    COMPARE_GOLDEN(xml, QStringLiteral("Sarjataulukko.xml"));
}

void TestSarjataulukkoRaportti::formTableReport()
{
    Raportti r;
    // Points are read once before the run and reused for each of the three tables.
    const Pisteet p = r.env.bas.pisteet();
    r.env.fakes.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    const QByteArray xml =
        r.aja(sarja::kuntopuntariRaportti(), [&](raportti::XmlOut& out, const QString& html, const QString& aika) {
            return sarja::KirjoitaKuntopuntarit(
                out, html, aika, r.env.db(), r.env.bas.viestit(), r.g.l, true, 5,
                [&](int k) {
                    r.kutsut << QString::number(k);
                    // Each kind's form table must compute in full, with the same 5 as passed to
                    // KirjoitaKuntopuntarit, before the writer reads it.
                    QCOMPARE(sarja::laskeKuntopuntari(r.env.db(), r.g.l, k, 5, p), sarja::KuntoTulos::Valmis);
                },
                nullptr);
        });
    QCOMPARE(r.kutsut, (QStringList{"1", "2", "3"}));
    QCOMPARE(r.env.fakes.messages.texts(), QStringList{QStringLiteral("XML->HTML muunnos ei onnistunut!")});
    QCOMPARE(r.env.fakes.processes.started().size(), 1);
    COMPARE_GOLDEN(xml, QStringLiteral("Kuntopuntari.xml"));
}

void TestSarjataulukkoRaportti::formTableReportOfAnAbandonedTable()
{
    Raportti r;
    // Ilves's home matches made practice matches: the home table stops at Ilves, after the three
    // teams before it, and lists only those; the other two tables are whole.
    QCOMPARE(r.env.db().execute(QStringLiteral("UPDATE Ottelut SET Harjoitusottelu = -1 WHERE Kotijoukkue_Id = ?"),
                                {r.g.joukkueet[3]}),
             qint64(6));
    r.env.fakes.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    const QByteArray xml =
        r.aja(sarja::kuntopuntariRaportti(), [&](raportti::XmlOut& out, const QString& html, const QString& aika) {
            return sarja::KirjoitaKuntopuntarit(
                out, html, aika, r.env.db(), r.env.bas.viestit(), r.g.l, true, 5,
                [&](int k) { sarja::laskeKuntopuntari(r.env.db(), r.g.l, k, 5, r.env.bas.pisteet()); }, nullptr);
        });
    QCOMPARE(r.env.fakes.messages.texts(), QStringList{QStringLiteral("XML->HTML muunnos ei onnistunut!")});
    QCOMPARE(r.env.fakes.processes.started().size(), 1);
    COMPARE_GOLDEN(xml, QStringLiteral("KuntopuntariKesken.xml"));
}

void TestSarjataulukkoRaportti::noLeagueChosen_data()
{
    QTest::addColumn<Asetukset>("asetukset");
    QTest::addColumn<Kirjoitus>("kirjoitus");
    QTest::addColumn<bool>("liigaValittu");
    QTest::addColumn<bool>("kyselyRakennettu");
    const Kirjoitus sarjataulukot = [](Raportti& r, raportti::XmlOut& out, const QString& html, const QString& aika,
                                       bool liigaValittu, bool kyselyRakennettu) {
        return sarja::KirjoitaSarjataulukot(
            out, html, aika, r.env.db(), r.env.bas.viestit(), r.g.l, liigaValittu,
            [&](int k) {
                // An empty db::Query stands for a query that was never built.
                return kyselyRakennettu ? db::Query{sarja::sarjataulukonSQL(k, r.g.l), {}} : db::Query{};
            },
            nullptr);
    };
    // The form-table writer takes no query, so kyselyRakennettu is ignored and its callback does
    // nothing.
    const Kirjoitus kuntopuntarit = [](Raportti& r, raportti::XmlOut& out, const QString& html, const QString& aika,
                                       bool liigaValittu, bool) {
        return sarja::KirjoitaKuntopuntarit(
            out, html, aika, r.env.db(), r.env.bas.viestit(), r.g.l, liigaValittu, 5, [](int) {}, nullptr);
    };
    // The first row clears the league flag while a query is still built; the second keeps the flag
    // but returns an empty query.
    QTest::newRow("standings, league left from before")
        << Asetukset(&sarja::sarjataulukkoRaportti) << sarjataulukot << false << true;
    QTest::newRow("standings, no query ever built")
        << Asetukset(&sarja::sarjataulukkoRaportti) << sarjataulukot << true << false;
    QTest::newRow("form table") << Asetukset(&sarja::kuntopuntariRaportti) << kuntopuntarit << false << true;
}

void TestSarjataulukkoRaportti::noLeagueChosen()
{
    QFETCH(Asetukset, asetukset);
    QFETCH(Kirjoitus, kirjoitus);
    QFETCH(bool, liigaValittu);
    QFETCH(bool, kyselyRakennettu);
    Raportti r;
    const raportti::Asetukset a = asetukset();
    // Each failure path must show this same message, with no icon and an empty title, as checked
    // below.
    r.env.fakes.messages.expectOk(QStringLiteral("Kyselyn välitys epäonnistui!"));
    const QByteArray xml = r.aja(a, [&](raportti::XmlOut& out, const QString& html, const QString& aika) {
        return kirjoitus(r, out, html, aika, liigaValittu, kyselyRakennettu);
    });
    QCOMPARE(r.env.fakes.messages.texts(), QStringList{QStringLiteral("Kyselyn välitys epäonnistui!")});
    QCOMPARE(r.env.fakes.messages.shown()[0].icon, platform::Icon::None);
    QCOMPARE(r.env.fakes.messages.shown()[0].title, QString());
    // No process is started, so the run stops before any conversion.
    QCOMPARE(r.env.fakes.processes.started().size(), 0);
    // The XML must end right after the title and the opening sarjataulukot tag with CRLF line
    // ends, so no table was written.
    QCOMPARE(xml.endsWith("<otsikko>" + a.otsikko.toLatin1() + "</otsikko>\r\n<sarjataulukot>\r\n"), true);
}

QTEST_GUILESS_MAIN(TestSarjataulukkoRaportti)
#include "tst_sarjataulukkoraportti.moc"
