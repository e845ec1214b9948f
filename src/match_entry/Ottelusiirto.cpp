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

namespace {

const char* const kPaivat[] = {"ma", "ti", "ke", "to", "pe", "la", "su"};
constexpr QStringView kErotin = u" :  ";

bool rivinLoppu(char c)
{
    return c == '\n' || c == '\r';
}

// A UTF-8 sequence's length by its leading byte.
qsizetype jaksonPituus(unsigned char c)
{
    return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

// The bytes of at least n characters at the start of a text (all of it when it is shorter), cut
// where a character begins: a UTF-8 character takes at most four bytes and gives one or two.
QByteArrayView alkuTavut(QByteArrayView b, qsizetype n, bool utf8)
{
    if (!utf8)
        return b.first(std::min(b.size(), n));
    qsizetype k = std::min(b.size(), 4 * n + 4);
    while (k < b.size() && (static_cast<unsigned char>(b[k]) & 0xC0) == 0x80)
        --k;
    return b.first(k);
}

} // namespace

QChar* Siirtorivit::pura(QChar* kohde, QByteArrayView tavut) const
{
    QChar* loppu = kohde;
    if (m_utf8) {
        // Each piece is whole characters: no state is carried, and a mark inside the text is a
        // character, as the one dropped at the file's start is the only one taken as the file's.
        QStringDecoder d(QStringDecoder::Utf8,
                         QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        loppu = d.appendToBuffer(kohde, tavut);
    } else {
        loppu = std::transform(tavut.begin(), tavut.end(), kohde, cp1252);
    }
    m_purettu += loppu - kohde;
    return loppu;
}

qsizetype Siirtorivit::otsikko(qsizetype i) const
{
    const auto o = std::upper_bound(m_otsikot.begin(), m_otsikot.end(), quint32(i),
                                    [](quint32 kohde, const Otsikko& h) { return kohde < h.ensimmainen; });
    return (o - m_otsikot.begin()) - 1;
}

QByteArrayView Siirtorivit::otsikonTavut(qsizetype otsikko) const
{
    if (otsikko < 0)
        return {};
    const Otsikko& h = m_otsikot[std::size_t(otsikko)];
    return QByteArrayView(m_tavut).sliced(h.alku, h.loppu - h.alku);
}

// The line of item i up to its end, or its first `enintaan` bytes when that comes first. A short
// line's end is found byte by byte; a line can be megabytes long, and past its first bytes the
// end is sought a byte value at a time, as the reading sought it.
QByteArrayView Siirtorivit::rivinTavut(qsizetype i, qsizetype enintaan) const
{
    const qsizetype alku = m_alut[std::size_t(i)];
    const char* t = m_tavut.constData() + alku;
    qsizetype n = std::min(m_tavut.size() - alku, enintaan);
    const qsizetype lyhyt = std::min<qsizetype>(n, 64);
    if (const char* e = std::find_if(t, t + lyhyt, rivinLoppu); e < t + lyhyt || lyhyt == n)
        return QByteArrayView(t, e - t);
    for (char merkki : {'\n', '\r'})
        if (const void* loppu = std::memchr(t + lyhyt, merkki, std::size_t(n - lyhyt)))
            n = static_cast<const char*>(loppu) - t;
    return QByteArrayView(t, n);
}

QString Siirtorivit::teksti(qsizetype i) const
{
    const QByteArrayView pvm = otsikonTavut(otsikko(i));
    const QByteArrayView rivi = rivinTavut(i, m_tavut.size());
    // A UTF-8 text has at most as many characters as bytes.
    QString s(pvm.size() + kErotin.size() + rivi.size(), Qt::Uninitialized);
    QChar* p = std::copy(kErotin.begin(), kErotin.end(), pura(s.data(), pvm));
    s.resize(pura(p, rivi) - s.constData());
    return s;
}

namespace {

// A date text's bytes as the save reads them (Siirtorivit::luettava). A blank and a colon are
// one byte each in both encodings and never part of another character, so the bytes are cut
// where the characters are.
QByteArray luettavaPvm(QByteArrayView pvm)
{
    qsizetype a = 0, e = pvm.size();
    while (a < e && pvm[a] == ' ')
        ++a;
    if (!pvm.contains(':')) {
        while (e > a && pvm[e - 1] == ' ')
            --e;
        return pvm.sliced(a, e - a).toByteArray();
    }
    QByteArray t;
    t.reserve(e - a);
    qsizetype tyhjia = 0;
    for (const char c : pvm.sliced(a, e - a)) {
        tyhjia = c == ' ' ? tyhjia + 1 : 0;
        if (tyhjia <= kNaytettavaPituus + 1)
            t += c;
    }
    return t;
}

} // namespace

QString Siirtorivit::luettava(qsizetype i, Luettava& muisti) const
{
    const qsizetype h = otsikko(i);
    if (h != muisti.otsikko) {
        const QByteArray pvm = luettavaPvm(otsikonTavut(h));
        muisti.pvm.resize(pvm.size() + kErotin.size());
        QChar* p = std::copy(kErotin.begin(), kErotin.end(), pura(muisti.pvm.data(), pvm));
        muisti.pvm.resize(p - muisti.pvm.constData());
        muisti.otsikko = h;
    }
    const QByteArrayView rivi = rivinTavut(i, m_tavut.size());
    QString s(muisti.pvm.size() + rivi.size(), Qt::Uninitialized);
    QChar* p = std::copy(muisti.pvm.begin(), muisti.pvm.end(), s.data());
    s.resize(pura(p, rivi) - s.constData());
    return s;
}

QStringView Siirtorivit::naytettava(qsizetype i, Puskuri& puskuri) const
{
    // One character past the shown length tells whether the item is cut: its date text and its
    // line are decoded only as far as that.
    const qsizetype tarve = kNaytettavaPituus + 1;
    const qsizetype h = otsikko(i);
    QString& b = puskuri.teksti;
    puskuri.sama = false;
    if (h != puskuri.otsikko) {
        const QByteArrayView pvm = alkuTavut(otsikonTavut(h), tarve, m_utf8);
        const qsizetype tila = pvm.size() + kErotin.size() + 4 * tarve + 4;
        if (b.size() < tila)
            b.resize(tila);
        puskuri.pvm = pura(b.data(), pvm) - b.constData();
        puskuri.otsikko = h;
    } else if (puskuri.pvm >= tarve) {
        // The date text alone fills the shown length: the text is cut as it was.
        puskuri.sama = true;
        return QStringView(b.constData(), puskuri.pituus);
    }
    QChar* const alku = b.data();
    QChar* p = alku + puskuri.pvm;
    if (p - alku < tarve) {
        p = std::copy(kErotin.begin(), kErotin.end(), p);
        if (p - alku < tarve) {
            const qsizetype jaljella = tarve - (p - alku);
            p = pura(p, alkuTavut(rivinTavut(i, 4 * jaljella + 4), jaljella, m_utf8));
        }
    }
    qsizetype n = p - alku;
    if (n > kNaytettavaPituus) {
        // As lyhennetty cuts: a pair of surrogates stays whole or goes whole. A date text shorter
        // than the cut is left whole in the buffer for the next line.
        n = kNaytettavaPituus;
        if (alku[n - 1].isHighSurrogate())
            --n;
        alku[n++] = QChar(0x2026);
    }
    puskuri.pituus = n;
    return QStringView(alku, n);
}

QString Siirtorivit::naytettava(qsizetype i) const
{
    Puskuri puskuri;
    return naytettava(i, puskuri).toString();
}

Siirtorivit::Kohta Siirtorivit::kohta(qsizetype i) const
{
    Kohta k{m_tavut, qsizetype(m_alut[std::size_t(i)]), m_utf8};
    if (const qsizetype h = otsikko(i); h >= 0) {
        k.pvmAlku = m_otsikot[std::size_t(h)].alku;
        k.pvmLoppu = m_otsikot[std::size_t(h)].loppu;
    }
    return k;
}

QString Siirtorivit::Kohta::naytettava() const
{
    // The items of this one line: the bytes are shared, not copied.
    Siirtorivit yksi;
    yksi.m_tavut = tavut;
    yksi.m_utf8 = utf8;
    yksi.m_alut.push_back(quint32(alku));
    if (pvmAlku >= 0)
        yksi.m_otsikot.push_back({0, quint32(pvmAlku), quint32(pvmLoppu)});
    return yksi.naytettava(0);
}

int Siirtorivit::Kohta::rivi() const
{
    // Every LF ends a line, and so does every CR that no LF follows; the bytes before a line's
    // start end with a whole line end.
    const QByteArrayView ennen = QByteArrayView(tavut).first(alku);
    qsizetype loput = 0;
    for (qsizetype k = 0; k < ennen.size(); ++k)
        loput += ennen[k] == '\n' || (ennen[k] == '\r' && (k + 1 >= ennen.size() || ennen[k + 1] != '\n'));
    return int(loput + 1);
}

qsizetype Siirtorivit::varattu() const
{
    return m_tavut.capacity() + qsizetype(m_alut.capacity() * sizeof(quint32)) +
        qsizetype(m_otsikot.capacity() * sizeof(Otsikko));
}

Siirtorivit siirtorivit(QByteArray tavut, const Lukuedistys& edistys, const Naytolle& nayta)
{
    Siirtorivit r;
    r.m_tavut = std::move(tavut);
    QByteArrayView b(r.m_tavut);
    const bool utf8 = b.isValidUtf8();
    r.m_utf8 = utf8;
    // Only the one mark dropped here is taken as the file's: a second mark after it stays a
    // character of the first line, in its item and in the test for a day header alike.
    qsizetype alku = utf8 && b.startsWith("\xEF\xBB\xBF") ? 3 : 0;

    QStringDecoder alunDekooderi(QStringDecoder::Utf8,
                                 QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // Its first three characters, lower-cased, are a weekday's abbreviation and a blank. Gives
    // where its date text begins, or -1 for a line that is no header.
    const auto paivaotsikko = [&](QByteArrayView rivi) -> qsizetype {
        if (rivi.size() < 3)
            return -1;
        if (ascii(rivi[0]) && ascii(rivi[1]) && ascii(rivi[2])) {
            if (rivi[2] != ' ')
                return -1;
            const char a = char(QChar::toLower(char16_t(rivi[0]))), c = char(QChar::toLower(char16_t(rivi[1])));
            return std::any_of(std::begin(kPaivat), std::end(kPaivat),
                               [&](const char* p) { return p[0] == a && p[1] == c; })
                ? 3
                : -1;
        }
        // Three characters take at most twelve bytes; a sequence cut there only ends the text.
        const QByteArrayView alkuosa = rivi.first(std::min<qsizetype>(rivi.size(), 12));
        QString s = utf8 ? alunDekooderi.decode(alkuosa) : QString(alkuosa.size(), Qt::Uninitialized);
        if (!utf8)
            std::transform(alkuosa.begin(), alkuosa.end(), s.begin(), cp1252);
        if (s.size() < 3 || s[2] != QLatin1Char(' '))
            return -1;
        const QString pieni = s.left(2).toLower();
        if (!std::any_of(std::begin(kPaivat), std::end(kPaivat),
                         [&](const char* p) { return pieni == QLatin1String(p, 2); }))
            return -1;
        if (!utf8)
            return 3;
        // Two characters that lower-case to letters of ASCII take one place each, then the blank.
        const qsizetype toinen = jaksonPituus(static_cast<unsigned char>(rivi[0]));
        return toinen + jaksonPituus(static_cast<unsigned char>(rivi[toinen])) + 1;
    };

    const qsizetype n = b.size();
    const char* t = b.data();
    // No more items than lines are made, and a match line takes at least one character and its
    // end (the last one its character alone): the items' room is taken once, never grown.
    // The line ends are counted a byte value at a time, as the pass below seeks them.
    qsizetype riveja = n > alku ? 1 : 0;
    for (const char* c = t + alku; (c = static_cast<const char*>(std::memchr(c, '\n', std::size_t(t + n - c))));) {
        ++c;
        ++riveja;
    }
    for (const char* c = t + alku; (c = static_cast<const char*>(std::memchr(c, '\r', std::size_t(t + n - c))));) {
        ++c;
        riveja += c == t + n || *c != '\n';
    }
    r.m_alut.reserve(std::size_t(std::min(riveja, (n - alku) / 2 + 1)));

    qsizetype seuraavaIlmoitus = kEdistysAskel;
    Siirtorivit::Puskuri puskuri;
    // The latest header's date text; it is put into the header table with the first line under it.
    qsizetype pvmAlku = 0, pvmLoppu = 0;
    bool pvmKirjattu = true;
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
        const QByteArrayView rivi = b.sliced(alku, loppu - alku);
        if (std::any_of(rivi.begin(), rivi.end(), [](char c) { return c != ' '; })) {
            const qsizetype pvm = paivaotsikko(rivi);
            if (pvm >= 0) {
                pvmAlku = alku + pvm;
                pvmLoppu = loppu;
                pvmKirjattu = false;
            } else {
                if (!pvmKirjattu) {
                    r.m_otsikot.push_back({quint32(r.m_alut.size()), quint32(pvmAlku), quint32(pvmLoppu)});
                    pvmKirjattu = true;
                }
                r.m_alut.push_back(quint32(alku));
                if (nayta) {
                    const QStringView t = r.naytettava(r.size() - 1, puskuri);
                    nayta(t, puskuri.sama);
                }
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
    // Blank lines and headers leave room unused: a file of many gives it back.
    if (r.m_alut.size() < r.m_alut.capacity() / 8 * 7)
        r.m_alut.shrink_to_fit();
    return r;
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
