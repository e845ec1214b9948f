#include "Ottelusiirto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace match_entry {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five undefined bytes stay as they are.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar cp1252(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return QChar(u >= 0x80 && u < 0xA0 ? kCp1252[u - 0x80] : char16_t(u));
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

// "ja." and "rl." anywhere in the item, in any mix of cases. Only the ASCII letters fold to these,
// so one pass over the dots finds both: a line can be megabytes long.
void merkit(const QString& s, bool& jatkoaika, bool& rankkari)
{
    const auto on = [](QChar c, char pieni) { return c == QLatin1Char(pieni) || c == QLatin1Char(pieni - 32); };
    jatkoaika = rankkari = false;
    for (qsizetype i = s.indexOf(QLatin1Char('.'), 2); i >= 0; i = s.indexOf(QLatin1Char('.'), i + 1)) {
        jatkoaika = jatkoaika || (on(s[i - 2], 'j') && on(s[i - 1], 'a'));
        rankkari = rankkari || (on(s[i - 2], 'r') && on(s[i - 1], 'l'));
        if (jatkoaika && rankkari)
            return;
    }
}

Siirtorivi virhe(Siirtorivi r, Siirtorivi::Virhe v, const QString& kohde = {})
{
    r.virhe = v;
    r.virheenKohde = kohde;
    return r;
}

} // namespace

