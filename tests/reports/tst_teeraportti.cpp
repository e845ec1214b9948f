/*
 * Drives the whole report sequence raportti::TeeRaportti through fake services. The sequence
 * writes the XML into the temp folder under the program folder, starts the saxon processor on it,
 * asks whether to show the HTML page, opens it through the shell and cleans up. Ajo builds one
 * run: a temporary program folder, window callbacks that record window events and status texts in
 * order, and a fake processor that writes the page when run. Each test changes one setting or fake
 * and checks the Tulos, the boxes, the started processes and the files left. SlowLauncher and
 * TickingClock stand in where the timing of waits or clock readings matters.
 */
#include "support/Fakes.h"

#include "platform/db/DbError.h"
#include "platform/os/RealServices.h"
#include "reports/TeeRaportti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using platform::Answer;
using platform::Icon;
using Ending = fakes::FakeProcessLauncher::Ending;
// These declarations let the types be used as QTest data columns.
Q_DECLARE_METATYPE(std::optional<Ending>)
Q_DECLARE_METATYPE(raportti::Tulos)

namespace {

// A processor that ends only after the given number of waits, or never (-1).
class SlowProcess : public platform::RunningProcess {
public:
    // waits counts calls of waitForFinished before the process ends, and a negative count means it
    // never ends. leftRunning refers to the launcher's flag, so the test can read it after the
    // process object is gone.
    SlowProcess(int waits, std::function<void()> onFinish, bool& leftRunning)
        : m_left(waits),
          m_onFinish(std::move(onFinish)),
          m_leftRunning(leftRunning)
    {
    }
    // Every call counts as one step whatever timeout is asked, so how much time passes is decided
    // by the caller's clock, not here.
    bool waitForFinished(int) override
    {
        step();
        return m_done;
    }
    bool isFinished() const override { return m_done; }
    int exitCode() const override { return 0; }
    void letRunOn() override { m_leftRunning = true; }

private:
    void step()
    {
        // Once finished, or when hung with a negative count, further waits change nothing.
        if (m_done || m_left < 0)
            return;
        // With waits 5, the fifth call sets m_done and runs onFinish. With 0, the first call
        // already finishes, since --0 gives -1.
        if (--m_left <= 0) {
            m_done = true;
            // onFinish runs once, at the moment of finishing, so it sees the files exactly as they
            // are while the processor still counts as running.
            if (m_onFinish)
                m_onFinish();
        }
    }
    int m_left;
    std::function<void()> m_onFinish;
    // Refers to the launcher's member, so the launcher must outlive every process it started.
    bool& m_leftRunning;
    bool m_done = false;
};

class SlowLauncher : public platform::ProcessLauncher {
public:
    // Copied into each process at its start, so a change affects only later starts.
    int waits = 3;
    std::function<void()> onFinish;
    bool leftRunning = false; // the sequence let the processor run on
    std::unique_ptr<platform::RunningProcess> start(const QString&, const QStringList&) override
    {
        // Every start gets a fresh process sharing the launcher's onFinish and flag.
        return std::make_unique<SlowProcess>(waits, onFinish, leftRunning);
    }
    // Detached starts always report failure.
    bool startDetached(const QString&, const QStringList&) override { return false; }
};

// A clock that moves one second at every reading.
class TickingClock : public platform::Clock {
public:
    // mutable because now() is const yet must advance at each reading.
    mutable QDateTime t = QDateTime(QDate(2026, 12, 14), QTime(15, 30, 5));
    // Returns the time before the tick: the first reading gives 15:30:05 and the second gives
    // 15:30:06.
    QDateTime now() const override
    {
        const QDateTime r = t;
        t = t.addSecs(1);
        return r;
    }
};

// Members are destroyed in reverse order, so the temporary folder, and every file in it, goes
// last.
struct Ajo {
    QTemporaryDir dir;
    QString P;
    fakes::FakeServices f;
    platform::Services palvelut;
    QStringList tapahtumat; // what the sequence did to the windows, in order
    // Status texts passed to asetaTila, in order.
    QStringList tilat;
    raportti::Ikkuna ikkuna;
    raportti::Asetukset asetukset;
    raportti::Runko runko;

    Ajo()
    {
        // The blank in the folder name checks that paths with spaces reach the processor as single
        // arguments.
        P = dir.path() + QStringLiteral("/ohjelma kansio");
        // Only xml is made, and temp is left for the sequence to create. folderCannotBeMade relies
        // on that.
        QDir().mkpath(P + QStringLiteral("/xml"));
        // Tests swap single members of palvelut, such as processes, clock or shell, after this
        // copy.
        palvelut = f.services();
        ikkuna.asetaTila = [this](const QString& t) { tilat << t; };
        ikkuna.odotusosoitin = [this](bool on) { tapahtumat << (on ? "odotus" : "osoitin"); };
        ikkuna.raporttitila = [this](bool on) { tapahtumat << (on ? "raporttitila" : "raporttitila pois"); };
        ikkuna.paaikkuna = [this](bool on) { tapahtumat << (on ? "paaikkuna esiin" : "paaikkuna piiloon"); };
        ikkuna.kohdista = [this] { tapahtumat << "kohdistus"; };
        asetukset.juuri = QStringLiteral("Versalo_sarjataulukot");
        asetukset.otsikonLoppu = QStringLiteral(" -sarjataulukot");
        asetukset.otsikko = QStringLiteral("Sarjataulukko");
        asetukset.nimenAlku = QStringLiteral("Sarjataulukko-");
        asetukset.kaksiKellonLukua = true;
        asetukset.piilotaPaaikkunaKunKaynnistyi = true;
        asetukset.siivousNayttaaJaKohdistaa = true;
        asetukset.osoitinNormaaliksiSuljettaessa = true;
        // The default body writes one empty element pair and returns true so the sequence goes on.
        runko = [](raportti::XmlOut& out, const QString&, const QString&) {
            out.rivi(QStringLiteral("<sarjataulukot>"));
            out.rivi(QStringLiteral("</sarjataulukot>"));
            return true;
        };
        // The processor writes the page when it ends.
        f.processes.onRun = [](const fakes::FakeProcessLauncher::Started& s) {
            if (s.program.endsWith(QStringLiteral("/xml/saxon")))
                kirjoitaSivu(s.arguments.value(1));
        };
    }
    // Static so SlowLauncher's onFinish can use it too. A failed QVERIFY returns from this helper
    // only, but still marks the test as failed.
    static void kirjoitaSivu(const QString& polku)
    {
        QFile h(polku);
        QVERIFY(h.open(QIODevice::WriteOnly));
        h.write("<html/>");
    }
    // The page name is nimenAlku followed by the fake clock's 14.12.2026 15:30:05 as
    // ddMMyyyy_hhmmss.
    QString html() const { return P + QStringLiteral("/temp/Sarjataulukko-14122026_153005.html"); }
    QString xml() const { return P + QStringLiteral("/temp/xml.xml"); }
    // Each call runs the whole sequence against the same folder and fakes, which
    // secondReportWhileOneRuns and longNameFitsTheFileSystem use.
    raportti::Tulos aja() { return raportti::TeeRaportti(palvelut, P, asetukset, ikkuna, runko); }
};

// Built as the sequence builds it, so answers scripted for a given page match the question it
// shows.
QString kysymys(const QString& html)
{
    return QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") + html;
}
// The two waiting boxes and the fallback notice, shown in this order when the processor does not
// end well.
const QString kesken = QStringLiteral("Raportin teko kesken...Valmis!");
const QString vieläkin = QStringLiteral("Raportin teko vieläkin kesken...");
const QString ilmanMuunnosta = QStringLiteral("XML --> HTML muunnos ei onnistunut. Raportin luominen epäonnistui. \r\n"
                                              "Yritetään avata raportti ilman muunnosta.");

} // namespace

