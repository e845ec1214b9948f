/*
 * Holds the shared state for one run: the settings record, the reading-progress mirror and name/id
 * look-ups. Every database call goes through yhteys(), which fails while no connection is open.
 * LueAsetukset fills the variables from the single Asetukset row, creating a default row first if
 * the table is empty. TallennaAsetukset writes the variables back to that row.
 */
#include "basVersalo.h"

#include "Haut.h"

#include "../platform/db/Recordset.h"

basVersalo::basVersalo()
{
    // Every progress change copies the state into the three plain variables. For example, 40 rows
    // done and 60 left while the reader is going gives true, 40 and 60.
    lukuEdistys.listen([this](const db::Progress& p) {
        gbLukuJatkuu = p.going();
        giLukuEdistys = qint32(p.done());
        giLukuJaljella = qint32(p.remaining());
    });
}

db::Connection& basVersalo::yhteys()
{
    // Look-ups and settings methods all go through here, so before a connection is opened they all
    // throw this same DbError instead of touching a null pointer.
    if (!goYhteys)
        throw db::DbError(QStringLiteral("Tietokantayhteys ei ole auki."), tuotenimi());
    return *goYhteys;
}

Pisteet basVersalo::pisteet() const
{
    return Pisteet{giVoittopisteet, giTasapelipisteet, giHaviopisteet, giJatkoaikavoittopisteet,
                   giJatkoaikahaviopisteet};
}

QString basVersalo::ohjelmanVersio()
{
    // Minor is zero-padded to two digits and revision to four. For example, major 1, minor 5 and
    // revision 7 give "1.05.0007".
    return QStringLiteral("%1.%2.%3")
        .arg(kVersioMajor)
        .arg(kVersioMinor, 2, 10, QLatin1Char('0'))
        .arg(kVersioRevision, 4, 10, QLatin1Char('0'));
}

qint16 basVersalo::HaeJoukkueId(const QString& sJoukkue, qint16 iLiiga)
{
    return haut::HaeJoukkueId(yhteys(), sJoukkue, iLiiga);
}

QString basVersalo::HaeJoukkueenNimi(qint16 iJoukkue, qint16 iLiiga)
{
    return haut::HaeJoukkueenNimi(yhteys(), iJoukkue, iLiiga);
}

qint16 basVersalo::HaeLiigaId(const QString& sLiiga)
{
    return haut::HaeLiigaId(yhteys(), sLiiga);
}

QString basVersalo::HaeLiiganNimi(qint16 iLiiga)
{
    return haut::HaeLiiganNimi(yhteys(), iLiiga);
}

void basVersalo::asetaOttelulistausvali(qint16 k)
{
    giOttelulistausvali = k;
    // The listing line is on only for intervals above 1: 0 and 1 leave it off, and 2 turns it on.
    gbOttelulistausviiva = k > 1;
}

void basVersalo::LuoOletusasetukset()
{
    // Emptying the table and writing the default row is one unit, so a failure cannot leave
    // the program without its settings row.
    db::Transaction tx(yhteys());
    // Every existing row is deleted before one new row is added, so a committed run leaves exactly
    // one settings row.
    db::Recordset rs(yhteys(), QStringLiteral("SELECT * FROM Asetukset"));
    while (!rs.eof()) {
        rs.deleteCurrent();
        rs.moveNext();
    }
    rs.addNew();
    rs.setValue(QStringLiteral("Voittopisteet"), 2);
    rs.setValue(QStringLiteral("Tasapelipisteet"), 1);
    rs.setValue(QStringLiteral("Haviopisteet"), 0);
    rs.setValue(QStringLiteral("Jatkoaikavoittopisteet"), 2);
    rs.setValue(QStringLiteral("Jatkoaikahaviopisteet"), 1);
    rs.setValue(QStringLiteral("Jatkoaikahavioilmanmaalivahtia"), 0);
    rs.setValue(QStringLiteral("Luetutottelutlkm"), 4);
    rs.setValue(QStringLiteral("Ottelulistausvali"), 0);
    rs.setValue(QStringLiteral("Oletusliiga"), QString());
    rs.setValue(QStringLiteral("Autoread"), true);
    rs.setValue(QStringLiteral("Luettujenotteluidenlkm"), 30);
    rs.setValue(QStringLiteral("NaytaSartaValiviiva"), true);
    rs.update();
    tx.commit();
}

