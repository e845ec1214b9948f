/*
 * Checks the about window: its texts, size and icon at load, closing by OK or Escape, and how the
 * System Info button finds and starts a tool. The tests fill a fake registry and read the fake
 * process and message services of the environment. StartSysInfo uses the path under kMsinfo first.
 * Only when that is absent does it fall back to MSINFO32.EXE in the folder under kSijainti, and
 * only if that file exists. Otherwise, or when the start fails, it shows kEiSaatavilla in an OK
 * box. GetKeyValue is checked apart, per kind of value.
 */
#include "support/UiFixture.h"

#include "app/frmTietoja.h"
#include "platform/os/RealServices.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using platform::Icon;

namespace {
// The fake registry is keyed by root, key path and value name joined by backslashes, so here the
// value name is PATH; these strings must match what frmTietoja looks up.
const QString kMsinfo = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\\PATH");
const QString kSijainti = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location\\MSINFO");
// Every failing path shows this exact text, and the tests compare it in full.
const QString kEiSaatavilla = QStringLiteral("System Information Is Unavailable At This Time");
} // namespace

class TestFrmTietoja : public QObject {
    Q_OBJECT
private slots:
    void labelsAtLoad();
    void programIconInThePictureAndTheWindows();
    void okAndEscapeClose();
    void toolFromFirstValue();
    void toolFromSecondValueWhenFileExists();
    void secondValueWithoutToolIsUnavailable();
    void noValuesIsUnavailable();
    void toolThatCannotStartIsUnavailable();
    void programFolderRegistryFile();
    void getKeyValueKinds_data();
    void getKeyValueKinds();
};

void TestFrmTietoja::labelsAtLoad()
{
    fixture::AppEnvironment env;
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Tietoja Tarvanti:sta"));
    QCOMPARE(f.widget()->size(), QSize(381, 316));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblTitle"))->text(), QStringLiteral("Tarvanti"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Ohjelman versio: 0.98.0100"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblKantaversio"))->text(),
             QStringLiteral("Tietokannan versio: 1.04"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblDescription"))->text(),
             QStringLiteral(
                 "Jääkiekon tilastointiin tehty apuohjelma, josta voi katsoa ja tutkia joukkueen tilastoja, pelattuja "
                 "otteluita, sarjataulukkoja sekä lisätä uusia pelattuja otteluita. Esim. SM-Liigaan, Elitserieniin, "
                 "NHL:ään ym."));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblDisclaimer"))->text(),
             QStringLiteral(
                 "Tämä ohjelma on yhden henkilön ohjelmoima, joten kaikkien osa-alueiden osaamista ei voine vaatia.  "
                 "Esim. ohjelman graafinen puoli on melko pelkistettyä. Ohjelmassa on panostettu pääasiassa "
                 "helppokäyttöisyyteen ja toimivuuteen."));
    const QString saxon = fixture::find<QLabel>(f, QStringLiteral("lblSaxon"))->text();
    // Only the opening words and the mention of xsltproc are checked, so the rest of the label may
    // change.
    QVERIFY(saxon.startsWith(QStringLiteral("Ohjelman käyttämä XML + XSL --> HTML muunnin: The SAXON XSLT Processor")));
    QVERIFY(saxon.contains(QStringLiteral("xsltproc")));
    QCOMPARE(fixture::find<QFrame>(f, QStringLiteral("Line1"))->frameShape(), QFrame::HLine);
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdOK"))->isDefault(), true);
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("&System Info..."));
}