class TestTeeRaportti : public QObject {
    Q_OBJECT
private slots:
    void answerNoDeletesTheXmlAndKeepsThePage();
    void answerYesOpensThePage();
    void processorStartedWithItsArguments();
    void processorCannotStart();
    void stylesheetMissingOffersTheXml();
    void failedRunTakesTheFallbackEvenWithAFile();
    void xmlMissingToo();
    void pageCannotBeOpened();
    void rawXmlCannotBeOpened();
    void openerOutcomes_data();
    void openerOutcomes();
    void openerOfAMissingFileIsNotStarted();
    void openerStillRunningIsLeftToRunAfterAboutThreeSeconds();
    void waitsForTheProcessorBeforeDeleting();
    void hungProcessorIsWaitedForAtMostThirtySeconds();
    void folderCannotBeMade();
    void xmlCannotBeWritten();
    void dataReadFailure();
    void bodyStopsTheReport();
    void formTableNeverHidesTheMainWindow();
    void creationTimeAfterTheBody();
    void hourglassUntilTheStartWasTried();
    void clockReadTwice();
    void safeFileName_data();
    void safeFileName();
    void longNameFitsTheFileSystem_data();
    void longNameFitsTheFileSystem();
    void secondReportWhileOneRuns();
    void playedMatchesAndTeamStatisticsParameters();
    void preparationHidesTheMainWindow_data();
    void preparationHidesTheMainWindow();
    void preparationFailsAfterHidingTheMainWindow();
};

// Answering No keeps the page for later but deletes the XML. The events show the hourglass and
// report mode first, the main window hidden once the processor started, then shown and focused at
// cleanup. checkDrained confirms every scripted answer was used.
void TestTeeRaportti::answerNoDeletesTheXmlAndKeepsThePage()
{
    Ajo a;
    a.f.messages.answer(Answer::No);
    QCOMPARE(a.aja(), raportti::Tulos::EiNaytetty);
    QCOMPARE(a.f.messages.shown().size(), 1);
    QCOMPARE(a.f.messages.shown()[0].icon, Icon::Question);
    QCOMPARE(a.f.messages.shown()[0].title, QStringLiteral("Näytä raportti?"));
    QCOMPARE(a.f.messages.shown()[0].text, kysymys(a.html()));
    QCOMPARE(a.f.messages.shown()[0].buttons, platform::Buttons::YesNo);
    QCOMPARE(a.f.messages.shown()[0].defaultAnswer, std::optional<Answer>(Answer::Yes));
    QCOMPARE(QFile::exists(a.xml()), false);
    QCOMPARE(QFile::exists(a.html()), true);
    QCOMPARE(a.tilat, (QStringList{"Tehdään raporttia, odota . . .", "Valmis.", "Valmis"}));
    QCOMPARE(a.tapahtumat,
             (QStringList{"odotus", "raporttitila", "raporttitila pois", "osoitin", "paaikkuna piiloon",
                          "paaikkuna esiin", "kohdistus"}));
    QCOMPARE(a.f.shell.openedDocuments(), QStringList());
    QCOMPARE(a.f.processes.started().size(), 1);
    a.f.checkDrained();
}

// Answering Yes hands the page to the shell and adds the opening status before the final one.
void TestTeeRaportti::answerYesOpensThePage()
{
    Ajo a;
    a.f.messages.answer(Answer::Yes);
    QCOMPARE(a.aja(), raportti::Tulos::Avattu);
    QCOMPARE(a.f.messages.texts(), QStringList{kysymys(a.html())});
    QCOMPARE(a.f.shell.openedDocuments(), QStringList{a.html()});
    QCOMPARE(QFile::exists(a.xml()), false);
    QCOMPARE(a.tilat,
             (QStringList{"Tehdään raporttia, odota . . .", "Valmis.", "Avataan raporttia, odota . . .", "Valmis"}));
    QCOMPARE(a.tapahtumat.last(), QStringLiteral("kohdistus"));
    QCOMPARE(a.f.processes.started().size(), 1);
}

// The processor gets -o, the page, the XML and the stylesheet, and runs attached so that the
// sequence can wait for it.
void TestTeeRaportti::processorStartedWithItsArguments()
{
    Ajo a;
    a.f.messages.answer(Answer::No, kysymys(a.html()));
    a.aja();
    QCOMPARE(a.f.processes.started().size(), 1);
    QCOMPARE(a.f.processes.started()[0].program, a.P + QStringLiteral("/xml/saxon"));
    QCOMPARE(a.f.processes.started()[0].arguments,
             (QStringList{QStringLiteral("-o"), a.html(), a.xml(), a.P + QStringLiteral("/xml/Versalo.xsl")}));
    QCOMPARE(a.f.processes.started()[0].detached, false);
}

