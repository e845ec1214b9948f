// The real processor on our own stylesheet: every kind of report XML becomes a page.
#include "support/Fakes.h"
#include "support/Golden.h"

#include "platform/os/RealServices.h"
#include "reports/TeeRaportti.h"

#include <QDir>
#include <QFile>

#include <signal.h>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

// Registers OpenResult with the meta-type system so a QTest data column can hold it, as
// desktopOpenerAsItEnds_data does.
Q_DECLARE_METATYPE(platform::OpenResult)

namespace {

// A program folder with our xml/ folder and a temp/ folder.
struct Kansio {
    // Declared before P on purpose: members are set up in declaration order, so P's initialiser
    // can already read dir.path(). The whole tree goes when the Kansio does, so each case starts
    // with empty folders.
    QTemporaryDir dir;
    // The program folder's name holds a blank, so every run passes the processor paths with a
    // space in them.
    QString P = dir.path() + QStringLiteral("/ohjelma kansio");
    Kansio()
    {
        QDir().mkpath(P + QStringLiteral("/xml"));
        QDir().mkpath(P + QStringLiteral("/temp"));
        for (const char* n : {"saxon", "Versalo.xsl", "Versalo.dtd"}) {
            const QString kohde = P + QStringLiteral("/xml/") + QLatin1String(n);
            QFile::copy(QStringLiteral(TARVANTI_XML_DIR "/") + QLatin1String(n), kohde);
            // Owner write is added to each copy so it can be changed or removed with the temporary
            // folder, whatever mode the source file had.
            QFile::setPermissions(kohde, QFile::permissions(kohde) | QFileDevice::WriteOwner);
        }
    }
    // The one input every case writes and muunna hands the processor.
    QString xml() const { return P + QStringLiteral("/temp/xml.xml"); }
    QString xsl() const { return P + QStringLiteral("/xml/Versalo.xsl"); }
    QString saxon() const { return P + QStringLiteral("/xml/saxon"); }
};

// Runs the launcher as the report sequence does; gives the exit code, -1 when it did not start.
int muunna(const Kansio& k, const QString& html, const QString& xsl)
{
    // The arguments go in the order "-o", page, source, stylesheet.
    platform::QtProcessLauncher launcher;
    auto p = launcher.start(k.saxon(), {QStringLiteral("-o"), html, k.xml(), xsl});
    if (!p)
        return -1;
    // A processor still running after 30 seconds gives -2 instead of blocking the case; callers
    // compare with 0, so -1 and -2 both fail.
    if (!p->waitForFinished(30000))
        return -2;
    return p->exitCode();
}

QByteArray lue(const QString& polku)
{
    // A file that cannot be opened reads as an empty array, so a missing page fails the checks
    // that follow rather than stopping here.
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The charset the page declares in its Content-Type meta element, "" when it declares none.
QString ilmoitettuMerkisto(const QByteArray& sivu)
{
    // Static, so the pattern is built once. The capture stops at the first character outside the
    // class, so in content="text/html; charset=ISO-8859-1" it takes ISO-8859-1 and the closing
    // quote ends it.
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset=([A-Za-z0-9_.:-]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The bytes are read as Latin-1, one character per byte, so the ASCII markup matches whatever
    // the page's encoding; a page with no match gives an empty capture.
    return meta.match(QString::fromLatin1(sivu)).captured(1);
}

} // namespace

// Each case makes its own Kansio, so no case sees another's input, page or scripts.
class TestMuunnin : public QObject {
    Q_OBJECT
private slots:
    void everyReportBecomesAPage_data();
    void everyReportBecomesAPage();
    void pageReadsInFinnish_data();
    void pageReadsInFinnish();
    void latestMatchesListEachKindApart();
    void missingStylesheetWritesNoPage();
    void launcherWantsItsCommandLine();
    void wholeReportThroughTheProcessor();
    void desktopOpenerAsItEnds_data();
    void desktopOpenerAsItEnds();
};

void TestMuunnin::everyReportBecomesAPage_data()
{
    // A file from the golden data folder and the byte strings its page must hold. Non-ASCII
    // letters are given as byte escapes because the page is compared raw and pageReadsInFinnish
    // checks that it declares ISO-8859-1.
    QTest::addColumn<QString>("tiedosto");
    QTest::addColumn<QByteArrayList>("sivulla");
    // The entities in the expected cells show that markup characters in the data come out escaped,
    // not as tags.
    QTest::newRow("standings") << QStringLiteral("Sarjataulukko.xml")
                               << QByteArrayList{"<title>Tarvanti -sarjataulukot</title>",
                                                 "<h1>Sarjataulukko</h1>",
                                                 "Tarvanti, versio: 0.98",
                                                 "<td>&#352;koda &lt;Team&gt;</td>",
                                                 "<td>K\xE4rp\xE4t</td>",
                                                 "Raportti luotu: 14.12.2026  15:30:05",
                                                 "<a href=\"#taulukko3\">Vierassarjataulukko</a>",
                                                 "<tr class=\"karki\">",
                                                 "<td class=\"luku\">-25</td>"};
    QTest::newRow("form table") << QStringLiteral("Kuntopuntari.xml")
                                << QByteArrayList{"<title>Tarvanti -kuntopuntarit</title>", "<h1>Kuntopuntari</h1>",
                                                  "<a href=\"#taulukko2\">Kotikuntopuntari</a>",
                                                  "<td>HIFK &amp; Co</td>"};
    // An abandoned form table is checked only for its title and for its third table's anchor still
    // being written.
    QTest::newRow("form table, abandoned")
        << QStringLiteral("KuntopuntariKesken.xml")
        << QByteArrayList{"<title>Tarvanti -kuntopuntarit</title>", "id=\"taulukko3\""};
    QTest::newRow("played matches") << QStringLiteral("Ottelut.xml")
                                    << QByteArrayList{"<title>Tarvanti -ottelulistaus</title>",
                                                      "<h1>Raportti pelatuista otteluista</h1>",
                                                      "Rajatut joukkueet: Ei rajauksia",
                                                      "Otteluiden m\xE4\xE4r\xE4 on rajattu viimeiseen 4:een otteluun.",
                                                      "<td>Hyv\xE4 &lt;peli&gt; &amp; \"yleis\xF6\"</td>",
                                                      "<td class=\"keski\">x-x</td>",
                                                      "<td>HIFK &amp; Co</td>",
                                                      "<td>rl. 2-3</td>"};
    QTest::newRow("team statistics") << QStringLiteral("Tilasto-esimerkki.xml")
                                     << QByteArrayList{"<title>Tarvanti -tilastolistaus</title>",
                                                       "<h2>\xC4ss\xE4t (SM-liiga)</h2>",
                                                       "<th scope=\"row\">Pisteit\xE4 / ottelu</th>",
                                                       "<h2>Viimeiset 4 ottelua</h2>",
                                                       "<th scope=\"row\">P\xE4\xE4st\xF6t ka. / 3. er\xE4</th>"};
}

void TestMuunnin::everyReportBecomesAPage()
{
    QFETCH(QString, tiedosto);
    QFETCH(QByteArrayList, sivulla);
    Kansio k;
    // QFile::copy does not overwrite, which works here because each case's temp/ folder starts
    // empty.
    QVERIFY(QFile::copy(golden::dataFolder() + QLatin1Char('/') + tiedosto, k.xml()));
    const QString html = k.P + QStringLiteral("/temp/Raportti-14122026_153005.html");
    QCOMPARE(muunna(k, html, k.xsl()), 0);
    const QByteArray sivu = lue(html);
    // A processor that wrote nothing, or wrote an error text, fails here before the content
    // checks.
    QVERIFY(sivu.startsWith("<!DOCTYPE html"));
    for (const QByteArray& s : sivulla)
        QVERIFY2(sivu.contains(s), s.constData());
}

void TestMuunnin::pageReadsInFinnish_data()
{
    QTest::addColumn<QString>("tiedosto");
    QTest::addColumn<QStringList>("sivulla");
    // The column headings shared by the standings and the form table; each row adds its own
    // strings with +.
    const QStringList taulukko{"<th>Joukkue</th>", "<th>Ott</th>", "<th>Vo</th>",     "<th>Ta</th>",
                               "<th>Hä</th>",      "<th>Jv</th>",  "<th>Ma</th>",     "<th>-</th>",
                               "<th>Pä</th>",      "<th>+/-</th>", "<th>Pisteet</th>"};
    QTest::newRow("standings") << QStringLiteral("Sarjataulukko.xml")
                               << taulukko +
            QStringList{"<h2>Sarjataulukko: Ässät &amp; &lt;Liiga&gt;</h2>", "<td>Kärpät</td>"};
    QTest::newRow("form table") << QStringLiteral("Kuntopuntari.xml")
                                << taulukko + QStringList{"<h2>Kotikuntopuntari: Ässät &amp; &lt;Liiga&gt;</h2>"};
    QTest::newRow("played matches") << QStringLiteral("Ottelut.xml")
                                    << QStringList{"<p class=\"rajaus\">Kotiliiga: Ässät &amp; &lt;Liiga&gt;</p>",
                                                   "<p class=\"rajaus\">Vierasliiga: Mestis \"M\"</p>",
                                                   "<th>Nro</th>",
                                                   "<th>Kotijoukkue</th>",
                                                   "<th>Vierasjoukkue</th>",
                                                   "<th>Tulos</th>",
                                                   "<th>1. erä</th>",
                                                   "<th>2. erä</th>",
                                                   "<th>3. erä</th>",
                                                   "<th>Päivä</th>",
                                                   "<th>Kommentti</th>",
                                                   "Otteluiden määrä on rajattu viimeiseen 4:een otteluun."};
    QTest::newRow("team statistics") << QStringLiteral("Tilasto-esimerkki.xml")
                                     << QStringList{"<h2>Ässät (SM-liiga)</h2>",
                                                    "<th>Kaikki</th>",
                                                    "<th>Kotona</th>",
                                                    "<th>Vieraissa</th>",
                                                    "<th scope=\"row\">Päästöt ka. / 3. erä</th>",
                                                    "<h2>Viimeiset 4 ottelua</h2>"};
}

// The page is read as a browser reads it, by the charset it declares; every text the stylesheet
// writes itself comes out as it stands there, next to the names from the data.
void TestMuunnin::pageReadsInFinnish()
{
    QFETCH(QString, tiedosto);
    QFETCH(QStringList, sivulla);
    Kansio k;
    QVERIFY(QFile::copy(golden::dataFolder() + QLatin1Char('/') + tiedosto, k.xml()));
    const QString html = k.P + QStringLiteral("/temp/Raportti-14122026_153005.html");
    QCOMPARE(muunna(k, html, k.xsl()), 0);
    const QByteArray tavut = lue(html);
    const QString merkisto = ilmoitettuMerkisto(tavut);
    // The byte rows of everyReportBecomesAPage hold only if this declaration stays ISO-8859-1.
    QCOMPARE(merkisto.toLower(), QStringLiteral("iso-8859-1"));
    // The decoder is chosen by the declared name, as a browser chooses it; an unknown name leaves
    // it invalid.
    QStringDecoder dekooderi(merkisto.toLatin1().constData());
    QVERIFY(dekooderi.isValid());
    const QString sivu = dekooderi(tavut);
    // Catches bytes the declared charset cannot map, which would matter if the declaration
    // changed.
    QVERIFY(!dekooderi.hasError());
    for (const QString& s : sivulla)
        QVERIFY2(sivu.contains(s), qPrintable(s));
    // "Ã" is what UTF-8 letters such as ä turn into when read as Latin-1; on failure the message
    // shows the 40 characters around the first one.
    QVERIFY2(!sivu.contains(QStringLiteral("Ã")), qPrintable(sivu.mid(sivu.indexOf(QStringLiteral("Ã")) - 20, 40)));
    // A replacement character would also mean bytes and declaration disagree.
    QVERIFY(!sivu.contains(QChar::ReplacementCharacter));
}

// The lines of the latest matches are as wide as the names in them: each kind is a list of its own
// (so the lists can stand one under another on a narrow page) with only the matches played.
void TestMuunnin::latestMatchesListEachKindApart()
{
    Kansio k;
    // The golden statistics file with its one away match emptied. The search is byte-exact, so it
    // must match the file's spacing and encoding; if it matches nothing, the "Vieraissa" check
    // below fails.
    QByteArray xml = lue(golden::dataFolder() + QStringLiteral("/Tilasto-esimerkki.xml"));
    // No away match among the latest.
    xml.replace(QByteArray("<lisatilasto_ottelu_vieras>01.12.2026 HIFK &amp; Co   - \xC4ss\xE4t        1 - 4"
                           "</lisatilasto_ottelu_vieras>"),
                QByteArray("<lisatilasto_ottelu_vieras></lisatilasto_ottelu_vieras>"));
    QFile f(k.xml());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    const QString html = k.P + QStringLiteral("/temp/Raportti-14122026_153005.html");
    QCOMPARE(muunna(k, html, k.xsl()), 0);
    // Latin-1 agrees with the charset the page declares, so the literals below compare as readable
    // text.
    const QString sivu = QString::fromLatin1(lue(html));
    const QString alku = QStringLiteral("<table class=\"viimeiset\">\n<thead><tr><th>");
    // Three lists: all matches, home and away.
    QCOMPARE(sivu.count(QStringLiteral("<table class=\"viimeiset\">")), 3);
    // The fixed-width padding inside each line survives the transformation; both matches appear
    // under "Kaikki".
    QVERIFY(sivu.contains(alku +
                          QStringLiteral("Kaikki</th></tr></thead>\n<tbody>\n"
                                         "<tr><td class=\"rivi\">14.12.2026 Ässät       - HIFK &amp; Co     "
                                         "3 - 2 ja.</td></tr>\n<tr><td class=\"rivi\">01.12.2026 HIFK &amp; Co "
                                         "  - Ässät        1 - 4</td></tr>\n</tbody>")));
    QVERIFY(sivu.contains(alku +
                          QStringLiteral("Kotona</th></tr></thead>\n<tbody><tr><td class=\"rivi\">14.12.2026 "
                                         "Ässät       - HIFK &amp; Co     3 - 2 ja.</td></tr></tbody>")));
    // An away list with no match played shows one "-" row.
    QVERIFY(sivu.contains(
        alku + QStringLiteral("Vieraissa</th></tr></thead>\n<tbody><tr><td class=\"rivi\">-</td></tr></tbody>")));
    // An emptied element must not become an empty row.
    QCOMPARE(sivu.contains(QStringLiteral("<td class=\"rivi\"></td>")), false);
}

void TestMuunnin::missingStylesheetWritesNoPage()
{
    Kansio k;
    QVERIFY(QFile::copy(golden::dataFolder() + QStringLiteral("/Sarjataulukko.xml"), k.xml()));
    const QString html = k.P + QStringLiteral("/temp/Sarjataulukko-14122026_153005.html");
    // The stylesheet path names a file that does not exist; any non-zero result counts, including
    // -1 and -2.
    QVERIFY(muunna(k, html, k.P + QStringLiteral("/xml/Puuttuu.xsl")) != 0);
    QCOMPARE(QFile::exists(html), false);
}

void TestMuunnin::launcherWantsItsCommandLine()
{
    Kansio k;
    platform::QtProcessLauncher launcher;
    // Without "-o" and the page, the processor script is expected to end with 2.
    auto p = launcher.start(k.saxon(), {k.xml(), k.xsl()});
    QVERIFY(p);
    QVERIFY(p->waitForFinished(30000));
    // 2 is the exit code this case requires for a wrong command line.
    QCOMPARE(p->exitCode(), 2);
}

void TestMuunnin::wholeReportThroughTheProcessor()
{
    Kansio k;
    fakes::FakeServices f;
    platform::QtProcessLauncher launcher;
    // The fakes stand in for every service except processes, so only the transformation runs for
    // real.
    platform::Services palvelut = f.services();
    palvelut.processes = &launcher;
    raportti::Asetukset a;
    a.juuri = QStringLiteral("Versalo_sarjataulukot");
    a.otsikonLoppu = QStringLiteral(" -sarjataulukot");
    a.otsikko = QStringLiteral("Sarjataulukko");
    // The name start has "/" and two '"' that come out as "_": "Tilasto(../\"A&B\")-" becomes
    // "Tilasto(..__A&B_)-", while "(", "&" and ")" stay.
    a.nimenAlku = QStringLiteral("Tilasto(../\"A&B\")-");
    const QString html = k.P + QStringLiteral("/temp/Tilasto(..__A&B_)-14122026_153005.html");
    // The fake answers Yes only to this exact question, its CR LF and the page path included.
    f.messages.answer(platform::Answer::Yes,
                      QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") +
                          html);
    // The writer gives only the root element and returns true as success; the page must still get
    // the stylesheet's heading.
    const auto tulos = raportti::TeeRaportti(palvelut, k.P, a, raportti::Ikkuna{},
                                             [](raportti::XmlOut& out, const QString&, const QString&) {
                                                 out.rivi(QStringLiteral("<sarjataulukot>"));
                                                 out.rivi(QStringLiteral("</sarjataulukot>"));
                                                 return true;
                                             });
    QCOMPARE(tulos, raportti::Tulos::Avattu);
    // The shell is asked once, with the page just written.
    QCOMPARE(f.shell.openedDocuments(), QStringList{html});
    QVERIFY(lue(html).contains("<h1>Sarjataulukko</h1>"));
    // The temporary XML is removed once the page exists.
    QCOMPARE(QFile::exists(k.xml()), false);
}

// The real shell with an opener of our own on the path: its exit status tells how it went, and one
// that stays (as some desktops' tools stay until the browser closes) is left running.
void TestMuunnin::desktopOpenerAsItEnds_data()
{
    QTest::addColumn<QByteArray>("avaaja");
    QTest::addColumn<platform::OpenResult>("tulos");
    QTest::addColumn<bool>("jaaKayntiin");
    // Exit 0 reads as Opened, 2 as NotFound, and both 3 and 4 as Failed.
    QTest::newRow("opened") << QByteArray("exit 0\n") << platform::OpenResult::Opened << false;
    QTest::newRow("no such file") << QByteArray("exit 2\n") << platform::OpenResult::NotFound << false;
    QTest::newRow("no tool for the desktop") << QByteArray("exit 3\n") << platform::OpenResult::Failed << false;
    QTest::newRow("the tool failed") << QByteArray("exit 4\n") << platform::OpenResult::Failed << false;
    // exec makes sleep take over the script's process id, so the id the script writes is the one
    // still alive, and a tool that stays still counts as Opened.
    QTest::newRow("stays") << QByteArray("exec sleep 60\n") << platform::OpenResult::Opened << true;
}

void TestMuunnin::desktopOpenerAsItEnds()
{
    QFETCH(QByteArray, avaaja);
    QFETCH(platform::OpenResult, tulos);
    QFETCH(bool, jaaKayntiin);
    Kansio k;
    // bin is outside the program folder, so the fake opener is found only through PATH.
    const QString bin = k.dir.path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    const QString ajettu = k.dir.path() + QStringLiteral("/ajettu");
    {
        QFile f(bin + QStringLiteral("/xdg-open"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // It leaves its process id and its argument behind, then ends as the case says.
        f.write("#!/bin/sh\necho $$ \"$1\" > '" + ajettu.toUtf8() + "'\n" + avaaja);
        f.close();
        // Without the execute bit the PATH search would pass the script over.
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    const QString sivu = k.P + QStringLiteral("/temp/Sarjataulukko-14122026_153005.html");
    // An empty page is enough; the opener only has to be handed an existing path.
    QFile h(sivu);
    QVERIFY(h.open(QIODevice::WriteOnly));
    h.close();
    const QByteArray polku = qgetenv("PATH");
    // Put first so this xdg-open is found before any system one.
    qputenv("PATH", bin.toUtf8() + ':' + polku);
    platform::QtProcessLauncher launcher;
    platform::QtEventPump pump;
    platform::SystemClock kello;
    platform::OpenResult saatu;
    {
        platform::XdgShell shell(launcher, pump, kello);
        saatu = shell.openDocument(sivu);
    }
    // Restored before any QCOMPARE can return early and leave the changed PATH behind.
    qputenv("PATH", polku);
    QCOMPARE(saatu, tulos);
    const QList<QByteArray> jalki = lue(ajettu).trimmed().split(' ');
    // The pieces after the id are joined again, since the path's own blank split it.
    QCOMPARE(QString::fromUtf8(jalki.mid(1).join(' ')), sivu);
    // With no file written the id reads as 0 and the next check fails.
    const qint64 pid = jalki.value(0).toLongLong();
    QVERIFY(pid > 0);
    // Still there once the shell and its wait are gone: neither ended nor waited for.
    QCOMPARE(::kill(pid_t(pid), 0) == 0, jaaKayntiin);
    if (jaaKayntiin)
        ::kill(pid_t(pid), SIGTERM);
}

// No windows here, so the test runs without a GUI application, unlike the window tests.
QTEST_GUILESS_MAIN(TestMuunnin)
#include "tst_muunnin.moc"
