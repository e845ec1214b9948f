#pragma once
#include "../Seams.h"

#include <QElapsedTimer>

namespace platform {

// Points TZ at the system's zone file when the environment does not set it (an empty TZ, which
// means UTC, is left alone). Unset, the C library looks the file up again on every local-time
// conversion (a file status call each time), and every match date read from the database is one:
// set, the file is read once. Called first in main, so that no thread is running yet; what a local
// time means does not change.
void kiinnitaAikavyohyke();

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

class QtProcessLauncher : public ProcessLauncher {
public:
    std::unique_ptr<RunningProcess> start(const QString& program, const QStringList& arguments) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

// xdg-open for addresses and documents; xdg-mime for the program registered for a type.
class XdgShell : public Shell {
public:
    XdgShell(ProcessLauncher& launcher, EventPump& pump, Clock& clock)
        : m_launcher(launcher),
          m_pump(pump),
          m_clock(clock)
    {
    }
    bool openUrl(const QString& url) override;
    // xdg-open tells how it went by its exit status: 0 opened, 2 no such file, 1, 3 and 4 a
    // failure (bad arguments, no tool for the desktop, the tool failed). Some desktops' tools stay
    // until the document's program closes, so an opener still running after the wait has opened
    // it, and runs on.
    OpenResult openDocument(const QString& path) override;
    QString programFor(const QString& mimeType) override;

    // How long openDocument waits for xdg-open, window events running.
    static constexpr int kOpenerWaitMs = 3000;

private:
    ProcessLauncher& m_launcher;
    EventPump& m_pump;
    Clock& m_clock;
};

// The registry stand-in: an INI file of groups "<root>/<key path>" with named values. It is only
// ever read.
class IniRegistry : public Registry {
public:
    explicit IniRegistry(QString path) : m_path(std::move(path)) { }
    std::optional<QVariant> value(const QString& root, const QString& keyPath, const QString& name) const override;

private:
    QString m_path;
};

// Lets events run at most about every 30 ms, so a long loop stays responsive without spending
// its time repainting.
class QtEventPump : public EventPump {
public:
    void processEvents() override;
    bool due() const override;

private:
    QElapsedTimer m_since;
};

} // namespace platform