void TestFrmTietoja::programIconInThePictureAndTheWindows()
{
    fixture::AppEnvironment env;
    // The environment must already have set an application icon with both 16 and 32 px sizes
    // before any window exists.
    const QIcon ikoni = QGuiApplication::windowIcon();
    QCOMPARE(ikoni.isNull(), false);
    QCOMPARE(ikoni.availableSizes().contains(QSize(16, 16)), true);
    QCOMPARE(ikoni.availableSizes().contains(QSize(32, 32)), true);

    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    // The same cacheKey means the window carries the very icon of the application, not an
    // equal-looking copy.
    QCOMPARE(f.widget()->windowIcon().cacheKey(), ikoni.cacheKey());
    const QPixmap kuva = fixture::find<QLabel>(f, QStringLiteral("picIcon"))->pixmap();
    QCOMPARE(kuva.isNull(), false);
    // deviceIndependentSize keeps the expected size at 32 px even where the pixmap holds more
    // device pixels.
    QCOMPARE(kuva.deviceIndependentSize().toSize(), QSize(32, 32));
    // Drawn: a rounded face, clear in its corner and opaque in its middle.
    const QImage kuvio = kuva.toImage();
    // The corner pixel is fully transparent and the centre pixel fully opaque.
    QCOMPARE(kuvio.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(kuvio.pixelColor(kuvio.width() / 2, kuvio.height() / 2).alpha(), 255);
}

void TestFrmTietoja::okAndEscapeClose()
{
    fixture::AppEnvironment env;
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdOK")), Qt::LeftButton);
    // OK unloads the window at once, while Escape below needs settle before it shows.
    QVERIFY(!f.isLoaded());
    f.show();
    QTest::keyClick(f.widget(), Qt::Key_Escape);
    fixture::settle();
    QVERIFY(!f.isLoaded());
}

void TestFrmTietoja::toolFromFirstValue()
{
    fixture::AppEnvironment env;
    // With both values set the first one wins, and the folder in the second is never looked at.
    env.fakes.registry.values[kMsinfo] = QStringLiteral("/opt/tyokalut/jarjestelmatiedot");
    env.fakes.registry.values[kSijainti] = QStringLiteral("/ei/kaytossa");
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.processes.started().first().program, QStringLiteral("/opt/tyokalut/jarjestelmatiedot"));
    QCOMPARE(env.fakes.processes.started().first().arguments, QStringList());
    // The tool starts detached and with no arguments.
    QCOMPARE(env.fakes.processes.started().first().detached, true);
    QVERIFY(env.fakes.messages.shown().isEmpty());
}

void TestFrmTietoja::toolFromSecondValueWhenFileExists()
{
    fixture::AppEnvironment env;
    QTemporaryDir kansio;
    const QString tyokalu = kansio.path() + QStringLiteral("/MSINFO32.EXE");
    // An empty file is enough: the fallback only needs the file to exist in the folder.
    QFile(tyokalu).open(QIODevice::WriteOnly);
    // Only the folder value is set, so the program path is that folder plus /MSINFO32.EXE.
    env.fakes.registry.values[kSijainti] = kansio.path();
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    f.StartSysInfo();
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.processes.started().first().program, tyokalu);
    QVERIFY(env.fakes.messages.shown().isEmpty());
}

void TestFrmTietoja::secondValueWithoutToolIsUnavailable()
{
    fixture::AppEnvironment env;
    QTemporaryDir kansio;
    env.fakes.registry.values[kSijainti] = kansio.path();
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    // The expected OK box is registered before the call that shows it.
    env.fakes.messages.expectOk(kEiSaatavilla);
    f.StartSysInfo();
    QVERIFY(env.fakes.processes.started().isEmpty());
    QCOMPARE(env.fakes.messages.texts(), QStringList{kEiSaatavilla});
    QCOMPARE(env.fakes.messages.shown().first().icon, Icon::None);
}

void TestFrmTietoja::noValuesIsUnavailable()
{
    fixture::AppEnvironment env;
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    env.fakes.messages.expectOk(kEiSaatavilla);
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    QVERIFY(env.fakes.processes.started().isEmpty());
    QCOMPARE(env.fakes.messages.texts(), QStringList{kEiSaatavilla});
    // The window stays loaded after the box is dismissed.
    QVERIFY(f.isLoaded());
}

