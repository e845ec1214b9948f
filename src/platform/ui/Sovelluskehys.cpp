#include "Sovelluskehys.h"

#include <QLibraryInfo>
#include <QLocale>

bool Sovelluskehys::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError& e) {
        if (tietokantavirhe)
            tietokantavirhe(e);
        return false;
    }
}

bool Sovelluskehys::suomennaQtnTekstit()
{
    if (!m_qtTekstit.load(QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return installTranslator(&m_qtTekstit);
}
