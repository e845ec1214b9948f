/*
 * Turns the values of one Ottelut row into the fixed-width result text, and takes such a text
 * apart again by mode. The database wrappers read the row by Peli_Id, map its columns by name with
 * tulosriviSarakkeista, and hand the Tulosrivi to formatTulosteksti. parseLopputulos needs no row:
 * its scans share one cursor over the text, each starting where the last one stopped.
 */
#include "Tulosteksti.h"

namespace ottelut {

QString formatTulosteksti(const Tulosrivi& r)
{
    QString t;
    // A one-digit home count gets two leading spaces, so 3 becomes "  3" and 12 becomes " 12",
    // both three characters wide.
    t += r.kotimaalit < 10 ? QStringLiteral("  ") : QStringLiteral(" ");
    t += QString::number(r.kotimaalit);
    t += QStringLiteral(" - ");
    t += QString::number(r.vierasmaalit);
    t += r.vierasmaalit < 10 ? QStringLiteral("  ( ") : QStringLiteral(" ( ");
    // Only the first period value is tested. When it is -1 the overtime mark wins over the
    // shootout mark, so at most one of them is written.
    if (r.erat[0] == -1) {
        if (r.jatkoaika)
            t += QStringLiteral("x-x,x-x,x-x ) ja.");
        else if (r.rankkarikisa)
            t += QStringLiteral("x-x,x-x,x-x ) rl.");
        else
            t += QStringLiteral("x-x,x-x,x-x )");
    } else {
        t += QStringLiteral("%1-%2,%3-%4,%5-%6")
                 .arg(r.erat[0])
                 .arg(r.erat[1])
                 .arg(r.erat[2])
                 .arg(r.erat[3])
                 .arg(r.erat[4])
                 .arg(r.erat[5]);
        // With periods recorded, the overtime mark also needs a winner flag; a shootout mark may
        // still follow it.
        t += r.jatkoaika && (r.kotivoitto || r.vierasvoitto) ? QStringLiteral(" ) ja.") : QStringLiteral(" )");
        if (r.rankkarikisa) {
            // The shootout score is written only when both of its counts are recorded; otherwise
            // just " rl." is added.
            if (r.rankkariKoti != -1 && r.rankkariVieras != -1)
                t += QStringLiteral(" rl. %1-%2").arg(r.rankkariKoti).arg(r.rankkariVieras);
            else
                t += QStringLiteral(" rl.");
        }
    }
    if (r.harjoitusottelu)
        t += QStringLiteral(" harj.");
    return t;
}

QString parseLopputulos(const QString& t, int iMode)
{
    int i = 0;
    const int n = int(t.size());
    bool osui = false; // the last scan met its stop character
    const auto numero = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Collects the digits up to the stop character and stands after it (or at the end). With
    // keskeytys set, an "x" met first ends the scan where it stands.
    const auto lue = [&](QChar loppu, bool* keskeytys = nullptr) {
        QString numerot;
        osui = false;
        // Characters that are neither digits nor the stop are skipped, so spaces drop out. A text
        // without the stop leaves i at n and osui false.
        while (i < n) {
            if (t[i] == loppu) {
                osui = true;
                ++i;
                break;
            }
            // The scan stops on the "x" without moving past it; the scan up to ")" then passes
            // over the rest of "x-x,x-x,x-x".
            if (keskeytys && t[i] == QLatin1Char('x')) {
                *keskeytys = true;
                break;
            }
            if (numero(t[i]))
                numerot += t[i];
            ++i;
        }
        return numerot;
    };
    const QString koti = lue(QLatin1Char('-'));
    const QString vieras = lue(QLatin1Char('('));

    QString erat[6];
    bool kirjaamatta = false;
    // Worked example: "  3 - 2  ( 1-0,0-1,2-1 ) ja." gives koti "3", vieras "2" and erat
    // "1","0","0","1","2","1". The cursor then stands just after ")", so mode 5 returns " ja.".
    erat[0] = lue(QLatin1Char('-'), &kirjaamatta);
    if (kirjaamatta) {
        lue(QLatin1Char(')'));
    } else {
        const char erottimet[5] = {',', '-', ',', '-', ')'};
        for (int k = 0; k < 5; ++k)
            erat[k + 1] = lue(QLatin1Char(erottimet[k]));
    }
    const bool loppuLoytyi = osui; // the last scan was the one up to ")"

    switch (iMode) {
    case 1:
        return koti + QStringLiteral(" - ") + vieras;
    case 2:
    case 3:
    case 4:
        if (kirjaamatta)
            return QStringLiteral("x-x");
        // Modes 2, 3 and 4 pick the pairs erat[0..1], erat[2..3] and erat[4..5].
        return erat[(iMode - 2) * 2] + QLatin1Char('-') + erat[(iMode - 2) * 2 + 1];
    case 5:
        return loppuLoytyi ? t.mid(i) : QString(QLatin1String(""));
    default:
        return QString(QLatin1String(""));
    }
}

namespace {
int sarake(const QStringList& sarakkeet, const char* nimi)
{
    const QString n = QLatin1String(nimi);
    for (int i = 0; i < sarakkeet.size(); ++i)
        if (sarakkeet[i].compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

Tulosrivi tulosriviSarakkeista(const QStringList& sarakkeet, const QVector<QVariant>& rivi)
{
    const auto arvo = [&](const char* nimi) -> QVariant {
        const int i = sarake(sarakkeet, nimi);
        return i >= 0 && i < rivi.size() ? rivi[i] : QVariant();
    };
    const auto luku = [&](const char* nimi, qint32 oletus) {
        const QVariant v = arvo(nimi);
        // A missing column or a Null value gives the default, so unrecorded periods and shootout
        // counts stay -1.
        return !v.isValid() || v.isNull() ? oletus : qint32(v.toLongLong());
    };
    const auto lippu = [&](const char* nimi) {
        const QVariant v = arvo(nimi);
        // Any nonzero value sets the flag, including the -1 that a stored true becomes.
        return v.isValid() && !v.isNull() && v.toLongLong() != 0;
    };
    Tulosrivi r;
    r.kotimaalit = luku("Kotimaalit", 0);
    r.vierasmaalit = luku("Vierasmaalit", 0);
    const char* erat[6] = {"EkaEraKoti",    "EkaEraVieras",  "TokaEraKoti",
                           "TokaEraVieras", "KolmasEraKoti", "KolmasEraVieras"};
    for (int i = 0; i < 6; ++i)
        r.erat[i] = luku(erat[i], -1);
    r.rankkariKoti = luku("RankkariKoti", -1);
    r.rankkariVieras = luku("RankkariVieras", -1);
    r.jatkoaika = lippu("Jatkoaika");
    r.rankkarikisa = lippu("Rankkarikisa");
    r.kotivoitto = lippu("Kotivoitto");
    r.vierasvoitto = lippu("Vierasvoitto");
    r.harjoitusottelu = lippu("Harjoitusottelu");
    return r;
}

std::optional<Tulosrivi> lueTulosrivi(db::Connection& c, qint32 iPeli)
{
    // The query selects every column, so tulosriviSarakkeista finds them by name. Only the first
    // row is used.
    const db::ResultSet rs = c.query(QStringLiteral("SELECT * FROM Ottelut WHERE Peli_Id = ?"), {iPeli});
    if (rs.rows.isEmpty())
        return std::nullopt;
    return tulosriviSarakkeista(rs.columns, rs.rows.first());
}

std::optional<QString> tulosteksti(db::Connection& c, qint32 iPeli)
{
    const auto r = lueTulosrivi(c, iPeli);
    if (!r)
        return std::nullopt;
    return formatTulosteksti(*r);
}

} // namespace ottelut
