// The start-up against its files: a key file that others can read, the folder the key file goes
// in, and a database on a disk that cannot be written, each told apart from a missing file.
#include "support/Fixture.h"

#include "app/Kaynnistys.h"
#include "platform/os/KeyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Icon;

namespace {

// A program folder of this process's mode, started as the program starts.
class StartFolder : public fixture::ProgramFolder {
public:
    // Versalo.dsn is removed and, outside ODBC mode, the empty marker is written, so the mode Main
    // reads matches fixture::odbcMode().
    StartFolder()
    {
        QFile::remove(path() + QStringLiteral("/Versalo.dsn"));
        if (!fixture::odbcMode()) {
            QFile f(path() + QStringLiteral("/UsingJet.tvx"));
            f.open(QIODevice::WriteOnly);
        }
    }
};

// Both outcomes are folded into one bool: it is true only when Main returned true and also called
// the main-view callback.
bool start(basVersalo& bas, fakes::FakeServices& fk, const fixture::ProgramFolder& folder)
{
    bas.palvelut = fk.services();
    bool shown = false;
    const bool ok = kaynnistys::Main(bas, folder.path(), folder.keyFile(), [&] { shown = true; });
    return ok && shown;
}

// The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so a
// folder compares directly with 0755. The stat result is not checked; on failure the
// zero-initialised st gives 0.
mode_t modeOf(const QString& path)
{
    struct stat st { };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Makes a folder read-only as a read-only disk would: a read-only bind mount of it in a mount
// namespace of this process where that is allowed (as root), else its write permissions taken off
// (which stops every user but root).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        // Being static, the namespace is set up at most once per process, and only when the
        // effective user is root. Mount propagation is then made private, so the bind mounts below
        // stay inside this process's namespace.
        static const bool ownNamespace = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        // The folder is first bound onto itself, and only the remount with MS_BIND | MS_RDONLY
        // makes that bind read-only. If either step fails, the chmod fallback is used.
        m_mounted = ownNamespace &&
            ::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) == 0 &&
            ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!m_mounted)
            ::chmod(m_folder.constData(), 0555);
    }
    ~ReadOnlyFolder()
    {
        // The destructor undoes whichever of the two was done, so the folder is writable again
        // when the temporary folder is removed.
        if (m_mounted)
            ::umount(m_folder.constData());
        else
            ::chmod(m_folder.constData(), 0755);
    }
    // Whether the folder really refuses a new file now.
    bool refusesWrites() const
    {
        // A probe file is opened only to see whether creation is refused. refusesWrites guards
        // that the setup really took effect before the test relies on it.
        QFile probe(QString::fromLocal8Bit(m_folder) + QStringLiteral("/koe"));
        return !probe.open(QIODevice::WriteOnly);
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

class TestKaynnistysLevy : public QObject {
    Q_OBJECT
private slots:
    void existingKeyFolderKeepsItsMode();
    void madeKeyFoldersAreTheOwners();
    void exposedKeyFileIsRefused_data();
    void exposedKeyFileIsRefused();
    void privateKeyFileIsTaken_data();
    void privateKeyFileIsTaken();
    void readOnlyDiskIsNotMissing();
};

// Creating a key file in a folder that already exists leaves the folder's mode alone, while the
// key file itself gets 0600.
void TestKaynnistysLevy::existingKeyFolderKeepsItsMode()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/koti");
    QVERIFY(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QVERIFY(platform::createKeyFile(folder + QStringLiteral("/tietokanta.avain")));
    QCOMPARE(modeOf(folder), mode_t(0755));
    QCOMPARE(modeOf(folder + QStringLiteral("/tietokanta.avain")), mode_t(0600));
}

// Only the folders createKeyFile has to make get 0700, and the parent that already existed keeps
// 0751.
void TestKaynnistysLevy::madeKeyFoldersAreTheOwners()
{
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0751);
    QVERIFY(platform::createKeyFile(dir.path() + QStringLiteral("/config/tarvanti/tietokanta.avain")));
    QCOMPARE(modeOf(dir.path()), mode_t(0751));
    QCOMPARE(modeOf(dir.path() + QStringLiteral("/config")), mode_t(0700));
    QCOMPARE(modeOf(dir.path() + QStringLiteral("/config/tarvanti")), mode_t(0700));
    QCOMPARE(modeOf(dir.path() + QStringLiteral("/config/tarvanti/tietokanta.avain")), mode_t(0600));
}

// Each row adds one group or other read or write bit to the owner's 0600, and any one of them must
// make the start refuse the key file.
void TestKaynnistysLevy::exposedKeyFileIsRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0644 everybody reads") << 0644;
    QTest::newRow("0640 group reads") << 0640;
    QTest::newRow("0620 group writes") << 0620;
    QTest::newRow("0604 others read") << 0604;
    QTest::newRow("0602 others write") << 0602;
}

