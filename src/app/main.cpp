// The program: the real platform under the start-up road, then the main window's event loop.
#include "Kaynnistys.h"
#include "Nakymat.h"
#include "core/Sovellus.h"
#include "frmMain.h"
#include "platform/os/KeyFile.h"
#include "platform/os/RealServices.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/Sovelluskehys.h"
#include "platform/ui/Virheraja.h"

#include <sqlite3.h>

#include <QApplication>
#include <QLocale>

namespace {
// The ODBC driver is loaded later and binds its sqlite3_* calls to whatever library the process
// already holds; this reference keeps SQLCipher, with its key function, in the program.
[[maybe_unused]] volatile auto kSqlCipherAvain = &sqlite3_key;
} // namespace

int main(int argc, char** argv)
{
    platform::kiinnitaAikavyohyke();
    Sovelluskehys qapp(argc, argv);
    QApplication::setApplicationName(basVersalo::tuotenimi());
    // The program ends only through the main window's close (a hidden main window behind a
    // message box must not end it).
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    qapp.suomennaQtnTekstit();
    Sovelluskehys::asetaLomakefontti();

    const QString kansio = platform::programFolder();

    platform::QtMessageBoxes messages;
    platform::QtInputBoxes inputs;
    platform::QtFileDialogs files;
    platform::QtProcessLauncher processes;
    platform::SystemClock clock;
    platform::QtEventPump pump;
    platform::XdgShell shell(processes, pump, clock);
    platform::IniRegistry registry(kansio + QStringLiteral("/rekisteri.ini"));

    basVersalo bas;
    bas.palvelut.messages = &messages;
    bas.palvelut.inputs = &inputs;
    bas.palvelut.files = &files;
    bas.palvelut.processes = &processes;
    bas.palvelut.shell = &shell;
    bas.palvelut.registry = &registry;
    bas.palvelut.clock = &clock;
    bas.palvelut.pump = &pump;

    Sovellus app(bas);
    rekisteroiNakymat(app);
    // A database failure that its window does not handle: the same two boxes as at start-up,
    // and the program goes on.
    qapp.tietokantavirhe = [&](const db::DbError& e) { ui::showFailure(messages, ui::FailureBox::Error, e); };
    if (!kaynnistys::Main(bas, kansio, platform::keyFilePath(), [&] { app.lomake<frmMain>().show(); }))
        return 1;
    const int rc = qapp.exec();
    return rc == 0 && app.lomake<frmMain>().suljettuJarjestyksessa() ? 0 : 1;
}
