/*
 * The fakes record each call, answer it from queues the test filled beforehand, and fail the
 * running test through QTest when a call comes that nothing scripted. Message boxes keep one read
 * flag per shown box, index-aligned with the shown list; a script that checks the text, or a later
 * read, sets the flag, and clear() or the end check fails on a box left unread. The process
 * launcher and the shell instead keep a count of how many entries the test has looked at through
 * their accessors. Each end check runs once, guarded by m_checked, whether checkDrained() or the
 * destructor calls it first.
 */
#include "Fakes.h"

#include <algorithm>

#include <QCoreApplication>
#include <QTest>

namespace fakes {

namespace {
// True only for the OK-only button set; expectOk() scripts demand it.
bool onlyOk(platform::Buttons b)
{
    return b == platform::Buttons::Ok;
}

// How a person leaves a box without choosing: Esc, or the close of its title bar.
platform::Answer wayOut(platform::Buttons b)
{
    // YesNo has no Cancel, so a person leaving it gets No; OkCancel and YesNoCancel fall through
    // to Cancel.
    switch (b) {
    case platform::Buttons::Ok:
        return platform::Answer::Ok;
    case platform::Buttons::YesNo:
        return platform::Answer::No;
    case platform::Buttons::OkCancel:
    case platform::Buttons::YesNoCancel:
        break;
    }
    return platform::Answer::Cancel;
}

// A failure found at the end of a test: one is enough, and a test that failed already says why.
void failAtEnd(const QString& what)
{
    // Outside a test function, or once the test has already failed, nothing is reported, so only
    // the first fault of a test shows.
    if (QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}
} // namespace

FakeMessageBoxes::~FakeMessageBoxes()
{
    // A no-op when checkDrained() already ran the check.
    checkDone();
}

platform::Answer FakeMessageBoxes::show(platform::Icon icon, const QString& title, const QString& text,
                                        platform::Buttons buttons, std::optional<platform::Answer> defaultAnswer,
                                        QWidget* parent)
{
    if (watch)
        watch(text, parent);
    // The visibility of the main window is sampled at the moment the box shows.
    m_shown.append(
        {icon, title, text, buttons, defaultAnswer, mainWindowVisibleProbe ? mainWindowVisibleProbe() : false});
    m_read.append(false);
    // Hooks pair with boxes in order, one each, and run after the box is recorded, so a hook can
    // already see it through last().
    if (!m_hooks.isEmpty())
        m_hooks.dequeue()();
    // A box the test did not script fails it here; it is left the way a person leaves it
    // without choosing, so the run goes on to report the test's other functions.
    if (m_script.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: [%1] %2").arg(title, text)), __FILE__,
                     __LINE__);
        return wayOut(buttons);
    }
    const Scripted next = m_script.dequeue();
    // A script without text leaves the box unread; the test must read it later through shown(),
    // texts() or last().
    if (next.text) {
        m_read.last() = true;
        // A mismatch returns the way out, not the scripted answer: an expectOk() met by a YesNo
        // question returns No.
        if (next.onlyOk && !onlyOk(buttons)) {
            QTest::qFail(
                qPrintable(QStringLiteral("expected the box \"%1\", got the question \"%2\"").arg(*next.text, text)),
                __FILE__, __LINE__);
            return wayOut(buttons);
        }
        // A wrong text still gets the scripted answer, so the run keeps going.
        if (*next.text != text)
            QTest::qFail(qPrintable(QStringLiteral("expected the box \"%1\", got \"%2\"").arg(*next.text, text)),
                         __FILE__, __LINE__);
    }
    return next.answer;
}

const QList<ShownBox>& FakeMessageBoxes::shown() const
{
    // m_read is mutable so these const reads can mark boxes as read.
    m_read.fill(true);
    return m_shown;
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList t;
    for (const auto& b : shown())
        t << b.text;
    return t;
}

const ShownBox& FakeMessageBoxes::last() const
{
    // Throws rather than failing through QTest because a reference must be returned.
    if (m_shown.isEmpty())
        throw std::logic_error("last(): no message box has shown");
    m_read.last() = true;
    return m_shown.last();
}

void FakeMessageBoxes::clear()
{
    // Only the first unread box is reported; all are dropped either way.
    if (const qsizetype i = m_read.indexOf(false); i >= 0)
        QTest::qFail(qPrintable(QStringLiteral("clear() drops a box the test never read: \"%1\"").arg(m_shown[i].text)),
                     __FILE__, __LINE__);
    m_shown.clear();
    m_read.clear();
}

void FakeMessageBoxes::checkDone()
{
    if (m_checked)
        return;
    m_checked = true;
    // Leftover scripts are reported before unread boxes; when the head has no text, the count
    // covers the whole queue, including any scripted entries with text behind it.
    if (!m_script.isEmpty()) {
        if (m_script.head().text)
            failAtEnd(QStringLiteral("the expected box \"%1\" never showed").arg(*m_script.head().text));
        else
            failAtEnd(QStringLiteral("%1 scripted message box answers were left unused").arg(m_script.size()));
    } else if (const qsizetype i = m_read.indexOf(false); i >= 0) {
        failAtEnd(QStringLiteral("a box the test answered but never read: \"%1\"").arg(m_shown[i].text));
    }
}

FakeInputBoxes::~FakeInputBoxes()
{
    if (!m_answers.isEmpty())
        failAtEnd(QStringLiteral("queued input box answers were left unused"));
}

FakeFileDialogs::~FakeFileDialogs()
{
    if (!m_answers.isEmpty())
        failAtEnd(QStringLiteral("queued file dialog answers were left unused"));
}

FakeProcessLauncher::~FakeProcessLauncher()
{
    checkDone();
}

void FakeProcessLauncher::checkDone()
{
    if (m_checked)
        return;
    m_checked = true;
    // started() sets m_seen to the size at that moment, so a process started after the test's last
    // look is reported: with two seen and a third started later, m_seen is 2 and the third is
    // named.
    if (m_seen < m_started.size())
        failAtEnd(QStringLiteral("a process the test never looked at: %1").arg(m_started[m_seen].program));
    else if (!m_scripted.isEmpty())
        failAtEnd(QStringLiteral("a scripted start of %1 never came").arg(m_scripted.first().first));
}

FakeShell::~FakeShell()
{
    checkDone();
}

QString FakeShell::programFor(const QString& extension)
{
    // Without a scripted program, the look-up fails the test and returns an empty string.
    if (!registeredProgram) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted look-up of the program for %1").arg(extension)), __FILE__,
                     __LINE__);
        return QString();
    }
    return *registeredProgram;
}

