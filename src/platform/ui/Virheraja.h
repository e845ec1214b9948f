#pragma once
// The error rule at the window's edge. Logic throws db::DbError; every window handler that reaches
// the database runs its body through guard(), which shows the failure in the box the handler
// names and ends the handler there. So no exception ever crosses Qt's signal dispatch; the
// last-resort catch of the application object is a safety net that no handler relies on.
#include "platform/Seams.h"
#include "platform/db/DbError.h"

#include <QPointer>
#include <QWidget>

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

} // namespace ui
