#include "RealServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <time.h>

namespace platform {

void kiinnitaAikavyohyke()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

namespace {
class QtRunningProcess : public RunningProcess {
public:
    explicit QtRunningProcess(std::unique_ptr<QProcess> p) : m_p(std::move(p)) { }
    ~QtRunningProcess() override
    {
        // Let a processor that still runs finish its file on its own.
        if (m_p && m_p->state() != QProcess::NotRunning)
            m_p->waitForFinished(30000);
    }
    bool waitForFinished(int msecs) override
    {
        if (!m_p || m_p->state() == QProcess::NotRunning)
            return true;
        return m_p->waitForFinished(msecs);
    }
    bool isFinished() const override { return !m_p || m_p->state() == QProcess::NotRunning; }
    int exitCode() const override { return m_p && m_p->exitStatus() == QProcess::NormalExit ? m_p->exitCode() : -1; }
    void letRunOn() override
    {
        if (!m_p || m_p->state() == QProcess::NotRunning)
            return;
        // A QProcess that goes kills its process: this one goes once the process has ended (the
        // event loop reaps it then), or with the application object when the program ends first.
        QProcess* p = m_p.release();
        if (QCoreApplication* app = QCoreApplication::instance())
            p->setParent(app);
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    }

private:
    std::unique_ptr<QProcess> m_p;
};
} // namespace

std::unique_ptr<RunningProcess> QtProcessLauncher::start(const QString& program, const QStringList& arguments)
{
    auto p = std::make_unique<QProcess>();
    p->setProgram(program);
    p->setArguments(arguments);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start();
    if (!p->waitForStarted(10000))
        return nullptr;
    return std::make_unique<QtRunningProcess>(std::move(p));
}

bool QtProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

namespace {
// The Exec line of a desktop entry. The file is read as the desktop entry format has it: an INI
// reader would take a quoted program ("/opt/Selain/selain" %u) or a comma for its own syntax.
QString desktopExec(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec")) &&
                 line.mid(4).trimmed().startsWith(QLatin1Char('=')))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return {};
}
} // namespace

bool XdgShell::openUrl(const QString& url)
{
    return m_launcher.startDetached(QStringLiteral("xdg-open"), {url});
}

OpenResult XdgShell::openDocument(const QString& path)
{
    if (!QFileInfo::exists(path))
        return OpenResult::NotFound;
    // The path as it stands, not a file URL: a URL's blanks and letters outside ASCII would need
    // escapes that not every desktop's tool undoes.
    std::unique_ptr<RunningProcess> p =
        m_launcher.start(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()});
    if (!p)
        return OpenResult::Failed;
    const QDateTime raja = m_clock.now().addMSecs(kOpenerWaitMs);
    while (!p->waitForFinished(50)) {
        m_pump.processEvents();
        if (m_clock.now() >= raja) {
            p->letRunOn();
            return OpenResult::Opened;
        }
    }
    switch (p->exitCode()) {
    case 0:
        return OpenResult::Opened;
    case 2:
        return OpenResult::NotFound;
    default:
        return OpenResult::Failed;
    }
}

QString XdgShell::programFor(const QString& mimeType)
{
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return {};
    const QString desktop = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    if (desktop.isEmpty())
        return {};
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktop);
    if (file.isEmpty())
        return {};
    const QString exec = desktopExec(file);
    if (exec.isEmpty())
        return {};
    // The executable is the first word; field codes (%u, %f) and arguments stay behind.
    const QString program = QProcess::splitCommand(exec).value(0);
    if (program.isEmpty())
        return {};
    if (QFileInfo(program).isAbsolute())
        return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

std::optional<QVariant> IniRegistry::value(const QString& root, const QString& keyPath, const QString& name) const
{
    if (m_path.isEmpty() || !QFileInfo::exists(m_path))
        return std::nullopt;
    QSettings s(m_path, QSettings::IniFormat);
    QString group = root + QLatin1Char('/') + keyPath;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    s.beginGroup(group);
    if (!s.contains(name))
        return std::nullopt;
    return s.value(name);
}

bool QtEventPump::due() const
{
    return !m_since.isValid() || m_since.elapsed() >= 30;
}

void QtEventPump::processEvents()
{
    if (!due())
        return;
    QCoreApplication::processEvents();
    m_since.restart();
}

} // namespace platform
