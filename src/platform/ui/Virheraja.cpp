/*
 * Turns a caught db::DbError into the message boxes that its FailureBox kind names, all through
 * the MessageBoxes seam with no title, parented to the given window or to none.
 */
#include "Virheraja.h"

namespace ui {

void showFailure(platform::MessageBoxes& boxes, FailureBox box, const db::DbError& e, QWidget* parent)
{
    using platform::Icon;
    switch (box) {
    // The only kind that shows two boxes, one after the other: first the description, then the
    // error's source.
    case FailureBox::Error:
        boxes.tell(Icon::None, {}, QStringLiteral("Virhe: ") + e.description(), parent);
        boxes.tell(Icon::None, {}, QStringLiteral("Mistä johtui: ") + e.source(), parent);
        return;
    case FailureBox::Refused:
        boxes.tell(Icon::Critical, {}, QStringLiteral("Virhe: ") + e.description(), parent);
        return;
    case FailureBox::MatchSave:
        // The fixed heading and the description share one box, split by CR LF.
        boxes.tell(Icon::Critical, {}, QStringLiteral("Ottelun tallennus epäonnistui.\r\n") + e.description(), parent);
        return;
    case FailureBox::SettingsSave:
        boxes.tell(Icon::Warning, {}, QStringLiteral("Asetusten tallennus epäonnistui.\r\n") + e.description(), parent);
        return;
    case FailureBox::Description:
        boxes.tell(Icon::Critical, {}, e.description(), parent);
        return;
    case FailureBox::ImportLine:
        boxes.tell(Icon::None, {}, e.description(), parent);
        return;
    case FailureBox::Notice:
        boxes.tell(Icon::Information, {}, e.description(), parent);
        return;
    }
}

} // namespace ui