void TestKaynnistysLevy::exposedKeyFileIsRefused()
{
    QFETCH(int, mode);
    StartFolder folder;
    const QByteArray key = *platform::readKeyFile(folder.keyFile());
    QCOMPARE(::chmod(QFile::encodeName(folder.keyFile()).constData(), mode_t(mode)), 0);
    fakes::FakeServices fk;
    basVersalo bas;
    // Both the error text and its source are exact here, and the third box is answered Ok; this
    // gives three boxes in all, the last one telling the user which chmod to run.
    fk.messages.expectOk(
        QStringLiteral("Virhe: tietokannan avaintiedostoa voivat lukea tai muuttaa muutkin kuin sen omistaja: ") +
        folder.keyFile());
    fk.messages.expectOk(QStringLiteral("Mistä johtui: Tarvanti"));
    fk.messages.answer(platform::Answer::Ok);
    QVERIFY(!start(bas, fk, folder));
    QCOMPARE(fk.messages.shown().size(), 3);
    QCOMPARE(fk.messages.shown()[0].text,
             QStringLiteral("Virhe: tietokannan avaintiedostoa voivat lukea tai muuttaa muutkin kuin sen omistaja: ") +
                 folder.keyFile());
    QCOMPARE(fk.messages.shown()[1].text, QStringLiteral("Mistä johtui: Tarvanti"));
    QCOMPARE(fk.messages.shown()[2].icon, Icon::Warning);
    QCOMPARE(fk.messages.shown()[2].title, QStringLiteral("Tarvanti"));
    QCOMPARE(fk.messages.shown()[2].text,
             QStringLiteral("Tietokannan avaintiedostoa voivat lukea tai muuttaa muutkin kuin sen omistaja:\r\n") +
                 folder.keyFile() + QStringLiteral("\r\n\r\nKorjaa tiedoston oikeudet komennolla\r\nchmod 600 \"") +
                 folder.keyFile() + QStringLiteral("\"\r\nja käynnistä ohjelma uudelleen."));
    for (const auto& b : fk.messages.shown())
        QVERIFY(!b.text.contains(QString::fromLatin1(key)));
    // Refused, never mended behind the user's back.
    QCOMPARE(modeOf(folder.keyFile()), mode_t(mode));
}

void TestKaynnistysLevy::privateKeyFileIsTaken_data()
{
    QTest::addColumn<int>("mode");
    // Both owner-only modes are accepted, so read access for the owner is enough.
    QTest::newRow("0600") << 0600;
    QTest::newRow("0400") << 0400;
}

void TestKaynnistysLevy::privateKeyFileIsTaken()
{
    QFETCH(int, mode);
    StartFolder folder;
    QCOMPARE(::chmod(QFile::encodeName(folder.keyFile()).constData(), mode_t(mode)), 0);
    fakes::FakeServices fk;
    basVersalo bas;
    fk.messages.expectOk(QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    QVERIFY(start(bas, fk, folder));
    // The first start's own note about the settings row is the only box.
    QCOMPARE(fk.messages.shown().size(), 1);
    QCOMPARE(fk.messages.shown()[0].text,
             QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    // The connection is closed before the folder is removed.
    bas.goYhteys->close();
}

// The database file exists but its folder refuses writes. The start must then say Kantaa ei voi
// avata!, not the missing-file box, and it must repeat the driver's description taken from the
// first box after its Virhe: prefix.
void TestKaynnistysLevy::readOnlyDiskIsNotMissing()
{
    StartFolder folder;
    const QString data = folder.path() + QStringLiteral("/Data");
    ReadOnlyFolder readOnly(data);
    QVERIFY(readOnly.refusesWrites());
    fakes::FakeServices fk;
    basVersalo bas;
    // The failure's own words come from the database driver, so the boxes are read afterwards.
    fk.messages.answerAll({platform::Answer::Ok, platform::Answer::Ok, platform::Answer::Ok});
    QVERIFY(!start(bas, fk, folder));
    QCOMPARE(fk.messages.shown().size(), 3);
    for (const auto& b : fk.messages.shown())
        QCOMPARE(b.buttons, platform::Buttons::Ok);
    const QString description = fk.messages.shown()[0].text.mid(QStringLiteral("Virhe: ").size());
    QVERIFY(!description.isEmpty());
    QCOMPARE(fk.messages.shown()[2].icon, Icon::Warning);
    QCOMPARE(fk.messages.shown()[2].title, QStringLiteral("Kantaa ei voi avata!"));
    QCOMPARE(fk.messages.shown()[2].text,
             QStringLiteral("Ohjelma löysi käyttämänsä tietokannan, mutta ei voinut avata sitä:\r\n") + description +
                 QStringLiteral("\r\n(") + folder.path() +
                 QStringLiteral("/Data/Versalo.mdb)\r\n\r\n"
                                "Tarkista, ettei tiedosto tai sen kansio ole vain luettavissa.\r\n\r\n"
                                "Tarvanti poistuu areenalta..."));
    // The failed open must leave the database file where it was.
    QVERIFY(QFileInfo(folder.databasePath()).isFile());
}

QTEST_GUILESS_MAIN(TestKaynnistysLevy)
#include "tst_kaynnistys_levy.moc"