// When the start fails, an untitled information box appears, the XML stays and the main window is
// never hidden.
void TestTeeRaportti::processorCannotStart()
{
    Ajo a;
    a.f.processes.canStart = false;
    a.f.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    QCOMPARE(a.aja(), raportti::Tulos::EiKaynnistynyt);
    QCOMPARE(a.f.messages.shown().size(), 1);
    QCOMPARE(a.f.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(a.f.messages.shown()[0].title, QString());
    QCOMPARE(a.f.messages.shown()[0].text, QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(QFile::exists(a.xml()), true);
    QCOMPARE(a.tapahtumat.contains(QStringLiteral("paaikkuna piiloon")), false);
    QCOMPARE(a.f.processes.started().size(), 1);
}

// Exit code 4 with no page written: after the two waiting boxes the sequence offers the raw XML
// and keeps it. The waiting boxes give event rounds, hence at least three pump calls.
void TestTeeRaportti::stylesheetMissingOffersTheXml()
{
    Ajo a;
    a.f.processes.exitCode = 4;
    a.f.processes.onRun = {};
    a.f.messages.answer(Answer::Yes);
    a.f.messages.expectOk(kesken);
    a.f.messages.expectOk(vieläkin);
    a.f.messages.expectOk(ilmanMuunnosta);
    QCOMPARE(a.aja(), raportti::Tulos::XmlAvattu);
    QCOMPARE(a.f.messages.texts(), (QStringList{kysymys(a.html()), kesken, vieläkin, ilmanMuunnosta}));
    QCOMPARE(a.f.messages.shown()[1].icon, Icon::None);
    QCOMPARE(a.f.messages.shown()[2].icon, Icon::None);
    QCOMPARE(a.f.messages.shown()[3].icon, Icon::Information);
    QCOMPARE(a.f.shell.openedDocuments(), QStringList{a.xml()});
    QCOMPARE(QFile::exists(a.xml()), true);
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(a.tapahtumat.last(), QStringLiteral("paaikkuna esiin"));
    QVERIFY(a.f.pump.calls >= 3);
    QCOMPARE(a.f.processes.started().size(), 1);
}

// The page is still written here, so a non-zero exit code alone is enough to take the fallback.
void TestTeeRaportti::failedRunTakesTheFallbackEvenWithAFile()
{
    Ajo a;
    a.f.processes.exitCode = 6; // a half-written page is not offered
    a.f.messages.answer(Answer::Yes);
    a.f.messages.expectOk(kesken);
    a.f.messages.expectOk(vieläkin);
    a.f.messages.expectOk(ilmanMuunnosta);
    QCOMPARE(a.aja(), raportti::Tulos::XmlAvattu);
    QCOMPARE(a.f.messages.texts(), (QStringList{kysymys(a.html()), kesken, vieläkin, ilmanMuunnosta}));
    QCOMPARE(a.f.shell.openedDocuments(), QStringList{a.xml()});
    QCOMPARE(a.f.processes.started().size(), 1);
}

// The XML is removed while the processor runs, so the fallback finds nothing and ends with a
// warning, opening no document.
void TestTeeRaportti::xmlMissingToo()
{
    Ajo a;
    a.f.processes.exitCode = 4;
    a.f.processes.onRun = [&a](const fakes::FakeProcessLauncher::Started&) { QFile::remove(a.xml()); };
    a.f.messages.answer(Answer::Yes);
    a.f.messages.expectOk(kesken);
    a.f.messages.expectOk(vieläkin);
    a.f.messages.expectOk(ilmanMuunnosta);
    a.f.messages.expectOk(
        QStringLiteral("Raportin tarvitsemaa xml-tiedostoa ei löytynyt.\r\nRaportin teko/näyttö ei onnistunut."));
    QCOMPARE(a.aja(), raportti::Tulos::EiLoytynyt);
    QCOMPARE(a.f.messages.shown().size(), 5);
    QCOMPARE(a.f.messages.shown()[4].icon, Icon::Warning);
    QCOMPARE(a.f.messages.shown()[4].text,
             QStringLiteral("Raportin tarvitsemaa xml-tiedostoa ei löytynyt.\r\nRaportin teko/näyttö ei onnistunut."));
    QCOMPARE(a.f.shell.openedDocuments(), QStringList());
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(a.f.processes.started().size(), 1);
}

// When the shell cannot open the page, the XML is kept and the main window comes back without
// focus.
void TestTeeRaportti::pageCannotBeOpened()
{
    Ajo a;
    a.f.shell.documentResults.enqueue(platform::OpenResult::Failed);
    a.f.messages.answer(Answer::Yes);
    a.f.messages.expectOk(QStringLiteral("Tarvanti ei saanut raporttia auki."));
    QCOMPARE(a.aja(), raportti::Tulos::EiAuki);
    QCOMPARE(a.f.messages.texts(),
             (QStringList{kysymys(a.html()), QStringLiteral("Tarvanti ei saanut raporttia auki.")}));
    QCOMPARE(a.f.messages.shown()[1].icon, Icon::Information);
    QCOMPARE(a.f.shell.openedDocuments(), QStringList{a.html()});
    QCOMPARE(a.f.processes.started().size(), 1);
    QCOMPARE(QFile::exists(a.xml()), true);
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(a.tapahtumat.last(), QStringLiteral("paaikkuna esiin"));
}

// Shell results are used in the order of the opens: NotFound on the page sends the sequence to the
// XML, and that open then fails.
void TestTeeRaportti::rawXmlCannotBeOpened()
{
    Ajo a;
    a.f.shell.documentResults.enqueue(platform::OpenResult::NotFound);
    a.f.shell.documentResults.enqueue(platform::OpenResult::Failed);
    a.f.messages.answer(Answer::Yes);
    a.f.messages.expectOk(ilmanMuunnosta);
    a.f.messages.expectOk(QStringLiteral("Tarvanti ei saanut raporttia auki."));
    QCOMPARE(a.aja(), raportti::Tulos::EiAuki);
    QCOMPARE(a.f.messages.texts(),
             (QStringList{kysymys(a.html()), ilmanMuunnosta, QStringLiteral("Tarvanti ei saanut raporttia auki.")}));
    QCOMPARE(a.f.messages.shown()[2].icon, Icon::Information);
    QCOMPARE(a.f.shell.openedDocuments(), (QStringList{a.html(), a.xml()}));
    QCOMPARE(QFile::exists(a.xml()), true);
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(a.tapahtumat.last(), QStringLiteral("paaikkuna esiin"));
    QCOMPARE(a.f.processes.started().size(), 1);
}

// The desktop's opener run as the program runs it, through the process seam: how xdg-open ends
// decides what the user is told, for the page and for the raw XML offered in its place.
void TestTeeRaportti::openerOutcomes_data()
{
    QTest::addColumn<Ending>("sivu");
    // An empty value means the XML opener must not be started at all.
    QTest::addColumn<std::optional<Ending>>("xml"); // the opener's end on the raw XML, when it is tried
    QTest::addColumn<raportti::Tulos>("tulos");
    QTest::addColumn<QStringList>("ilmoitukset"); // the boxes after the question
    QTest::addColumn<bool>("xmlJaa");
    QTest::addColumn<QString>("tila");
    const std::optional<Ending> ei;
    const QString eiAuki = QStringLiteral("Tarvanti ei saanut raporttia auki.");
    const QString eiLoydy =
        QStringLiteral("Raportin tarvitsemaa xml-tiedostoa ei löytynyt.\r\nRaportin teko/näyttö ei onnistunut.");
    using T = raportti::Tulos;
    // The rows read Ending as start success, exit code and whether the opener is still running.
    // Code 2 alone leads to the XML, while 1, 3, 4, a kill (-1) or a failed start give EiAuki at
    // once.
    QTest::newRow("page opened") << Ending{} << ei << T::Avattu << QStringList() << false << "Valmis";
    QTest::newRow("page's opener runs on")
        << Ending{true, 0, true} << ei << T::Avattu << QStringList() << false << "Valmis";
    QTest::newRow("page not found") << Ending{true, 2} << std::optional(Ending{}) << T::XmlAvattu
                                    << QStringList{ilmanMuunnosta} << true << "Valmis.";
    QTest::newRow("page: bad arguments") << Ending{true, 1} << ei << T::EiAuki << QStringList{eiAuki} << true
                                         << "Valmis.";
    QTest::newRow("page: no tool for the desktop")
        << Ending{true, 3} << ei << T::EiAuki << QStringList{eiAuki} << true << "Valmis.";
    QTest::newRow("page: the tool failed")
        << Ending{true, 4} << ei << T::EiAuki << QStringList{eiAuki} << true << "Valmis.";
    QTest::newRow("page: opener killed") << Ending{true, -1} << ei << T::EiAuki << QStringList{eiAuki} << true
                                         << "Valmis.";
    QTest::newRow("page: opener missing")
        << Ending{false} << ei << T::EiAuki << QStringList{eiAuki} << true << "Valmis.";
    QTest::newRow("xml's opener runs on") << Ending{true, 2} << std::optional(Ending{true, 0, true}) << T::XmlAvattu
                                          << QStringList{ilmanMuunnosta} << true << "Valmis.";
    QTest::newRow("xml not found") << Ending{true, 2} << std::optional(Ending{true, 2}) << T::EiLoytynyt
                                   << QStringList{ilmanMuunnosta, eiLoydy} << true << "Valmis.";
    QTest::newRow("xml: the tool failed") << Ending{true, 2} << std::optional(Ending{true, 4}) << T::EiAuki
                                          << QStringList{ilmanMuunnosta, eiAuki} << true << "Valmis.";
    QTest::newRow("xml: no tool for the desktop") << Ending{true, 2} << std::optional(Ending{true, 3}) << T::EiAuki
                                                  << QStringList{ilmanMuunnosta, eiAuki} << true << "Valmis.";
    QTest::newRow("xml: opener missing") << Ending{true, 2} << std::optional(Ending{false}) << T::EiAuki
                                         << QStringList{ilmanMuunnosta, eiAuki} << true << "Valmis.";
}

void TestTeeRaportti::openerOutcomes()
{
    QFETCH(Ending, sivu);
    QFETCH(std::optional<Ending>, xml);
    QFETCH(raportti::Tulos, tulos);
    QFETCH(QStringList, ilmoitukset);
    QFETCH(bool, xmlJaa);
    QFETCH(QString, tila);
    Ajo a;
    // The platform's XdgShell is put over the fake launcher, pump and clock, so its own waiting
    // logic decides the outcome.
    platform::XdgShell shell(a.f.processes, a.f.pump, a.f.clock);
    a.palvelut.shell = &shell;
    // Each event round moves the clock one second, so an opener that runs on reaches the shell's
    // time limit after a few rounds.
    a.f.pump.onPump = [&a] { a.f.clock.current = a.f.clock.current.addSecs(1); };
    const QString opener = QStringLiteral("xdg-open");
    // Scripted endings are used in start order, first for the page and then for the XML.
    a.f.processes.script(opener, sivu);
    if (xml)
        a.f.processes.script(opener, *xml);
    a.f.messages.answer(Answer::Yes);
    for (const QString& teksti : ilmoitukset)
        a.f.messages.expectOk(teksti);
    QCOMPARE(a.aja(), tulos);
    QCOMPARE(a.f.messages.texts(), QStringList{kysymys(a.html())} + ilmoitukset);
    // Index 0 is the question. Of the later boxes, those starting "Raportin " must be warnings and
    // the rest information.
    for (qsizetype i = 1; i < a.f.messages.shown().size(); ++i)
        QCOMPARE(a.f.messages.shown()[i].icon,
                 a.f.messages.shown()[i].text.startsWith(QStringLiteral("Raportin ")) ? Icon::Warning
                                                                                      : Icon::Information);
    const auto& ajetut = a.f.processes.started();
    // Start 0 is the processor, start 1 the page's opener and start 2, when tried, the XML's
    // opener.
    QCOMPARE(ajetut.size(), xml ? 3 : 2);
    QCOMPARE(ajetut[1].program, opener);
    QCOMPARE(ajetut[1].arguments, QStringList{a.html()});
    QCOMPARE(ajetut[1].detached, false);
    // An opener still running after the wait is handed to letRunOn, which the fake records as
    // leftRunning.
    QCOMPARE(ajetut[1].leftRunning, sivu.runsOn);
    if (xml) {
        QCOMPARE(ajetut[2].program, opener);
        QCOMPARE(ajetut[2].arguments, QStringList{a.xml()});
        QCOMPARE(ajetut[2].leftRunning, xml->runsOn);
    }
    QCOMPARE(QFile::exists(a.xml()), xmlJaa);
    QCOMPARE(QFile::exists(a.html()), true);
    QCOMPARE(a.tilat.last(), tila);
    // Focus is given only after the page opened. Every other ending only shows the main window
    // again.
    QCOMPARE(a.tapahtumat.last(),
             tulos == raportti::Tulos::Avattu ? QStringLiteral("kohdistus") : QStringLiteral("paaikkuna esiin"));
}

// The shell checks that the file exists before starting any opener.
void TestTeeRaportti::openerOfAMissingFileIsNotStarted()
{
    fakes::FakeServices f;
    platform::XdgShell shell(f.processes, f.pump, f.clock);
    QTemporaryDir dir;
    QCOMPARE(shell.openDocument(dir.path() + QStringLiteral("/Sarjataulukko-14122026_153005.html")),
             platform::OpenResult::NotFound);
    QCOMPARE(f.processes.started().size(), 0);
}

// Some desktops' openers stay until the browser closes: after about three seconds the report goes
// on and the opener keeps running.
void TestTeeRaportti::openerStillRunningIsLeftToRunAfterAboutThreeSeconds()
{
    fakes::FakeServices f;
    platform::XdgShell shell(f.processes, f.pump, f.clock);
    // Each event round advances 500 ms, so six rounds make the three seconds after which the shell
    // stops waiting.
    f.pump.onPump = [&f] { f.clock.current = f.clock.current.addMSecs(500); };
    QTemporaryDir dir;
    const QString sivu = dir.path() + QStringLiteral("/sivu.html");
    QFile h(sivu);
    QVERIFY(h.open(QIODevice::WriteOnly));
    h.close();
    f.processes.script(QStringLiteral("xdg-open"), Ending{true, 0, true});
    QCOMPARE(shell.openDocument(sivu), platform::OpenResult::Opened);
    QCOMPARE(f.pump.calls, 6);
    QCOMPARE(f.processes.started().size(), 1);
    QCOMPARE(f.processes.started()[0].leftRunning, true);
}

// The processor ends on its fifth wait. onFinish records whether the XML was still there at that
// moment and writes the page, which shows deleting comes after waiting.
void TestTeeRaportti::waitsForTheProcessorBeforeDeleting()
{
    Ajo a;
    SlowLauncher slow;
    slow.waits = 5;
    bool xmlLuettavissa = false;
    slow.onFinish = [&] {
        xmlLuettavissa = QFile::exists(a.xml());
        Ajo::kirjoitaSivu(a.html());
    };
    a.palvelut.processes = &slow;
    a.f.messages.answer(Answer::No, kysymys(a.html()));
    QCOMPARE(a.aja(), raportti::Tulos::EiNaytetty);
    QCOMPARE(xmlLuettavissa, true);
    QCOMPARE(slow.leftRunning, false);
    QCOMPARE(QFile::exists(a.xml()), false);
    QCOMPARE(QFile::exists(a.html()), true);
    // With five waits there is at least one event round between waits before the last.
    QVERIFY(a.f.pump.calls >= 4);
}

// A processor that never ends: thirty waits at one second of fake time each, then the fallback.
// The processor is left running instead of being waited for further.
void TestTeeRaportti::hungProcessorIsWaitedForAtMostThirtySeconds()
{
    Ajo a;
    SlowLauncher slow;
    slow.waits = -1;
    a.palvelut.processes = &slow;
    a.f.pump.onPump = [&a] { a.f.clock.current = a.f.clock.current.addSecs(1); };
    a.f.messages.answer(Answer::Yes);
    a.f.messages.expectOk(kesken);
    a.f.messages.expectOk(vieläkin);
    a.f.messages.expectOk(ilmanMuunnosta);
    QCOMPARE(a.aja(), raportti::Tulos::XmlAvattu);
    QCOMPARE(a.f.messages.texts(), (QStringList{kysymys(a.html()), kesken, vieläkin, ilmanMuunnosta}));
    QCOMPARE(a.f.shell.openedDocuments(), QStringList{a.xml()});
    // Thirty one-second waits, then the three event rounds of the waiting boxes.
    QCOMPARE(a.f.pump.calls, 33);
    QCOMPARE(slow.leftRunning, true);
}

// A plain file named temp makes creating the folder fail. The warning names the folder, nothing is
// started and the main window is never hidden.
void TestTeeRaportti::folderCannotBeMade()
{
    Ajo a;
    QFile tiedosto(a.P + QStringLiteral("/temp"));
    QVERIFY(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.close();
    a.f.messages.expectOk(QStringLiteral("Raporttikansiota ei voitu luoda:\r\n") + a.P + QStringLiteral("/temp"));
    QCOMPARE(a.aja(), raportti::Tulos::Virhe);
    QCOMPARE(a.f.messages.texts(),
             QStringList{QStringLiteral("Raporttikansiota ei voitu luoda:\r\n") + a.P + QStringLiteral("/temp")});
    QCOMPARE(a.f.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(a.f.processes.started().size(), 0);
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(a.tapahtumat, (QStringList{"odotus", "raporttitila", "raporttitila pois", "osoitin"}));
}

// A directory at the XML's path makes the file unwritable.
void TestTeeRaportti::xmlCannotBeWritten()
{
    Ajo a;
    QVERIFY(QDir().mkpath(a.xml()));
    a.f.messages.expectOk(QStringLiteral("Raporttitiedostoa ei voitu kirjoittaa:\r\n") + a.xml());
    QCOMPARE(a.aja(), raportti::Tulos::Virhe);
    QCOMPARE(a.f.messages.texts(), QStringList{QStringLiteral("Raporttitiedostoa ei voitu kirjoittaa:\r\n") + a.xml()});
    QCOMPARE(a.f.processes.started().size(), 0);
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(a.tapahtumat, (QStringList{"odotus", "raporttitila", "raporttitila pois", "osoitin"}));
}

// A DbError thrown from the body is caught and its message shown after the fixed prefix. The
// partial XML is not processed.
void TestTeeRaportti::dataReadFailure()
{
    Ajo a;
    a.runko = [](raportti::XmlOut& out, const QString&, const QString&) -> bool {
        out.rivi(QStringLiteral("<sarjataulukot>"));
        throw db::DbError(QStringLiteral("database is locked"), QStringLiteral("SQLite"));
    };
    a.f.messages.expectOk(QStringLiteral("Raportin tietoja ei voitu lukea:\r\ndatabase is locked"));
    QCOMPARE(a.aja(), raportti::Tulos::Virhe);
    QCOMPARE(a.f.messages.texts(),
             QStringList{QStringLiteral("Raportin tietoja ei voitu lukea:\r\ndatabase is locked")});
    QCOMPARE(a.f.processes.started().size(), 0);
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
    QCOMPARE(a.tapahtumat, (QStringList{"odotus", "raporttitila", "raporttitila pois", "osoitin"}));
}

// A body returning false stops the sequence without any box or processor start, leaving what was
// written in the XML.
void TestTeeRaportti::bodyStopsTheReport()
{
    Ajo a;
    a.runko = [](raportti::XmlOut& out, const QString&, const QString&) {
        out.rivi(QStringLiteral("<sarjataulukot>"));
        return false;
    };
    QCOMPARE(a.aja(), raportti::Tulos::RunkoPysaytti);
    QCOMPARE(a.f.processes.started().size(), 0);
    QCOMPARE(a.tilat, (QStringList{"Tehdään raporttia, odota . . .", "Valmis."}));
    QCOMPARE(a.tapahtumat, (QStringList{"odotus", "raporttitila", "raporttitila pois", "osoitin"}));
    QFile x(a.xml());
    QVERIFY(x.open(QIODevice::ReadOnly));
    // Eight lines, each ending in CR LF, split on \n give nine pieces, the last one empty.
    QCOMPARE(x.readAll().split('\n').size(), 9); // the envelope's seven lines and <sarjataulukot>
}

// With both window flags off, the main window is neither hidden, shown nor focused.
void TestTeeRaportti::formTableNeverHidesTheMainWindow()
{
    Ajo a;
    a.asetukset.piilotaPaaikkunaKunKaynnistyi = false;
    a.asetukset.siivousNayttaaJaKohdistaa = false;
    a.f.messages.answer(Answer::Yes);
    QCOMPARE(a.aja(), raportti::Tulos::Avattu);
    QCOMPARE(a.tapahtumat, (QStringList{"odotus", "raporttitila", "raporttitila pois", "osoitin"}));
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis"));
    QCOMPARE(a.f.messages.texts(), QStringList{kysymys(a.html())});
    QCOMPARE(a.f.shell.openedDocuments(), QStringList{a.html()});
    QCOMPARE(a.f.processes.started().size(), 1);
}

// The creation line goes after the body, just before the closing root. Making the start fail stops
// the run early while keeping the XML to read.
void TestTeeRaportti::creationTimeAfterTheBody()
{
    Ajo a;
    a.asetukset.juuri = QStringLiteral("Versalo_ottelut");
    a.asetukset.luontiaikaRungonJalkeen = true;
    a.asetukset.kaksiKellonLukua = false;
    a.runko = [](raportti::XmlOut& out, const QString&, const QString&) {
        out.rivi(QStringLiteral("<ottelut/>"));
        return true;
    };
    a.f.processes.canStart = false;
    a.f.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    a.aja();
    QCOMPARE(a.f.processes.started().size(), 1);
    QFile x(a.xml());
    QVERIFY(x.open(QIODevice::ReadOnly));
    QVERIFY(x.readAll().endsWith(
        "<ottelut/>\r\n<luontiaika>Raportti luotu: 14.12.2026  15:30:05</luontiaika>\r\n</Versalo_ottelut>\r\n"));
}

// Without the report mode callback and with the cursor flag off, the hourglass stays past
// tiedostoSuljettu and the failed start, and is restored only afterwards.
void TestTeeRaportti::hourglassUntilTheStartWasTried()
{
    Ajo a;
    a.asetukset.osoitinNormaaliksiSuljettaessa = false;
    a.ikkuna.raporttitila = {};
    a.f.processes.canStart = false;
    a.ikkuna.tiedostoSuljettu = [&a] { a.tapahtumat << "suljettu"; };
    a.f.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    QCOMPARE(a.aja(), raportti::Tulos::EiKaynnistynyt);
    QCOMPARE(a.tapahtumat, (QStringList{"odotus", "suljettu", "osoitin"}));
    QCOMPARE(a.f.processes.started().size(), 1);
}

// With kaksiKellonLukua on, the first reading names the page (153005) and the second gives the
// creation time the body receives (15:30:06).
void TestTeeRaportti::clockReadTwice()
{
    Ajo a;
    TickingClock kello;
    a.palvelut.clock = &kello;
    QString aika, polku;
    a.runko = [&](raportti::XmlOut&, const QString& h, const QString& t) {
        polku = h;
        aika = t;
        return true;
    };
    a.f.messages.answer(Answer::No, kysymys(a.html()));
    a.aja();
    QCOMPARE(polku, a.html());
    QCOMPARE(aika, QStringLiteral("14.12.2026  15:30:06"));
    QCOMPARE(a.f.processes.started().size(), 1);
}

// Separators, reserved characters, controls, quotes and a leading dot become "_". Blanks,
// brackets, "-" and other letters stay, so the name cannot leave the temp folder or pose as an
// option.
void TestTeeRaportti::safeFileName_data()
{
    QTest::addColumn<QString>("alku");
    QTest::addColumn<QString>("nimi");
    QTest::newRow("plain") << QStringLiteral("Tilasto(Kärpät)-") << QStringLiteral("Tilasto(Kärpät)-");
    QTest::newRow("path parts") << QStringLiteral("Tilasto(../../etc/x)-") << QStringLiteral("Tilasto(.._.._etc_x)-");
    QTest::newRow("reserved") << QStringLiteral("a\\b:c*d?e\"f<g>h|i") << QStringLiteral("a_b_c_d_e_f_g_h_i");
    // Split so that the hex escape \x7F does not swallow the following d.
    QTest::newRow("controls") << QStringLiteral("a\tb\nc\x7F"
                                                "d")
                              << QStringLiteral("a_b_c_d");
    QTest::newRow("leading dot") << QStringLiteral(".hidden") << QStringLiteral("_hidden");
    QTest::newRow("quote and blank") << QStringLiteral("Tilasto(\"A\" -o x)-") << QStringLiteral("Tilasto(_A_ -o x)-");
}

void TestTeeRaportti::safeFileName()
{
    QFETCH(QString, alku);
    QFETCH(QString, nimi);
    QCOMPARE(raportti::turvallinenNimi(alku), nimi);
    // The same name is also run through the whole sequence, to check the page path the processor
    // gets.
    Ajo a;
    a.asetukset.nimenAlku = alku;
    a.f.processes.canStart = false;
    a.f.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    a.aja();
    QCOMPARE(a.f.processes.started()[0].arguments.value(1),
             a.P + QStringLiteral("/temp/") + nimi + QStringLiteral("14122026_153005.html"));
}

void TestTeeRaportti::longNameFitsTheFileSystem_data()
{
    QTest::addColumn<QString>("joukkue");
    QTest::addColumn<QString>("nimi"); // the team's part of the page's name
    const auto kertaa = [](const QString& s, int n) { return s.repeated(n); };
    // "Tilasto(", ")-" and "14122026_153005.html" leave 225 bytes of the 255 to the team's name.
    QTest::newRow("fits") << QStringLiteral("Kärpät") << QStringLiteral("Kärpät");
    // "A" is one byte, so 225 of them fill the room exactly.
    QTest::newRow("300 letters") << kertaa(QStringLiteral("A"), 300) << kertaa(QStringLiteral("A"), 225);
    QTest::newRow("exactly the room") << kertaa(QStringLiteral("B"), 225) << kertaa(QStringLiteral("B"), 225);
    // Two bytes each: "ab" plus 111 × ä make 224 bytes, and one more ä would make 226.
    QTest::newRow("two-byte letters") << QStringLiteral("ab") + kertaa(QStringLiteral("ä"), 200)
                                      << QStringLiteral("ab") + kertaa(QStringLiteral("ä"), 111);
    // Four bytes each: 56 × 4 = 224, while 57 would need 228.
    QTest::newRow("four-byte characters") << kertaa(QStringLiteral("🏒"), 100) << kertaa(QStringLiteral("🏒"), 56);
    // Each e with its combining accent is three bytes: 1 + 74 × 3 = 223, while 75 would need 226.
    // The accent is never cut off from its letter.
    QTest::newRow("combining marks") << QStringLiteral("x") + kertaa(QStringLiteral("e\u0301"), 100)
                                     << QStringLiteral("x") + kertaa(QStringLiteral("e\u0301"), 74);
    // After "/" becomes "_", 112 pairs plus one A make 225 one-byte characters.
    QTest::newRow("reserved characters") << kertaa(QStringLiteral("A/"), 150)
                                         << kertaa(QStringLiteral("A_"), 112) + QStringLiteral("A");
    // Two bytes each as typed, one as "_": the safe form is what is measured.
    QTest::newRow("controls") << kertaa(QStringLiteral("\u0085"), 200) << kertaa(QStringLiteral("_"), 200);
}

// Every name the sequence writes stays within the file system's limit, whole characters only, and
// the processor can write the page under it.
void TestTeeRaportti::longNameFitsTheFileSystem()
{
    QFETCH(QString, joukkue);
    QFETCH(QString, nimi);
    Ajo a;
    // tilastoraportti puts the team name between "Tilasto(" and ")-".
    a.asetukset = raportti::tilastoraportti(joukkue);
    const QString sivut = a.P + QStringLiteral("/temp/Tilasto(") + nimi;
    // Two runs one second apart must give two distinct names, and both pages must still exist at
    // the end.
    a.f.messages.answer(Answer::No, kysymys(sivut + QStringLiteral(")-14122026_153005.html")));
    a.f.messages.answer(Answer::No, kysymys(sivut + QStringLiteral(")-14122026_153006.html")));
    QCOMPARE(a.aja(), raportti::Tulos::EiNaytetty);
    a.f.clock.current = a.f.clock.current.addSecs(1);
    QCOMPARE(a.aja(), raportti::Tulos::EiNaytetty);
    const auto& ajetut = a.f.processes.started();
    QCOMPARE(ajetut.size(), 2);
    const QString eka = ajetut[0].arguments.value(1), toka = ajetut[1].arguments.value(1);
    QCOMPARE(QFileInfo(eka).fileName(), QStringLiteral("Tilasto(") + nimi + QStringLiteral(")-14122026_153005.html"));
    QCOMPARE(QFileInfo(toka).fileName(), QStringLiteral("Tilasto(") + nimi + QStringLiteral(")-14122026_153006.html"));
    // The limit is measured in UTF-8 bytes, not in characters.
    QVERIFY(QFileInfo(eka).fileName().toUtf8().size() <= 255);
    QCOMPARE(QFileInfo(eka).absolutePath(), a.P + QStringLiteral("/temp"));
    QVERIFY(QFile::exists(eka));
    QVERIFY(QFile::exists(toka));
}

void TestTeeRaportti::secondReportWhileOneRuns()
{
    Ajo a;
    raportti::Tulos toinen = raportti::Tulos::Avattu;
    // The hook runs a second sequence from inside the first one's question box. It gets
    // JoKaynnissa and starts nothing, since only one process is ever started.
    a.f.messages.onNextBox([&] { toinen = a.aja(); });
    a.f.messages.answer(Answer::No, kysymys(a.html()));
    QCOMPARE(a.aja(), raportti::Tulos::EiNaytetty);
    QCOMPARE(toinen, raportti::Tulos::JoKaynnissa);
    QCOMPARE(a.f.processes.started().size(), 1);
}

void TestTeeRaportti::playedMatchesAndTeamStatisticsParameters()
{
    // Checks the fixed settings of the played matches and team statistics reports, which differ
    // even in small details of their texts.
    const raportti::Asetukset o = raportti::otteluraportti();
    QCOMPARE(o.juuri, QStringLiteral("Versalo_ottelut"));
    QCOMPARE(o.otsikonLoppu, QStringLiteral(" -ottelulistaus"));
    QCOMPARE(o.otsikko, QStringLiteral("Raportti pelatuista otteluista"));
    QCOMPARE(o.nimenAlku, QStringLiteral("Ottelut-"));
    QCOMPARE(o.nimenTieto, QString());
    QCOMPARE(o.valmisteluAloittaa, true);
    QCOMPARE(o.kaksiKellonLukua, false);
    QCOMPARE(o.luontiaikaRungonJalkeen, true);
    QCOMPARE(o.piilotaPaaikkunaKunKaynnistyi, false);
    QCOMPARE(o.siivousNayttaaJaKohdistaa, true);
    QCOMPARE(o.eiKaynnistynytTeksti, QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    QCOMPARE(o.siivousTila, QStringLiteral("Valmis"));
    const raportti::Asetukset t = raportti::tilastoraportti(QStringLiteral("Kärpät"));
    QCOMPARE(t.juuri, QStringLiteral("Versalo_tilastot"));
    QCOMPARE(t.otsikonLoppu, QStringLiteral(" -tilastolistaus"));
    QCOMPARE(t.otsikko, QStringLiteral("Raportti joukkueen tilastoista"));
    QCOMPARE(t.nimenAlku, QStringLiteral("Tilasto("));
    QCOMPARE(t.nimenTieto, QStringLiteral("Kärpät"));
    QCOMPARE(t.nimenLoppu, QStringLiteral(")-"));
    // htmlTiedostonimi joins "Tilasto(", the team, ")-", the time as 14122026_153005 and ".html".
    QCOMPARE(raportti::htmlTiedostonimi(t, QDateTime(QDate(2026, 12, 14), QTime(15, 30, 5))),
             QStringLiteral("Tilasto(Kärpät)-14122026_153005.html"));
    QCOMPARE(t.kaksiKellonLukua, false);
    QCOMPARE(t.luontiaikaRungonJalkeen, true);
    QCOMPARE(t.piilotaPaaikkunaKunKaynnistyi, true);
    QCOMPARE(t.siivousNayttaaJaKohdistaa, true);
    QCOMPARE(t.eiKaynnistynytTeksti, QStringLiteral("XML -> HTML muunnos ei onnistunut!"));
    QCOMPARE(t.siivousTila, QStringLiteral("Valmis."));
    QCOMPARE(t.osoitinNormaaliksiSuljettaessa, false);
    QCOMPARE(t.valmisteluAloittaa, false);
}

void TestTeeRaportti::preparationHidesTheMainWindow_data()
{
    // jatka is what the preparation returns, and kaynnistyy whether the processor can start.
    QTest::addColumn<bool>("jatka");
    QTest::addColumn<bool>("kaynnistyy");
    QTest::addColumn<QStringList>("tapahtumat");
    QTest::addColumn<QStringList>("kysymykset"); // the pages the question offers, answered No
    QTest::addColumn<QStringList>("ilmoitukset"); // the boxes with only OK, in order
    QTest::newRow("answered No") << true << true << QStringList{"paaikkuna piiloon", "odotus",          "suljettu",
                                                                "osoitin",           "paaikkuna esiin", "kohdistus"}
                                 << QStringList{"Ottelut-14122026_153005.html"} << QStringList();
    QTest::newRow("processor missing") << true << false
                                       << QStringList{"paaikkuna piiloon", "odotus", "suljettu", "osoitin",
                                                      "paaikkuna esiin"}
                                       << QStringList() << QStringList{"XML->HTML muunnos ei onnistunut!"};
    QTest::newRow("preparation stops") << false << true
                                       << QStringList{"paaikkuna piiloon", "odotus", "osoitin", "paaikkuna esiin"}
                                       << QStringList() << QStringList();
}

void TestTeeRaportti::preparationHidesTheMainWindow()
{
    QFETCH(bool, jatka);
    QFETCH(bool, kaynnistyy);
    QFETCH(QStringList, tapahtumat);
    QFETCH(QStringList, kysymykset);
    QFETCH(QStringList, ilmoitukset);
    Ajo a;
    a.asetukset = raportti::otteluraportti();
    a.ikkuna.raporttitila = {};
    // As the played matches' preparation: its question with the main window hidden, then the start.
    a.ikkuna.valmistelu = [&a, jatka](bool& piilotettu) {
        a.ikkuna.paaikkuna(false);
        piilotettu = true;
        a.ikkuna.asetaTila(QStringLiteral("Tehdään raporttia, odota . . ."));
        a.ikkuna.odotusosoitin(true);
        return jatka;
    };
    a.ikkuna.tiedostoSuljettu = [&a] { a.tapahtumat << "suljettu"; };
    a.f.processes.canStart = kaynnistyy;
    for (const QString& sivu : kysymykset)
        a.f.messages.answer(Answer::No, kysymys(a.P + QStringLiteral("/temp/") + sivu));
    for (const QString& teksti : ilmoitukset)
        a.f.messages.expectOk(teksti);
    a.aja();
    QCOMPARE(a.tapahtumat, tapahtumat);
    // The status of the start is the preparation's alone.
    QCOMPARE(a.tilat.count(QStringLiteral("Tehdään raporttia, odota . . .")), 1);
    QCOMPARE(a.tilat.first(), QStringLiteral("Tehdään raporttia, odota . . ."));
    // A preparation returning false ends the run before anything is started.
    QCOMPARE(a.f.processes.started().size(), jatka ? 1 : 0);
    a.f.checkDrained();
}

void TestTeeRaportti::preparationFailsAfterHidingTheMainWindow()
{
    Ajo a;
    a.asetukset = raportti::otteluraportti();
    a.ikkuna.raporttitila = {};
    // The preparation throws after hiding the main window, so piilotettu must already be set for
    // the window to come back.
    a.ikkuna.valmistelu = [&a](bool& piilotettu) -> bool {
        a.ikkuna.paaikkuna(false);
        piilotettu = true;
        throw db::DbError(QStringLiteral("no such table: Ottelut"), QStringLiteral("SQLite"));
    };
    a.f.messages.expectOk(QStringLiteral("Raportin tietoja ei voitu lukea:\r\nno such table: Ottelut"));
    QCOMPARE(a.aja(), raportti::Tulos::Virhe);
    // The box comes with the main window back.
    QCOMPARE(a.tapahtumat, (QStringList{"paaikkuna piiloon", "osoitin", "paaikkuna esiin"}));
    QCOMPARE(a.f.messages.texts(),
             QStringList{QStringLiteral("Raportin tietoja ei voitu lukea:\r\nno such table: Ottelut")});
    QCOMPARE(a.f.processes.started().size(), 0);
    QCOMPARE(a.tilat.last(), QStringLiteral("Valmis."));
}

QTEST_MAIN(TestTeeRaportti)
#include "tst_teeraportti.moc"
