/*
 * The application object's constructor installs ProgramStyle, and its notify passes each event
 * through the keyboard and tooltip hooks before Qt's own delivery. A db::DbError that escapes
 * delivery is handed to the tietokantavirhe callback.
 */
#include "Sovelluskehys.h"

#include "Announce.h"
#include "EnterVahti.h"
#include "PlainTips.h"
#include "ProgramStyle.h"
#include "TabVahti.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

Sovelluskehys::Sovelluskehys(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(new ProgramStyle);
}

bool Sovelluskehys::notify(QObject* receiver, QEvent* event)
{
    try {
        ui::beforeDelivery(receiver, event);
        // A tooltip shown as plain text is consumed here, so Qt never shows its rich-text version.
        if (ui::showsPlainTip(receiver, event))
            return true;
        return ui::deliverPressingButtons(receiver, event, [&] {
            return ui::deliverTellingChoice(receiver, event, [&] { return QApplication::notify(receiver, event); });
        });
    } catch (const db::DbError& e) {
        // With no callback set, the error is swallowed and the event counts as unhandled.
        if (tietokantavirhe)
            tietokantavirhe(e);
        return false;
    }
}

void Sovelluskehys::asetaLomakefontti()
{
    // Forms that name Arial or Times New Roman get the Liberation faces instead.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont lomakefontti(QStringLiteral("Liberation Sans"));
    lomakefontti.setPointSizeF(8.25);
    QApplication::setFont(lomakefontti);
}

bool Sovelluskehys::suomennaQtnTekstit()
{
    if (!m_qtTekstit.load(QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return installTranslator(&m_qtTekstit);
}
