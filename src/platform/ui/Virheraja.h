#pragma once
// The error rule at the window's edge. Logic throws db::DbError; every window handler that reaches
// the database runs its body through guard(), which shows the failure in the box the handler
// names and ends the handler there. So no exception ever crosses Qt's signal dispatch; the
// last-resort catch of the application object is a safety net that no handler relies on.
#include "platform/Seams.h"
#include "platform/db/DbError.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <utility>

namespace ui {

// The failure boxes the program shows, each by its own texts.
enum class FailureBox {
    Error, // "Virhe: " and then "Mistä johtui: ", as at start-up (plain boxes)
    Refused, // "Virhe: " with the description, critical: a statement the database refused
    MatchSave, // "Ottelun tallennus epäonnistui." over the description, critical
    SettingsSave, // "Asetusten tallennus epäonnistui." over the description, a warning
    Description, // the description alone, critical
    ImportLine, // the description alone, plain: one line of an import file could not be read
    Notice, // the description alone, information: a step that was not done, the window as it was
};

void showFailure(platform::MessageBoxes& boxes, FailureBox box, const db::DbError& e, QWidget* parent = nullptr);

// Runs the handler's body; a database failure is shown in the named box. True when the body ran
// through. The parent is looked at only after the failure, so a window that the body closed
// leaves the box without one.
template <class F> bool guard(platform::MessageBoxes& boxes, QWidget* parent, FailureBox box, F&& body)
{
    const QPointer<QWidget> p(parent);
    try {
        std::forward<F>(body)();
        return true;
    } catch (const db::DbError& e) {
        showFailure(boxes, box, e, p.data());
        return false;
    }
}

// As guard(), for the failures of one kind only: any other goes on to the handler's own guard.
template <class F>
bool guard(platform::MessageBoxes& boxes, QWidget* parent, FailureBox box, db::FailureKind only, F&& body)
{
    const QPointer<QWidget> p(parent);
    try {
        std::forward<F>(body)();
        return true;
    } catch (const db::DbError& e) {
        if (e.kind() != only)
            throw;
        showFailure(boxes, box, e, p.data());
        return false;
    }
}

// Puts state back when its scope is left by an exception, which then goes on to the guard: the
// block that would otherwise catch only to restore and rethrow. A normal end of the scope leaves
// the state alone.
template <class F> class OnThrow {
public:
    explicit OnThrow(F restore) : m_restore(std::move(restore)) { }
    OnThrow(const OnThrow&) = delete;
    OnThrow& operator=(const OnThrow&) = delete;
    ~OnThrow()
    {
        if (std::uncaught_exceptions() > m_pending)
            m_restore();
    }

private:
    F m_restore;
    int m_pending = std::uncaught_exceptions();
};

} // namespace ui
