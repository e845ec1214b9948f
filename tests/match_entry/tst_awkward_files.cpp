// Files that are not what they seem: an import file that is a link to an endless device, a
// folder, or far too big, and a scratch file name that is a link to another file.
#include "match_entry/Linkit.h"
#include "match_entry/Ottelusiirto.h"
#include "match_entry/frmLataa.h"
#include "match_entry/frmLisaaOttelu.h"

#include "support/UiFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

// The fixed import file name that the add-match window reads, inside the environment's own folder.
QString importPath(fixture::AppEnvironment& env)
{
    return env.folder.path() + QStringLiteral("/ottelusiirto.txt");
}

// Gives an empty array when the file cannot be opened, so a removed target shows up as a failed
// comparison rather than an error.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each refused kind is set up at the import path before the import is triggered, and the scratch
// file test works on the folder that avaaLinkki is given.
class TestAwkwardFiles : public QObject {
    Q_OBJECT
private slots:
    void importFileRefused_data();
    void importFileRefused();
    void importFileWithinLimitIsRead();
    void scratchFileLinkIsReplaced();
};

// Each expected text ends with a line break, because the test appends the file path after it, as
// the box does.
void TestAwkwardFiles::importFileRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("link to an endless device")
        << QStringLiteral("zero")
        << QStringLiteral("Ladattavaa tiedostoa ei voitu lukea, koska se ei ole tavallinen tiedosto:\r\n");
    QTest::newRow("a folder of that name")
        << QStringLiteral("folder")
        << QStringLiteral("Ladattavaa tiedostoa ei voitu lukea, koska se ei ole tavallinen tiedosto:\r\n");
    QTest::newRow("a pipe") << QStringLiteral("fifo")
                            << QStringLiteral(
                                   "Ladattavaa tiedostoa ei voitu lukea, koska se ei ole tavallinen tiedosto:\r\n");
    // One byte past 64 × 1024 × 1024 bytes, which is just over the limit the message names.
    QTest::newRow("one byte over 64 MB") << QStringLiteral("big")
                                         << QStringLiteral("Ladattava tiedosto on liian suuri (yli 64 Mt):\r\n");
}

void TestAwkwardFiles::importFileRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("SM-liiga"));
    const QString path = importPath(env);
    // A link to /dev/zero looks like a file by name, but reading it never ends, so it must be
    // refused by its kind before any read.
    if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else {
        // Sparse: the size is there without the disk space.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A sparse file gets its size without using the disk space, which keeps the test fast.
        QVERIFY(f.resize(64 * 1024 * 1024 + 1));
    }

    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    env.fakes.messages.expectOk(expected + path);
    // Runs on the first event pass after the trigger. The load dialog must not be loaded even
    // while the warning is being handled.
    QTimer::singleShot(0, [&env] { QVERIFY(!env.app.lomake<frmLataa>().isLoaded()); });
    fixture::find<QAction>(f, QStringLiteral("mnuTiedostoLataa"))->trigger();
    fixture::settle();

    // Only the warning is shown: no count box, and no second message.
    QCOMPARE(env.fakes.messages.texts(), QStringList{expected + path});
    QCOMPARE(env.fakes.messages.shown()[0].icon, platform::Icon::Warning);
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
    // After a refused file, neither the add-match window nor the dialog stays loaded.
    QVERIFY(!env.app.lomake<frmLataa>().isLoaded());
}

// lueSiirtotiedosto takes only a path, so a plain temporary folder is enough here. An empty virhe
// together with the exact bytes means a normal file is read in full.
void TestAwkwardFiles::importFileWithinLimitIsRead()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/ottelusiirto.txt");
    const QByteArray text("1.2.2026\r\nKärpät - Ässät 3-2\r\n");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const auto read = match_entry::lueSiirtotiedosto(path);
    QCOMPARE(read.virhe, QString());
    QCOMPARE(read.tavut, text);
    // Through a link to a plain file too.
    QVERIFY(QFile::link(path, dir.path() + QStringLiteral("/linkki.txt")));
    // A link to a plain file is followed and read, so only links to other kinds of entries are
    // refused.
    QCOMPARE(match_entry::lueSiirtotiedosto(dir.path() + QStringLiteral("/linkki.txt")).tavut, text);
}

// A link placed where the scratch HTML file goes must be removed, not written through, and the
// browser must still be started once.
void TestAwkwardFiles::scratchFileLinkIsReplaced()
{
    fixture::AppEnvironment env;
    const QString temp = env.folder.path() + QStringLiteral("/temp");
    QVERIFY(QDir().mkpath(temp));
    const QString other = env.folder.path() + QStringLiteral("/tarkea.txt");
    {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("tärkeä sisältö\n");
    }
    // Any earlier scratch file is removed so that the link can be created under its name.
    QFile::remove(temp + QStringLiteral("/temphtm.HTM"));
    QVERIFY(QFile::link(other, temp + QStringLiteral("/temphtm.HTM")));
    // Gives the shell a registered program, so avaaLinkki has something to start.
    env.fakes.shell.registeredProgram = QStringLiteral("/usr/bin/selain");

    const auto r = match_entry::avaaLinkki(QStringLiteral("https://example.org/tulokset"), env.folder.path(),
                                           env.fakes.shell, env.fakes.processes);
    QCOMPARE(r, match_entry::LinkinAvaus::Avattu);
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.processes.started()[0].program, QStringLiteral("/usr/bin/selain"));
    // The file the link pointed to keeps its content byte for byte.
    QCOMPARE(readAll(other), QByteArray("tärkeä sisältö\n"));
    QVERIFY(!QFileInfo::exists(temp + QStringLiteral("/temphtm.HTM")));
    // exists follows links and is false for a dangling one, so isSymLink checks that the link
    // itself is gone.
    QVERIFY(!QFileInfo(temp + QStringLiteral("/temphtm.HTM")).isSymLink());
    // QDir::System also lists broken links, so the scratch folder is checked to be truly empty.
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{});
}

TARVANTI_WINDOW_TEST_MAIN(TestAwkwardFiles)
#include "tst_awkward_files.moc"
