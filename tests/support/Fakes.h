#pragma once
// Scripted stand-ins for the platform seams. Every box, shell call and process a test meets is
// one it expected: a message box, input box or file dialog with nothing scripted for it fails the
// test at once, whatever its buttons; when the fakes go at the end of the test, answers left over
// fail it, as does a shell call or a started process that was neither scripted nor looked at by
// the test (through openedUrls(), started() and the like).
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
    ~FakeMessageBoxes() override;
    platform::Answer show(platform::Icon icon, const QString& title, const QString& text, platform::Buttons buttons,
                          std::optional<platform::Answer> defaultAnswer, QWidget* parent) override;
    // Script the next box: it is answered a, whatever its buttons. The test reads afterwards
    // which box it was (shown(), texts(), last()).
    void answer(platform::Answer a) { m_script.enqueue({a, std::nullopt, false}); }
    void answerAll(std::initializer_list<platform::Answer> as)
    {
        for (auto a : as)
            answer(a);
    }
    // Script the next box to show this text; it is answered a. Its text is checked when it shows,
    // so it counts as read.
    void answer(platform::Answer a, const QString& text) { m_script.enqueue({a, text, false}); }
    // Script the next box to be one with only OK showing this text; it is answered Ok and counts
    // as read.
    void expectOk(const QString& text) { m_script.enqueue({platform::Answer::Ok, text, true}); }
    // Runs when the next box shows (after recording it), for a test to act while it is open.
    void onNextBox(std::function<void()> f) { m_hooks.enqueue(std::move(f)); }
    std::function<bool()> mainWindowVisibleProbe;
    // Runs first as every box shows, with its text and the window it was given: the window tests
    // check through it that the window that showed a box is active again after it.
    std::function<void(const QString& text, QWidget* parent)> watch;
    // The boxes shown so far (since the last clear()). A read marks as read what it returns: all
    // of them for shown() and texts(), one for last(). A box neither checked by its script nor
    // read fails the test when clear() would drop it, or at the test's end.
    const QList<ShownBox>& shown() const;
    QStringList texts() const;
    const ShownBox& last() const;
    // Forgets the boxes shown so far; fails the test when one of them was never read.
    void clear();
    int pending() const { return int(m_script.size()); }
    // The end-of-test check; also run when the fake goes.
    void checkDone();

private:
    struct Scripted {
        platform::Answer answer;
        std::optional<QString> text; // the text the box must show
        bool onlyOk; // and it must have only OK
    };
    QQueue<Scripted> m_script;
    QQueue<std::function<void()>> m_hooks;
    QList<ShownBox> m_shown;
    // For each box: its text was checked by the script, or a read returned it.
    mutable QList<bool> m_read;
    bool m_checked = false;
};

class FakeInputBoxes : public platform::InputBoxes {
public:
    ~FakeInputBoxes() override;
    QString ask(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent) override;
    void answer(const QString& s) { m_answers.enqueue(s); }
    // As the message boxes' watch.
    std::function<void(const QString& text, QWidget* parent)> watch;
    struct Asked {
        QString prompt, title, defaultText;
    };
    QList<Asked> asked;
    int pending() const { return int(m_answers.size()); }

private:
    QQueue<QString> m_answers;
};

class FakeFileDialogs : public platform::FileDialogs {
public:
    ~FakeFileDialogs() override;
    QString openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override;
    void answer(const QString& s) { m_answers.enqueue(s); }
    // As the message boxes' watch.
    std::function<void(const QString& text, QWidget* parent)> watch;
    struct Asked {
        QString title, folder, filter;
    };
    QList<Asked> asked;
    int pending() const { return int(m_answers.size()); }

private:
    QQueue<QString> m_answers;
};

class FakeRunningProcess : public platform::RunningProcess {
public:
    // runsOn: the process never ends, whatever the caller waits; letRun runs when the caller lets
    // it run on.
    explicit FakeRunningProcess(int exitCode, std::function<void()> onFinish = {}, bool runsOn = false,
                                std::function<void()> letRun = {})
        : m_exit(exitCode),
          m_onFinish(std::move(onFinish)),
          m_runsOn(runsOn),
          m_letRun(std::move(letRun))
    {
    }
    bool waitForFinished(int) override
    {
        finish();
        return !m_runsOn;
    }
    bool isFinished() const override
    {
        const_cast<FakeRunningProcess*>(this)->finish();
        return !m_runsOn;
    }
    int exitCode() const override { return m_exit; }
    void letRunOn() override
    {
        if (m_runsOn && m_letRun)
            m_letRun();
    }

private:
    void finish()
    {
        if (m_runsOn)
            return;
        if (m_onFinish) {
            auto f = std::move(m_onFinish);
            m_onFinish = {};
            f();
        }
    }
    int m_exit;
    std::function<void()> m_onFinish;
    bool m_runsOn;
    std::function<void()> m_letRun;
};

class FakeProcessLauncher : public platform::ProcessLauncher {
public:
    ~FakeProcessLauncher() override;
    struct Started {
        QString program;
        QStringList arguments;
        bool detached;
        bool leftRunning = false; // the caller let it run on after its wait
    };
    // The processes started so far; looking at them counts them as expected.
    const QList<Started>& started() const
    {
        m_seen = m_started.size();
        return m_started;
    }
    void checkDone();
    bool canStart = true;
    int exitCode = 0;
    // Runs when a (non-detached) process "finishes": a test can write the output file here.
    std::function<void(const Started&)> onRun;
    // How one start of a program ends.
    struct Ending {
        bool starts = true;
        int exitCode = 0;
        bool runsOn = false; // still running after every wait
    };
    // Queues how the next start of a program (named as it is started) ends. A program with nothing
    // queued starts and ends as canStart and exitCode say; endings never used fail the test.
    void script(const QString& program, Ending e) { m_scripted.append({program, e}); }
    std::unique_ptr<platform::RunningProcess> start(const QString& program, const QStringList& arguments) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;

private:
    QList<Started> m_started;
    QList<std::pair<QString, Ending>> m_scripted;
    mutable qsizetype m_seen = 0;
    bool m_checked = false;
};

class FakeShell : public platform::Shell {
public:
    ~FakeShell() override;
    // What was opened so far; looking at it counts it as expected.
    const QStringList& openedUrls() const
    {
        m_seenUrls = m_urls.size();
        return m_urls;
    }
    const QStringList& openedDocuments() const
    {
        m_seenDocuments = m_documents.size();
        return m_documents;
    }
    // The answer of openUrl().
    bool succeed = true;
    // The answers of the next openDocument() calls, in order; Opened when none is queued. Answers
    // never used fail the test.
    QQueue<platform::OpenResult> documentResults;
    // The answer of programFor(); a look-up that no test scripted fails the test.
    std::optional<QString> registeredProgram;
    bool openUrl(const QString& url) override
    {
        m_urls << url;
        return succeed;
    }
    platform::OpenResult openDocument(const QString& path) override
    {
        m_documents << path;
        return documentResults.isEmpty() ? platform::OpenResult::Opened : documentResults.dequeue();
    }
    QString programFor(const QString& extension) override;
    void checkDone();

private:
    QStringList m_urls, m_documents;
    mutable qsizetype m_seenUrls = 0, m_seenDocuments = 0;
    bool m_checked = false;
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
    // As between a real pump's passes: due() is false and processEvents() lets nothing run.
    bool spent = false;
    void processEvents() override;
    bool due() const override { return !spent; }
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
    // Fails the running test when scripted answers were left unused or something was met that
    // the test neither scripted nor looked at. Runs by itself when the fakes go.
    void checkDrained();
};

} // namespace fakes
