#pragma once
// Team names that test how the windows and charts hold names of every length: short names whose
// letters overhang their advance, names up to the 50-character limit, the same run together as
// the import takes them, and a league of ten short names.
#include <QStringList>

namespace names {

inline QStringList shortTeams()
{
    return {"Gamma", "HIFK", "K", "Tappara", "Ässät"};
}

inline QStringList tenShortTeams()
{
    return {"Gamma", "HIFK", "Ilves", "JYP", "KalPa", "Kärpät", "Lukko", "Sport", "Tappara", "Ässät"};
}

// Fourteen, the longest first.
inline QStringList longTeams()
{
    return {"Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry",
            "Etelä-Pohjanmaan Jääkiekkoliiton Mestaruussarja I",
            "Rovaniemen Jääkiekkoseuran Naisten Harrastejoukkue",
            "Oulun Kärpät Jääkiekkoseura Edustusjoukkue",
            "Helsingin Jääkiekkoklubi Juniorit ry",
            "Kuopion Palloseuran Jääkiekkojaosto",
            "Jyväskylän Palloilijat Jääkiekko ry",
            "Lappeenrannan Jääkiekkoseura ry",
            "Mikkelin Jukurit Edustusjoukkue",
            "Hämeenlinnan Pallokerho Jääkiekko ry",
            "Tampereen Ilves Edustusjoukkue ry",
            "Porin Ässät Jääkiekkoseura Edustus",
            "Lahden Pelicans Jääkiekkoseura ry",
            "Vaasan Sport Jääkiekkoseura ry"};
}

// Nine, as the import takes names: without blanks.
inline QStringList unbrokenTeams()
{
    return {"Pohjoiskarjalanjaakiekkoseuranedustusjoukkueryhmat",
            "Etelapohjanmaanjaakiekkoliitonmestaruussarjaykkone",
            "Rovaniemenjaakiekkoseurannaistenharrastejoukkueita",
            "Oulunkarpatjaakiekkoseuraedustus",
            "Helsinginjaakiekkoklubijuniorit",
            "Kuopionpalloseuranjaakiekkojaosto",
            "Jyvaskylanpalloilijatjaakiekko",
            "Lappeenrannanjaakiekkoseuraary",
            "Mikkelinjukuritedustusjoukkueet"};
}

} // namespace names
