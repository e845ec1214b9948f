#include "Ottelusiirto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace match_entry {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five undefined bytes stay as they are.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString cp1252(const QByteArray& b)
{
    QString s;
    s.reserve(b.size());
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        s.append(QChar(u >= 0x80 && u < 0xA0 ? kCp1252[u - 0x80] : char16_t(u)));
    }
    return s;
}

bool onNumero(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Only blanks are trimmed, never tabs.
QString ilmanTyhjia(const QString& s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && s[a] == QLatin1Char(' '))
        ++a;
    while (e > a && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(a, e - a);
}

QString ilmanLoppuTyhjia(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.left(e);
}

// Digits only and at most 32767: a negative or fractional score is plainly wrong data.
bool luku(const QString& s, qint16& arvo)
{
    if (s.isEmpty() || s.size() > 5)
        return false;
    for (QChar c : s)
        if (!onNumero(c))
            return false;
    const int v = s.toInt();
    if (v > 32767)
        return false;
    arvo = qint16(v);
    return true;
}

bool paivamaara(const QString& s, QDateTime& aika)
{
    // The lines under one day header carry the same date text, and a local date and time is
    // costly to make (the C library looks at the time zone file each time): the last one is kept.
    thread_local QString edellinen;
    thread_local QDateTime edellinenAika;
    if (!edellinen.isNull() && s == edellinen) {
        aika = edellinenAika;
        return true;
    }
    const QStringList osat = s.split(QLatin1Char('.'));
    if (osat.size() != 3)
        return false;
    int arvot[3];
    for (int i = 0; i < 3; ++i) {
        if (osat[i].isEmpty() || osat[i].size() > 4)
            return false;
        for (QChar c : osat[i])
            if (!onNumero(c))
                return false;
        arvot[i] = osat[i].toInt();
    }
    const QDate d(arvot[2], arvot[1], arvot[0]);
    if (!d.isValid())
        return false;
    aika = QDateTime(d, QTime(0, 0));
    edellinen = s;
    edellinenAika = aika;
    return true;
}

Siirtorivi virhe(Siirtorivi r, Siirtorivi::Virhe v, const QString& kohde = {})
{
    r.virhe = v;
    r.virheenKohde = kohde;
    return r;
}

} // namespace

QString puraSiirtoteksti(const QByteArray& tavut)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString s = utf8.decode(tavut);
    if (utf8.hasError())
        return cp1252(tavut);
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    return s;
}

QStringList siirtorivit(const QString& teksti)
{
    static const QStringList paivat = {
        QStringLiteral("ma "), QStringLiteral("ti "), QStringLiteral("ke "), QStringLiteral("to "),
        QStringLiteral("pe "), QStringLiteral("la "), QStringLiteral("su "),
    };
    QString t = teksti;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList rivit = t.split(QLatin1Char('\n'));
    // A final line end gives no line of its own.
    if (!rivit.isEmpty() && rivit.last().isEmpty())
        rivit.removeLast();

    QStringList kohteet;
    QString pvm;
    for (const QString& rivi : rivit) {
        if (ilmanTyhjia(rivi).isEmpty())
            continue;
        if (rivi.size() >= 3 && paivat.contains(rivi.left(3).toLower())) {
            pvm = rivi.mid(3);
            continue;
        }
        kohteet << pvm + QStringLiteral(" :  ") + rivi;
    }
    return kohteet;
}