void FakeShell::checkDone()
{
    if (m_checked)
        return;
    m_checked = true;
    // Only the first fault is reported, checking addresses, then documents, then leftover results.
    if (m_seenUrls < m_urls.size())
        failAtEnd(QStringLiteral("an address the test never looked at: %1").arg(m_urls[m_seenUrls]));
    else if (m_seenDocuments < m_documents.size())
        failAtEnd(QStringLiteral("a document the test never looked at: %1").arg(m_documents[m_seenDocuments]));
    else if (!documentResults.isEmpty())
        failAtEnd(QStringLiteral("%1 queued document results were left unused").arg(documentResults.size()));
}

QString FakeInputBoxes::ask(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent)
{
    if (watch)
        watch(prompt, parent);
    asked.append({prompt, title, defaultText});
    // The test fails and then an exception unwinds the caller, since there is no answer to return.
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected input box: %1").arg(prompt)), __FILE__, __LINE__);
        throw std::runtime_error("unexpected input box");
    }
    return m_answers.dequeue();
}

QString FakeFileDialogs::openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent)
{
    if (watch)
        watch(title, parent);
    asked.append({title, folder, filter});
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: %1").arg(title)), __FILE__, __LINE__);
        throw std::runtime_error("unexpected file dialog");
    }
    return m_answers.dequeue();
}

std::unique_ptr<platform::RunningProcess> FakeProcessLauncher::start(const QString& program,
                                                                     const QStringList& arguments)
{
    // Recorded before the start outcome is known, so a start that fails must also be looked at.
    m_started.append({program, arguments, false});
    Ending e{canStart, exitCode, false};
    // The first queued ending for the exact same program string is consumed; endings queued for
    // other programs stay.
    const auto scripted = std::find_if(m_scripted.begin(), m_scripted.end(),
                                       [&](const std::pair<QString, Ending>& p) { return p.first == program; });
    if (scripted != m_scripted.end()) {
        e = scripted->second;
        m_scripted.erase(scripted);
    }
    if (!e.starts)
        return nullptr;
    // An index, not a reference, because later starts append to m_started and can move its
    // elements; the callback marks that entry as left running.
    const qsizetype i = m_started.size() - 1;
    const Started s = m_started.last();
    return std::make_unique<FakeRunningProcess>(
        e.exitCode,
        [this, s] {
            if (onRun)
                onRun(s);
        },
        e.runsOn, [this, i] { m_started[i].leftRunning = true; });
}

bool FakeProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    // A detached start consumes no scripted ending and never calls onRun.
    m_started.append({program, arguments, true});
    return canStart;
}

std::optional<QVariant> FakeRegistry::value(const QString& root, const QString& keyPath, const QString& name) const
{
    // With root "A", key path "B\C" and name "D", the key is "A\B\C\D".
    const QString k = root + QLatin1Char('\\') + keyPath + QLatin1Char('\\') + name;
    // Checked first so a missing value gives nullopt rather than an empty QVariant.
    if (!values.contains(k))
        return std::nullopt;
    return values.value(k);
}

void FakeEventPump::processEvents()
{
    // Calls are counted even while spent.
    ++calls;
    // While spent, neither onPump nor real events run.
    if (spent)
        return;
    if (onPump)
        onPump();
    QCoreApplication::processEvents();
}

platform::Services FakeServices::services()
{
    // Pointers into this object: the Services value must not outlive it.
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
    // QVERIFY2 returns on its first failure, so the later checks are skipped here and are left to
    // the destructors.
    QVERIFY2(inputs.pending() == 0, "queued input box answers were left unused");
    QVERIFY2(files.pending() == 0, "queued file dialog answers were left unused");
    messages.checkDone();
    shell.checkDone();
    processes.checkDone();
}

} // namespace fakes