QList<Siirtokohde> siirtorivit(const QByteArray& tavut, const Lukuedistys& edistys)
{
    static const char* const paivat[] = {"ma", "ti", "ke", "to", "pe", "la", "su"};
    QByteArrayView b(tavut);
    const bool utf8 = b.isValidUtf8();
    if (utf8 && b.startsWith("\xEF\xBB\xBF"))
        b = b.sliced(3);

    // A line ends at an ASCII byte, which never stands inside a UTF-8 sequence: each line is
    // decoded on its own, straight into its item, and the file's text is never made whole. Only
    // the one mark dropped above is taken as the file's: a second mark after it stays a character
    // of the first line, in its item and in the test for a day header alike.
    QStringDecoder dekooderi(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QStringDecoder alunDekooderi(QStringDecoder::Utf8,
                                 QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const auto pura = [&](QChar* kohde, QByteArrayView rivi) {
        if (utf8)
            return dekooderi.appendToBuffer(kohde, rivi);
        for (char c : rivi)
            *kohde++ = cp1252(c);
        return kohde;
    };
    const auto teksti = [&](QByteArrayView rivi) {
        QString s(rivi.size(), Qt::Uninitialized);
        s.resize(pura(s.data(), rivi) - s.constData());
        return s;
    };
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // Its first three characters, lower-cased, are a weekday's abbreviation and a blank.
    const auto paivaotsikko = [&](QByteArrayView rivi) {
        if (rivi.size() < 3)
            return false;
        if (ascii(rivi[0]) && ascii(rivi[1]) && ascii(rivi[2])) {
            if (rivi[2] != ' ')
                return false;
            const char a = char(QChar::toLower(char16_t(rivi[0]))), c = char(QChar::toLower(char16_t(rivi[1])));
            return std::any_of(std::begin(paivat), std::end(paivat),
                               [&](const char* p) { return p[0] == a && p[1] == c; });
        }
        // Three characters take at most twelve bytes; a sequence cut there only ends the text.
        const QByteArrayView alku = rivi.first(std::min<qsizetype>(rivi.size(), 12));
        QString s = utf8 ? alunDekooderi.decode(alku) : QString(alku.size(), Qt::Uninitialized);
        if (!utf8)
            std::transform(alku.begin(), alku.end(), s.begin(), cp1252);
        if (s.size() < 3 || s[2] != QLatin1Char(' '))
            return false;
        const QString pieni = s.left(2).toLower();
        return std::any_of(std::begin(paivat), std::end(paivat),
                           [&](const char* p) { return pieni == QLatin1String(p, 2); });
    };

    const QStringView erotin = u" :  ";
    QList<Siirtokohde> kohteet;
    QString pvm;
    const qsizetype n = b.size();
    const char* t = b.data();
    qsizetype alku = 0;
    qsizetype seuraavaIlmoitus = kEdistysAskel;
    int numero = 0;
    // The next LF and the next CR at or after the line's start, each sought again only once the
    // line has passed it: every byte is looked at once for each.
    const auto seuraava = [&](char merkki, qsizetype kohdasta) {
        const void* i = std::memchr(t + kohdasta, merkki, std::size_t(n - kohdasta));
        return i ? static_cast<const char*>(i) - t : n;
    };
    qsizetype lf = -1, cr = -1;
    // A final line end gives no line of its own.
    while (alku < n) {
        if (lf < alku)
            lf = seuraava('\n', alku);
        if (cr < alku)
            cr = seuraava('\r', alku);
        const qsizetype loppu = std::min(lf, cr);
        ++numero;
        const QByteArrayView rivi = b.sliced(alku, loppu - alku);
        if (std::any_of(rivi.begin(), rivi.end(), [](char c) { return c != ' '; })) {
            if (paivaotsikko(rivi)) {
                pvm = teksti(rivi).mid(3);
            } else {
                // A UTF-8 line has at most as many characters as bytes.
                QString kohde(pvm.size() + erotin.size() + rivi.size(), Qt::Uninitialized);
                QChar* p = std::copy(erotin.begin(), erotin.end(), std::copy(pvm.cbegin(), pvm.cend(), kohde.data()));
                kohde.resize(pura(p, rivi) - kohde.constData());
                kohteet.push_back({std::move(kohde), numero});
            }
        }
        alku = loppu;
        if (alku < n)
            alku += t[alku] == '\r' && alku + 1 < n && t[alku + 1] == '\n' ? 2 : 1;
        if (edistys && alku >= seuraavaIlmoitus) {
            edistys(alku, n);
            seuraavaIlmoitus = alku + kEdistysAskel;
        }
    }
    return kohteet;
}

QString lyhennetty(const QString& s)
{
    if (s.size() <= kNaytettavaPituus)
        return s;
    // A pair of surrogates stays whole or goes whole.
    qsizetype n = kNaytettavaPituus;
    if (s[n - 1].isHighSurrogate())
        --n;
    return s.left(n) + QChar(0x2026);
}

QString rivinKohta(int rivi)
{
    return QStringLiteral("Tiedoston rivi %1.").arg(rivi);
}

Siirtorivi lueSiirtorivi(const QString& s, const std::function<qint16(const QString&)>& haeJoukkue)
{
    using V = Siirtorivi::Virhe;
    Siirtorivi r;
    merkit(s, r.jatkoaika, r.rankkari);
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

QString siirtovirheenTeksti(const Siirtorivi& r, const QString& sRivi, int rivi)
{
    using V = Siirtorivi::Virhe;
    // A name or a number taken from a long line is shown shortened as the line itself is.
    const QString kohde = lyhennetty(r.virheenKohde);
    QString teksti;
    switch (r.virhe) {
    case V::Ei:
        return {};
    case V::Paivamaara:
        teksti = QStringLiteral("Virheellinen päivämäärä: '%1'").arg(kohde);
        break;
    case V::Kotijoukkue:
        teksti = QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : ") + kohde;
        break;
    case V::Vierasjoukkue:
        teksti = QStringLiteral("Liigasta ei löytynyt vierasjoukkuetta : ") + kohde;
        break;
    case V::EiLopputulosta:
        teksti = QStringLiteral("Ei lopputulosta?\r\nLisääminen keskeytetty.");
        break;
    case V::Luku:
        teksti = QStringLiteral("Virheellinen luku: '%1'").arg(kohde);
        break;
    case V::Vajaa:
        teksti = QStringLiteral("Ottelurivi on vajaa:\r\n") + lyhennetty(sRivi);
        break;
    }
    return teksti + QStringLiteral("\r\n") + rivinKohta(rivi);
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
    // The first read asks for the size looked at and one byte (a buffer of the limit's size would
    // cost more than the reading of a large file), and only a file that grew since is read on.
    const qint64 koko = std::min(QFileInfo(polku).size(), kSiirtotiedostonRaja);
    t.tavut = f.read(koko + 1);
    if (t.tavut.size() > koko && koko < kSiirtotiedostonRaja && f.error() == QFileDevice::NoError)
        t.tavut += f.read(kSiirtotiedostonRaja + 1 - t.tavut.size());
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
