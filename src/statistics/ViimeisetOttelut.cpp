#include "ViimeisetOttelut.h"

#include "platform/db/Recordset.h"

namespace tilastot {

namespace {

// The list-mode read: rewrites gsViimeisetOttelut and glViimeisetPeliId with at most n lines and
// the "" that ends them.
void lueListaan(basVersalo& bas, qint16 liiga, qint16 koti, qint16 vieras, bool molemmat, int n)
{
    db::Connection& c = bas.yhteys();
    QString ehto = QStringLiteral(" WHERE (Kotijoukkuelista_Id = ? AND Vierasjoukkuelista_Id = ?");
    db::Params p{liiga, liiga};
    const qint16 joukkue = koti != 0 ? koti : vieras;
    if (molemmat) {
        ehto += koti != 0 ? QStringLiteral(" AND (Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?))")
                          : QStringLiteral(" AND (Vierasjoukkue_Id = ? OR Kotijoukkue_Id = ?))");
        p << joukkue << joukkue;
    } else {
        ehto += koti != 0 ? QStringLiteral(" AND Kotijoukkue_Id = ?)") : QStringLiteral(" AND Vierasjoukkue_Id = ?)");
        p << joukkue;
    }
    ehto += QStringLiteral(" AND Harjoitusottelu = 0");

    db::Recordset maara(c, QStringLiteral("SELECT COUNT(*) FROM Ottelut") + ehto, p);
    const qint32 kaikki = maara.eof() ? 0 : maara.field(0).toInt32();
    bas.gsViimeisetOttelut.clear();
    bas.glViimeisetPeliId.clear();
    if (kaikki == 0 || n <= 0) {
        bas.gsViimeisetOttelut = QStringList{QString(QLatin1String("")), QString(QLatin1String(""))};
        bas.glViimeisetPeliId = QVector<qint32>(2, 0);
        return;
    }
    const int rivit = qMin<qint32>(kaikki, n);
    db::Recordset rs(c,
                     QStringLiteral("SELECT Peli_Id, Kotijoukkue_Id, Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, Jatkoaika, "
                                    "Rankkarikisa FROM Ottelut") +
                         ehto + QStringLiteral(" ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT ?"),
                     p << rivit);
    for (int i = 0; i < rivit && !rs.eof(); ++i, rs.moveNext()) {
        QString rivi = bas.HaeJoukkueenNimi(rs.field(1).toInt16(), liiga) + QStringLiteral(" - ") +
                       bas.HaeJoukkueenNimi(rs.field(2).toInt16(), liiga) + QStringLiteral("  ") +
                       QString::number(rs.field(3).toInt16()) + QLatin1Char('-') + QString::number(rs.field(4).toInt16());
        if (rs.field(5).toBool())
            rivi += QStringLiteral(" ja.");
        else if (rs.field(6).toBool())
            rivi += QStringLiteral(" rl.");
        bas.gsViimeisetOttelut << rivi;
        bas.glViimeisetPeliId << rs.field(0).toInt32();
    }
    bas.gsViimeisetOttelut << QString(QLatin1String(""));
    bas.glViimeisetPeliId << 0;
}

} // namespace

ViimeisetOttelut lueViimeisetOttelut(basVersalo& bas, qint16 liiga, qint16 joukkue, int valilehti, int n)
{
    ViimeisetOttelut v;
    switch (valilehti) {
    case 1: lueListaan(bas, liiga, joukkue, 0, true, n); break;
    case 2: lueListaan(bas, liiga, joukkue, 0, false, n); break;
    case 3: lueListaan(bas, liiga, 0, joukkue, false, n); break;
    default: return v;
    }
    // Every statistics window shares the module arrays: the lines are copied right away.
    for (int i = 0; i < n && i < bas.gsViimeisetOttelut.size() && !bas.gsViimeisetOttelut[i].isEmpty(); ++i) {
        v.rivit << bas.gsViimeisetOttelut[i];
        v.peliIdt << bas.glViimeisetPeliId.value(i);
    }
    return v;
}

} // namespace tilastot
