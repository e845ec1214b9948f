#pragma once
// The program's contact with the outside world. Each seam has a real implementation and a
// scripted fake for tests; nothing outside src/platform talks to these services directly.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QWidget;

namespace platform {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Message and question boxes. An empty title shows the program's title "Tarvanti"; "\r\n" in a
// text is a line break. defaultAnswer picks the default button (Ok / Yes when not given).
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(Icon icon, const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
                        std::optional<Answer> defaultAnswer = std::nullopt, QWidget* parent = nullptr) = 0;
    // Shorthand for a box with one OK button.
    void tell(Icon icon, const QString& title, const QString& text, QWidget* parent = nullptr)
    {
        show(icon, title, text, Buttons::Ok, std::nullopt, parent);
    }
};

// Input boxes: the typed text, or "" when the user cancels.
class InputBoxes {
public:
    virtual ~InputBoxes() = default;
    virtual QString ask(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                        QWidget* parent = nullptr) = 0;
};

// The open-file dialog: the chosen path, or "" when cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFile(const QString& title, const QString& folder, const QString& filter,
                             QWidget* parent = nullptr) = 0;
};

// A started process the caller may watch.
class RunningProcess {
public:
    virtual ~RunningProcess() = default;
    virtual bool waitForFinished(int msecs) = 0;
    virtual bool isFinished() const = 0;
    // The exit status of a process that ended; -1 when it crashed or was killed.
    virtual int exitCode() const = 0;
    // Leaves a process that still runs to run on by itself: when this object goes, nothing waits
    // for the process or ends it.
    virtual void letRunOn() = 0;
};

// Starts programs with an argument vector, never through a shell command line.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // nullptr when the program cannot be started.
    virtual std::unique_ptr<RunningProcess> start(const QString& program, const QStringList& arguments) = 0;
    // Starts a program that runs on by itself; false when it cannot be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

// What opening a document in its registered program came to.
enum class OpenResult {
    Opened, // the opener took the document
    NotFound, // there is no such file
    Failed, // the opener could not be started, or it could not open the document
};

// The desktop: web addresses and documents in their registered programs.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QString& url) = 0;
    virtual OpenResult openDocument(const QString& path) = 0;
    // The program registered for a MIME type ("text/html"): its executable, "" when none.
    virtual QString programFor(const QString& mimeType) = 0;
};

// The read-only registry stand-in: values under a root ("HKEY_LOCAL_MACHINE") and a key path.
class Registry {
public:
    virtual ~Registry() = default;
    virtual std::optional<QVariant> value(const QString& root, const QString& keyPath, const QString& name) const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Lets pending window events run from inside a long loop.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processEvents() = 0;
    // Whether processEvents() lets the events run now. A loop that keeps what it shows in plain
    // values brings its widgets up to date when this is true, just before it lets them be painted.
    virtual bool due() const { return true; }
};

// The services a program run uses; owned elsewhere.
struct Services {
    MessageBoxes* messages = nullptr;
    InputBoxes* inputs = nullptr;
    FileDialogs* files = nullptr;
    ProcessLauncher* processes = nullptr;
    Shell* shell = nullptr;
    Registry* registry = nullptr;
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
};

} // namespace platform
