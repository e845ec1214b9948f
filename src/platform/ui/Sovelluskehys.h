#pragma once
// The program's application object. A database failure that no window handles reaches the event
// loop here; it is shown to the user instead of ending the program mid-way through its work. It
// puts the program's own style (ProgramStyle) in place before any window is built, and delivers
// every event through the kit's keyboard rules: Enter on a button (EnterVahti) and Tab
// (TabVahti), a drop-down's choice by a key told to assistive tools (Announce), and a tooltip that
// quotes a name shown as it stands (PlainTips).
#include "platform/db/DbError.h"

#include <QApplication>
#include <QTranslator>

#include <functional>

class Sovelluskehys : public QApplication {
public:
    Sovelluskehys(int& argc, char** argv);
    std::function<void(const db::DbError&)> tietokantavirhe;

    bool notify(QObject* receiver, QEvent* event) override;

    // Qt's own texts in Finnish: the file dialogs, the edit fields' context menus, the standard
    // buttons of a box. False when the installed translation was not found; Qt's texts then stay
    // in English.
    bool suomennaQtnTekstit();

    // The windows are laid out in twips for the classic 8.25-point sans serif form font; the
    // desktop's default font is wider and would cut captions short. Set before any window is built.
    static void asetaLomakefontti();

private:
    QTranslator m_qtTekstit;
};