Siirtorivi lueSiirtorivi(const QString& s, const std::function<qint16(const QString&)>& haeJoukkue)
{
    using V = Siirtorivi::Virhe;
    Siirtorivi r;
    r.jatkoaika = s.contains(QStringLiteral("ja."), Qt::CaseInsensitive);
    r.rankkari = s.contains(QStringLiteral("rl."), Qt::CaseInsensitive);
    const qsizetype n = s.size();

    // The date comes first, before any team is looked up.
    const qsizetype c = s.indexOf(QLatin1Char(':'));
    if (c < 0)
        return virhe(r, V::Vajaa);
    QString d = ilmanTyhjia(s.left(c));
    d += d.endsWith(QLatin1Char('.')) ? QStringLiteral("2004") : QStringLiteral(".2004");
    if (!paivamaara(d, r.aika))
        return virhe(r, V::Paivamaara, d);

    // Home team: from the line's first character up to the first blank or "-".
    const qsizetype p = c + 3;
    if (p >= n)
        return virhe(r, V::Vajaa);
    qsizetype e = p;
    while (e < n && s[e] != QLatin1Char(' ') && s[e] != QLatin1Char('-'))
        ++e;
    if (e >= n)
        return virhe(r, V::Vajaa);
    r.kotijoukkue = s.mid(p, e - p);
    r.miKotiJoukkue = haeJoukkue(r.kotijoukkue);
    if (r.miKotiJoukkue == 0)
        return virhe(r, V::Kotijoukkue, r.kotijoukkue);

    // Away team: after the blanks and dashes, up to the next blank.
    qsizetype i = e;
    while (i < n && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('-')))
        ++i;
    if (i >= n)
        return virhe(r, V::Vajaa);
    const qsizetype f = s.indexOf(QLatin1Char(' '), i);
    if (f < 0)
        return virhe(r, V::Vajaa);
    r.vierasjoukkue = s.mid(i, f - i);
    r.miVierasJoukkue = haeJoukkue(r.vierasjoukkue);
    if (r.miVierasJoukkue == 0)
        return virhe(r, V::Vierasjoukkue, r.vierasjoukkue);

    // Final score: the first digit, unless a "(" comes first.
    qsizetype j = f;
    while (j < n && !onNumero(s[j]) && s[j] != QLatin1Char('('))
        ++j;
    if (j >= n)
        return virhe(r, V::Vajaa);
    if (s[j] == QLatin1Char('('))
        return virhe(r, V::EiLopputulosta);
    const qsizetype k = s.indexOf(QLatin1Char('-'), j);
    if (k < 0)
        return virhe(r, V::Vajaa);
    const QString koti = ilmanLoppuTyhjia(s.mid(j, k - j));
    if (!luku(koti, r.kotiTulos[0]))
        return virhe(r, V::Luku, koti);
    qsizetype loppu = k + 1;
    while (loppu < n && s[loppu] != QLatin1Char(' ') && s[loppu] != QLatin1Char('('))
        ++loppu;
    const QString vieras = s.mid(k + 1, loppu - k - 1);
    if (!luku(vieras, r.vierasTulos[0]))
        return virhe(r, V::Luku, vieras);

    // Periods: one digit a side; the character between the two is not looked at.
    const qsizetype o = s.indexOf(QLatin1Char('('), loppu);
    if (o < 0)
        return virhe(r, V::Vajaa);
    qsizetype kohta = o + 1;
    for (int era = 1; era <= 3; ++era) {
        if (era > 1) {
            while (kohta < n && !onNumero(s[kohta]))
                ++kohta;
        }
        if (kohta >= n)
            return virhe(r, V::Vajaa);
        if (!luku(QString(s[kohta]), r.kotiTulos[era]))
            return virhe(r, V::Luku, QString(s[kohta]));
        const qsizetype a = kohta + 2;
        if (a >= n)
            return virhe(r, V::Vajaa);
        if (!luku(QString(s[a]), r.vierasTulos[era]))
            return virhe(r, V::Luku, QString(s[a]));
        kohta = a + 1;
    }
    return r;
}

QString siirtovirheenTeksti(const Siirtorivi& r, const QString& sRivi)
{
    using V = Siirtorivi::Virhe;
    switch (r.virhe) {
    case V::Ei:
        return {};
    case V::Paivamaara:
        return QStringLiteral("Virheellinen päivämäärä: '%1'").arg(r.virheenKohde);
    case V::Kotijoukkue:
        return QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : ") + r.virheenKohde;
    case V::Vierasjoukkue:
        return QStringLiteral("Liigasta ei löytynyt vierasjoukkuetta : ") + r.virheenKohde;
    case V::EiLopputulosta:
        return QStringLiteral("Ei lopputulosta?\r\nLisääminen keskeytetty.");
    case V::Luku:
        return QStringLiteral("Virheellinen luku: '%1'").arg(r.virheenKohde);
    case V::Vajaa:
        return QStringLiteral("Ottelurivi on vajaa:\r\n") + sRivi;
    }
    return {};
}

Siirtotiedosto lueSiirtotiedosto(const QString& polku)
{
    Siirtotiedosto t;
    const QString nimi = QDir::toNativeSeparators(polku);
    // A FIFO would hold the program at the open and a device would never end: only plain files
    // (through a link too) are read.
    if (!QFileInfo(polku).isFile()) {
        t.virhe =
            QStringLiteral("Ladattavaa tiedostoa ei voitu lukea, koska se ei ole tavallinen tiedosto:\r\n") + nimi;
        return t;
    }
    if (QFileInfo(polku).size() > kSiirtotiedostonRaja) {
        t.virhe = QStringLiteral("Ladattava tiedosto on liian suuri (yli 64 Mt):\r\n") + nimi;
        return t;
    }
    QFile f(polku);
    if (!f.open(QIODevice::ReadOnly)) {
        t.virhe = QStringLiteral("Ladattavaa tiedostoa ei voitu avata:\r\n") + nimi + QStringLiteral("\r\n(") +
            f.errorString() + QLatin1Char(')');
        return t;
    }
    // The size can change after it was looked at: never more than the limit and one byte is read.
    t.tavut = f.read(kSiirtotiedostonRaja + 1);
    if (t.tavut.size() > kSiirtotiedostonRaja) {
        t.tavut.clear();
        t.virhe = QStringLiteral("Ladattava tiedosto on liian suuri (yli 64 Mt):\r\n") + nimi;
    } else if (f.error() != QFileDevice::NoError) {
        t.tavut.clear();
        t.virhe = QStringLiteral("Ladattavaa tiedostoa ei voitu lukea:\r\n") + nimi + QStringLiteral("\r\n(") +
            f.errorString() + QLatin1Char(')');
    }
    return t;
}

} // namespace match_entry
