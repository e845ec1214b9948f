#pragma once
// Scripted stand-ins for the platform seams. A message box with no queued answer fails the
// test at once; answers left over fail it at cleanup (checkDrained()).
#include "platform/Seams.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

namespace fakes {

struct ShownBox {
    platform::Icon icon;
    QString title;
    QString text;
    platform::Buttons buttons;
    std::optional<platform::Answer> defaultAnswer;
    bool mainWindowVisible; // as told by the visibility probe, false without one
};

class FakeMessageBoxes : public platform::MessageBoxes {
public:
    platform::Answer show(platform::Icon icon, const QString& title, const QString& text, platform::Buttons buttons,
                          std::optional<platform::Answer> defaultAnswer, QWidget* parent) override;
    // Queue the answer of the next box. Boxes with one OK button need none when autoOk is set.
    void answer(platform::Answer a) { m_answers.enqueue(a); }
    void answerAll(std::initializer_list<platform::Answer> as) { for (auto a : as) m_answers.enqueue(a); }
    // Runs when the next box shows (after recording it), for a test to act while it is open.
    void onNextBox(std::function<void()> f) { m_hooks.enqueue(std::move(f)); }
    bool autoOk = true; // a box with only OK is answered Ok without a queued answer
    std::function<bool()> mainWindowVisibleProbe;
    QList<ShownBox> shown;
    QStringList texts() const;
    void clear() { shown.clear(); }
    int pending() const { return int(m_answers.size()); }

private:
    QQueue<platform::Answer> m_answers;
    QQueue<std::function<void()>> m_hooks;
};

class FakeInputBoxes : public platform::InputBoxes {
public:
    QString ask(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent) override;
    void answer(const QString& s) { m_answers.enqueue(s); }
    struct Asked { QString prompt, title, defaultText; };
    QList<Asked> asked;
    int pending() const { return int(m_answers.size()); }

private:
    QQueue<QString> m_answers;
};

class FakeFileDialogs : public platform::FileDialogs {
public:
    QString openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override;
    void answer(const QString& s) { m_answers.enqueue(s); }
    struct Asked { QString title, folder, filter; };
    QList<Asked> asked;
    int pending() const { return int(m_answers.size()); }

private:
    QQueue<QString> m_answers;
};

class FakeRunningProcess : public platform::RunningProcess {
public:
    explicit FakeRunningProcess(int exitCode, std::function<void()> onFinish = {}) : m_exit(exitCode), m_onFinish(std::move(onFinish)) {}
    bool waitForFinished(int) override { finish(); return true; }
    bool isFinished() const override { const_cast<FakeRunningProcess*>(this)->finish(); return true; }
    int exitCode() const override { return m_exit; }

private:
    void finish() { if (m_onFinish) { auto f = std::move(m_onFinish); m_onFinish = {}; f(); } }
    int m_exit;
    std::function<void()> m_onFinish;
};

class FakeProcessLauncher : public platform::ProcessLauncher {
public:
    struct Started { QString program; QStringList arguments; bool detached; };
    QList<Started> started;
    bool canStart = true;
    int exitCode = 0;
    // Runs when a (non-detached) process "finishes": a test can write the output file here.
    std::function<void(const Started&)> onRun;
    std::unique_ptr<platform::RunningProcess> start(const QString& program, const QStringList& arguments) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

class FakeShell : public platform::Shell {
public:
    QStringList openedUrls;
    QStringList openedDocuments;
    bool succeed = true;
    QString registeredProgram; // for programFor()
    bool openUrl(const QString& url) override { openedUrls << url; return succeed; }
    bool openDocument(const QString& path) override { openedDocuments << path; return succeed; }
    QString programFor(const QString&) override { return registeredProgram; }
};

class FakeRegistry : public platform::Registry {
public:
    QMap<QString, QVariant> values; // "ROOT\\key path\\name"
    std::optional<QVariant> value(const QString& root, const QString& keyPath, const QString& name) const override;
};

class FakeClock : public platform::Clock {
public:
    QDateTime current = QDateTime(QDate(2026, 12, 14), QTime(15, 30, 5));
    QDateTime now() const override { return current; }
};

class FakeEventPump : public platform::EventPump {
public:
    int calls = 0;
    std::function<void()> onPump; // a test can act "between events" here
    void processEvents() override;
};

// One of each, wired into a Services value.
struct FakeServices {
    FakeMessageBoxes messages;
    FakeInputBoxes inputs;
    FakeFileDialogs files;
    FakeProcessLauncher processes;
    FakeShell shell;
    FakeRegistry registry;
    FakeClock clock;
    FakeEventPump pump;
    platform::Services services();
    // Fails the running test when scripted answers were left unused.
    void checkDrained();
};

} // namespace fakes
