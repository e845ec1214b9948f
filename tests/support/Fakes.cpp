#include "Fakes.h"

#include <QCoreApplication>
#include <QTest>

namespace fakes {

namespace {
bool onlyOk(platform::Buttons b) { return b == platform::Buttons::Ok; }
}

platform::Answer FakeMessageBoxes::show(platform::Icon icon, const QString& title, const QString& text,
                                        platform::Buttons buttons, std::optional<platform::Answer> defaultAnswer, QWidget*)
{
    shown.append({icon, title, text, buttons, defaultAnswer, mainWindowVisibleProbe ? mainWindowVisibleProbe() : false});
    if (!m_hooks.isEmpty())
        m_hooks.dequeue()();
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    if (autoOk && onlyOk(buttons))
        return platform::Answer::Ok;
    QTest::qFail(qPrintable(QStringLiteral("unexpected message box: [%1] %2").arg(title, text)), __FILE__, __LINE__);
    throw std::runtime_error("unexpected message box");
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList t;
    for (const auto& b : shown)
        t << b.text;
    return t;
}

QString FakeInputBoxes::ask(const QString& prompt, const QString& title, const QString& defaultText, QWidget*)
{
    asked.append({prompt, title, defaultText});
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected input box: %1").arg(prompt)), __FILE__, __LINE__);
        throw std::runtime_error("unexpected input box");
    }
    return m_answers.dequeue();
}

QString FakeFileDialogs::openFile(const QString& title, const QString& folder, const QString& filter, QWidget*)
{
    asked.append({title, folder, filter});
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: %1").arg(title)), __FILE__, __LINE__);
        throw std::runtime_error("unexpected file dialog");
    }
    return m_answers.dequeue();
}

std::unique_ptr<platform::RunningProcess> FakeProcessLauncher::start(const QString& program, const QStringList& arguments)
{
    started.append({program, arguments, false});
    if (!canStart)
        return nullptr;
    const Started s = started.last();
    return std::make_unique<FakeRunningProcess>(exitCode, [this, s] { if (onRun) onRun(s); });
}

bool FakeProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    started.append({program, arguments, true});
    return canStart;
}

std::optional<QVariant> FakeRegistry::value(const QString& root, const QString& keyPath, const QString& name) const
{
    const QString k = root + QLatin1Char('\\') + keyPath + QLatin1Char('\\') + name;
    if (!values.contains(k))
        return std::nullopt;
    return values.value(k);
}

void FakeEventPump::processEvents()
{
    ++calls;
    if (onPump)
        onPump();
    QCoreApplication::processEvents();
}

platform::Services FakeServices::services()
{
    platform::Services s;
    s.messages = &messages;
    s.inputs = &inputs;
    s.files = &files;
    s.processes = &processes;
    s.shell = &shell;
    s.registry = &registry;
    s.clock = &clock;
    s.pump = &pump;
    return s;
}

void FakeServices::checkDrained()
{
    QVERIFY2(messages.pending() == 0, "queued message box answers were left unused");
    QVERIFY2(inputs.pending() == 0, "queued input box answers were left unused");
    QVERIFY2(files.pending() == 0, "queued file dialog answers were left unused");
}

} // namespace fakes