void TestFrmTietoja::toolThatCannotStartIsUnavailable()
{
    fixture::AppEnvironment env;
    env.fakes.registry.values[kMsinfo] = QStringLiteral("/ei/ole/ohjelma");
    // With canStart false the attempt is still recorded, so started() holds one entry and the box
    // is shown as well.
    env.fakes.processes.canStart = false;
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    env.fakes.messages.expectOk(kEiSaatavilla);
    f.StartSysInfo();
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.messages.texts(), QStringList{kEiSaatavilla});
}

void TestFrmTietoja::programFolderRegistryFile()
{
    fixture::AppEnvironment env;
    const QString tiedosto = env.folder.path() + QStringLiteral("/rekisteri.ini");
    platform::IniRegistry rekisteri(tiedosto);
    // Replaces the fake registry with one backed by an INI file that does not exist yet, so the
    // first lookup fails.
    env.bas.palvelut.registry = &rekisteri;
    auto& f = env.app.lomake<frmTietoja>();
    f.show();
    env.fakes.messages.expectOk(kEiSaatavilla);
    f.StartSysInfo();
    QCOMPARE(env.fakes.messages.texts(), QStringList{kEiSaatavilla});

    QFile ini(tiedosto);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The backslash key path is read from an INI section of the same path written with forward
    // slashes, with the value name as the entry.
    ini.write("[HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Shared Tools/MSINFO]\nPATH=/usr/bin/jarjestelmatiedot\n");
    ini.close();
    // The second call sees the file written after the first one, and it shows no further box, so
    // the count of boxes stays at 1.
    f.StartSysInfo();
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.processes.started().first().program, QStringLiteral("/usr/bin/jarjestelmatiedot"));
    QCOMPARE(env.fakes.messages.shown().size(), 1);
}

void TestFrmTietoja::getKeyValueKinds_data()
{
    QTest::addColumn<QString>("arvonNimi");
    QTest::addColumn<QVariant>("arvo");
    QTest::addColumn<bool>("luettu");
    QTest::addColumn<QString>("teksti");
    QTest::newRow("text") << QStringLiteral("Arvo") << QVariant(QStringLiteral("/usr/bin/tiedot")) << true
                          << QStringLiteral("/usr/bin/tiedot");
    // A trailing NUL is dropped from the text.
    QTest::newRow("text ending in NUL") << QStringLiteral("Arvo") << QVariant(QStringLiteral("abc") + QChar(u'\0'))
                                        << true << QStringLiteral("abc");
    // A number becomes &h followed by eight upper-case hex digits: 0x2A gives &h0000002A.
    QTest::newRow("number") << QStringLiteral("Arvo") << QVariant(0x2A) << true << QStringLiteral("&h0000002A");
    // A kind that is neither text nor number still counts as read, but it leaves the out text as
    // it was, so "ennen" stays.
    QTest::newRow("other kind keeps the text")
        << QStringLiteral("Arvo") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")}) << true
        << QStringLiteral("ennen");
    // A value name that is not there returns false and empties the out text, which started as
    // "ennen".
    QTest::newRow("missing") << QStringLiteral("Muu") << QVariant(QStringLiteral("x")) << false << QString();
}

void TestFrmTietoja::getKeyValueKinds()
{
    QFETCH(QString, arvonNimi);
    QFETCH(QVariant, arvo);
    QFETCH(bool, luettu);
    QFETCH(QString, teksti);
    fixture::AppEnvironment env;
    // The fake key is built from the value name in the row, and the lookup below always asks for
    // Arvo, so only the "missing" row fails to find it.
    env.fakes.registry.values[QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Testi\\") + arvonNimi] = arvo;
    auto& f = env.app.lomake<frmTietoja>();
    QString tulos = QStringLiteral("ennen");
    QCOMPARE(
        f.GetKeyValue(frmTietoja::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Testi"), QStringLiteral("Arvo"), tulos),
        luettu);
    QCOMPARE(tulos, teksti);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmTietoja)
#include "tst_frmTietoja.moc"