void basVersalo::LueAsetukset()
{
    auto rs = std::make_unique<db::Recordset>(yhteys(), QStringLiteral("SELECT * FROM Asetukset"));
    // On an empty table, the user is warned and the empty recordset is released before the
    // defaults are written. A fresh recordset is then opened, so the reads below see the new row.
    if (rs->eof()) {
        viestit().tell(platform::Icon::Warning, tuotenimi(),
                       QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
        rs.reset();
        LuoOletusasetukset();
        rs = std::make_unique<db::Recordset>(yhteys(), QStringLiteral("SELECT * FROM Asetukset"));
    }
    giVoittopisteet = rs->field(QStringLiteral("Voittopisteet")).toInt16();
    giTasapelipisteet = rs->field(QStringLiteral("Tasapelipisteet")).toInt16();
    giHaviopisteet = rs->field(QStringLiteral("Haviopisteet")).toInt16();
    giJatkoaikavoittopisteet = rs->field(QStringLiteral("Jatkoaikavoittopisteet")).toInt16();
    giJatkoaikahaviopisteet = rs->field(QStringLiteral("Jatkoaikahaviopisteet")).toInt16();
    giJatkoaikahavioilmanmaalivahtia = rs->field(QStringLiteral("Jatkoaikahavioilmanmaalivahtia")).toInt16();
    giLuetutottelutlkm = rs->field(QStringLiteral("Luetutottelutlkm")).toInt16();
    asetaOttelulistausvali(rs->field(QStringLiteral("Ottelulistausvali")).toInt16());
    gsOletusliiga = rs->field(QStringLiteral("Oletusliiga")).toText().trimmed();
    gbAutoread = rs->field(QStringLiteral("Autoread")).toBool();
    gbEkaKaynnistys = rs->field(QStringLiteral("EkaKaynnistys")).toBool();
    giLuettujenotteluidenlkm = rs->field(QStringLiteral("Luettujenotteluidenlkm")).toInt16();
    gbNaytaSartaValiviiva = rs->field(QStringLiteral("NaytaSartaValiviiva")).toBool();
    // This flag is set to true on every read, whatever the stored row holds.
    gbNaytaSartaValiviiva2 = true;
}

void basVersalo::TallennaAsetukset()
{
    db::Recordset rs(yhteys(), QStringLiteral("SELECT * FROM Asetukset"));
    // Only an existing first row is updated; a missing row is an error, not a new insert.
    // EkaKaynnistys is always written false, so after one save the first-start flag reads false.
    if (rs.eof())
        throw db::DbError(QStringLiteral("Asetusriviä ei löytynyt."), tuotenimi());
    rs.setValue(QStringLiteral("Voittopisteet"), giVoittopisteet);
    rs.setValue(QStringLiteral("Tasapelipisteet"), giTasapelipisteet);
    rs.setValue(QStringLiteral("Haviopisteet"), giHaviopisteet);
    rs.setValue(QStringLiteral("Jatkoaikavoittopisteet"), giJatkoaikavoittopisteet);
    rs.setValue(QStringLiteral("Jatkoaikahaviopisteet"), giJatkoaikahaviopisteet);
    rs.setValue(QStringLiteral("Jatkoaikahavioilmanmaalivahtia"), giJatkoaikahavioilmanmaalivahtia);
    rs.setValue(QStringLiteral("Luetutottelutlkm"), giLuetutottelutlkm);
    rs.setValue(QStringLiteral("Ottelulistausvali"), giOttelulistausvali);
    rs.setValue(QStringLiteral("Oletusliiga"), gsOletusliiga);
    rs.setValue(QStringLiteral("Autoread"), gbAutoread);
    rs.setValue(QStringLiteral("EkaKaynnistys"), false);
    rs.setValue(QStringLiteral("Luettujenotteluidenlkm"), giLuettujenotteluidenlkm);
    rs.setValue(QStringLiteral("NaytaSartaValiviiva"), gbNaytaSartaValiviiva);
    rs.update();
}

QString basVersalo::bgrTekstiRgb(const QString& decimalBgr)
{
    // The number's low byte is red and the third byte is blue. For example, "255" gives "#ff0000"
    // and "65280" gives "#00ff00". Text that is not a number converts to 0 and gives "#000000".
    const quint32 v = decimalBgr.toUInt();
    const int r = v & 0xff, g = (v >> 8) & 0xff, b = (v >> 16) & 0xff;
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'));
}
