/*
 * Drives on-screen entry of a match result through positions 0 to 7 in syotto.piSijainti: the home
 * total, the away total, then home and away goals for three periods. Each recorded number updates
 * the result arrays, the label text and a pending Toimet record of focus, status text and button
 * states, which the window collects with otaToimet. After each period entry, RajaaNumerot disables
 * the digits above the goals still unassigned. After the last entry, TarkistaTulos checks the
 * periods against the totals and asks about overtime or a shootout when one side is a goal ahead.
 */
#include "Numerosyotto.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace match_entry {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

QString luku(qint32 n)
{
    return QString::number(n);
}

// The prompt for a period position (2..7): "Anna 1. Erän tulokset (koti)." and so on.
QString erakehote(int sijainti)
{
    // Position 5 gives "Anna 2. Erän tulokset (vieras)."
    return QStringLiteral("Anna %1. Erän tulokset (%2).")
        .arg(sijainti / 2)
        .arg(sijainti % 2 == 0 ? QStringLiteral("koti") : QStringLiteral("vieras"));
}

} // namespace

void Numerosyotto::nollaaNappaimet()
{
    // All digits and both extra buttons are enabled again, and the panel returns to its low
    // height.
    m_numerot.fill(true);
    m_kymmenenPlus = true;
    m_kaksikymmentaYksiPlus = true;
    m_korkeus = kMatala;
}

void Numerosyotto::ladattu()
{
    // The status text of a fresh load is the start's own, which always comes with it.
    nollaaNappaimet();
    // No goals are left to assign until an entry narrows the digits.
    miMaalejaJaljella = 0;
}

bool Numerosyotto::aloita(qint16 miKotiJoukkue, qint16 miVierasJoukkue)
{
    // A team identifier of 0 means that picker has no choice yet; focus goes there and no entry
    // starts.
    if (miKotiJoukkue == 0) {
        m_toimet.kohdistus = Kohdistus::cboKotiJoukkue;
        return false;
    }
    if (miVierasJoukkue == 0) {
        m_toimet.kohdistus = Kohdistus::cboVierasJoukkue;
        return false;
    }
    // -1 marks goals not yet entered; RajaaNumerot tests the totals against it.
    syotto.giKotiTulos.fill(-1);
    syotto.giVierasTulos.fill(-1);
    syotto.pbKotiJatkovoitto = false;
    syotto.pbVierasJatkovoitto = false;
    syotto.pbRankkarikisa = false;
    nollaaNappaimet();
    m_toimet.tila = QStringLiteral("Anna kotijoukkueen maalit.");
    m_toimet.valitsimet = false;
    m_toimet.chkJatkoaikavoitto = false;
    syotto.piSijainti = 0;
    syotto.txtTulos = {QString(), QString()};
    syotto.lblEraTulokset.clear();
    m_toimet.avaa = true;
    m_toimet.cmdLisaa = false;
    return true;
}

bool Numerosyotto::kaytossa(int indeksi) const
{
    // 0 to kSuurinNumero are the digit buttons; the two extra buttons have their own indexes.
    if (indeksi >= 0 && indeksi <= kSuurinNumero)
        return m_numerot[std::size_t(indeksi)];
    if (indeksi == kKymmenenPlus)
        return m_kymmenenPlus;
    if (indeksi == kKaksikymmentaYksiPlus)
        return m_kaksikymmentaYksiPlus;
    return false;
}

bool Numerosyotto::paina(int indeksi, const Kysyjat& k)
{
    // A disabled button does nothing and reports false.
    if (!kaytossa(indeksi))
        return false;
    if (indeksi == kKymmenenPlus) {
        m_kymmenenPlus = false;
        // The panel grows by the gap between the two heights; the button then stays disabled until
        // the next reset.
        m_korkeus += kKorkea - kMatala;
        m_toimet.kohdistus = Kohdistus::cmdNumero_11;
        m_toimet.cmdLisaa = false;
        return true;
    }
    if (indeksi == kKaksikymmentaYksiPlus) {
        nayta(k);
        // Asks for a larger count given the goals left; no callback, 0 or a negative answer
        // records nothing and keeps Lisää disabled.
        const qint16 n = k.isoMaali ? k.isoMaali(miMaalejaJaljella) : qint16(0);
        if (n <= 0) {
            m_toimet.cmdLisaa = false;
            return true;
        }
        kirjaa(n, k);
        return true;
    }
    kirjaa(qint16(indeksi), k);
    return true;
}

bool Numerosyotto::kirjoitettu(QChar c, const Kysyjat& k)
{
    // Only the digits 0 to 9 count, and a disabled digit is ignored.
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return false;
    const int n = c.unicode() - '0';
    if (!m_numerot[std::size_t(n)])
        return false;
    return paina(n, k);
}

void Numerosyotto::kirjaa(qint16 n, const Kysyjat& k)
{
    Tulossyotto& s = syotto;
    const QString t = luku(n);
    switch (s.piSijainti) {
    case 0:
        s.txtTulos[0] = t;
        s.giKotiTulos[0] = n;
        s.lblEraTulokset = t + QStringLiteral(" - ");
        m_toimet.tila = QStringLiteral("Anna vierasjoukkueen maalit.");
        break;
    case 1:
        s.txtTulos[1] = t;
        s.giVierasTulos[0] = n;
        s.lblEraTulokset += t;
        m_toimet.tila = erakehote(2);
        m_toimet.cmdLisaa = true;
        m_toimet.avaaKommentti = true;
        // Totals one goal apart, such as 3-2, can be an overtime win, so the checkbox is offered.
        if (std::abs(s.giKotiTulos[0] - s.giVierasTulos[0]) == 1)
            m_toimet.chkJatkoaikavoitto = true;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        // The periods in turn, home before away: 2 and 3 are the first, 6 and 7 the third.
        const int era = s.piSijainti / 2;
        const bool koti = s.piSijainti % 2 == 0;
        (koti ? s.giKotiTulos : s.giVierasTulos)[std::size_t(era)] = n;
        if (s.piSijainti == 2) {
            s.lblEraTulokset += QStringLiteral("  (");
            m_toimet.cmdLisaa = false;
            m_toimet.chkJatkoaikavoitto = false;
        }
        // A full entry builds "3 - 2  (1 - 0, 1 - 1, 1 - 1)".
        s.lblEraTulokset += t + (koti ? QStringLiteral(" - ") : era == 3 ? QStringLiteral(")") : QStringLiteral(", "));
        m_toimet.tila = s.piSijainti == 7 ? QStringLiteral("Valmis.") : erakehote(s.piSijainti + 1);
        break;
    }
    default:
        // A position the entry never reaches by itself: nothing to record it in.
        return;
    }
    ++s.piSijainti;
    m_toimet.eteen = true;
    // After position 7 the entry is checked, starts again at 0 and the panel closes; Lisää gets
    // focus only when the check passed.
    if (s.piSijainti == 8) {
        TarkistaTulos(k);
        s.piSijainti = 0;
        if (!mbVirhe)
            m_toimet.kohdistus = Kohdistus::cmdLisaa;
        m_toimet.sulje = true;
    } else if (s.piSijainti > 1) {
        RajaaNumerot();
    }
}

void Numerosyotto::RajaaNumerot()
{
    const Tulossyotto& s = syotto;
    const auto& h = s.giKotiTulos;
    const auto& a = s.giVierasTulos;
    m_numerot.fill(true);
    qint32 r = 0;
    // r is the goals still unassigned for the side of the next position. For example, a home total
    // of 5 with periods of 2 and 1 leaves r at 2 at position 6, so digits from 3 up are disabled.
    switch (s.piSijainti) {
    case 2:
        r = h[0];
        break;
    case 3:
        r = a[0];
        break;
    case 4:
        r = h[0] - h[1];
        break;
    case 5:
        r = a[0] - a[1];
        break;
    case 6:
        r = h[0] - h[1] - h[2];
        break;
    case 7:
        r = a[0] - a[1] - a[2];
        break;
    default:
        r = 0;
        break;
    }
    // Once both totals are in, the 10+ button is no longer offered.
    if (h[0] != -1 && a[0] != -1)
        m_kymmenenPlus = false;
    // A negative r, when the periods exceed the total, disables every digit from 0 up.
    for (int i = std::max(0, r + 1); i <= kSuurinNumero; ++i)
        m_numerot[std::size_t(i)] = false;
    // The 21+ button is on only while more goals are left than the largest digit.
    m_kaksikymmentaYksiPlus = r > kSuurinNumero;
    // Kept for the 21+ question and for isoMaaliMaara's cap.
    miMaalejaJaljella = qint16(r);
}

void Numerosyotto::TarkistaTulos(const Kysyjat& k)
{
    Tulossyotto& s = syotto;
    s.pbKotiJatkovoitto = false;
    s.pbVierasJatkovoitto = false;
    m_toimet.cmdLisaa = false;
    nayta(k);
    const auto& h = s.giKotiTulos;
    const auto& a = s.giVierasTulos;
    // x and y are each side's goals left after the periods. Both 0 is a match. Equal period sums
    // with one side a goal ahead mean a tie decided later: totals 3-2 with periods summing 2-2 ask
    // about the home side.
    const qint32 x = h[0] - h[1] - h[2] - h[3];
    const qint32 y = a[0] - a[1] - a[2] - a[3];
    const bool tasan = h[1] + h[2] + h[3] == a[1] + a[2] + a[3];
    if (x == 0 && y == 0)
        hyvaksy();
    else if (tasan && x == 1 && y == 0)
        jatkoaikakysymykset(true, k);
    else if (tasan && x == 0 && y == 1)
        jatkoaikakysymykset(false, k);
    else
        ristiriita(k);
}

void Numerosyotto::jatkoaikakysymykset(bool koti, const Kysyjat& k)
{
    Tulossyotto& s = syotto;
    const QString puoli = koti ? QStringLiteral("kotijoukkue") : QStringLiteral("vierasjoukkue");
    auto kysy = [&](const QString& teksti) {
        return k.viestit.show(Icon::Question, QString(), teksti, Buttons::YesNo, std::nullopt, k.isanta);
    };
    if (kysy(QStringLiteral("Voittiko %1 jatkoajalla?").arg(puoli)) == Answer::Yes) {
        (koti ? s.pbKotiJatkovoitto : s.pbVierasJatkovoitto) = true;
        // An overtime win is recorded as 1-0 to the winner in index 4.
        s.giKotiTulos[4] = koti ? 1 : 0;
        s.giVierasTulos[4] = koti ? 0 : 1;
        s.lblEraTulokset += QStringLiteral(" ja.");
        hyvaksy();
        return;
    }
    // No to both questions leaves a mismatch.
    if (kysy(QStringLiteral("Voittiko %1 rangaistuslaukauskilpailun?").arg(puoli)) != Answer::Yes) {
        ristiriita(k);
        return;
    }
    s.pbRankkarikisa = true;
    s.lblEraTulokset += QStringLiteral(" rl. ");
    nayta(k);
    // Declining to give shootout goals still accepts the result.
    if (kysy(QStringLiteral("Haluatko antaa rangaistuslaukauskilpailun tulokset?")) != Answer::Yes) {
        hyvaksy();
        return;
    }
    const QString otsikko = QStringLiteral("Rangaistuslaukauskilpailun maalit");
    // Home first, whichever side won.
    const qint16 kotiMaalit = rankkarimaalit(
        k.syotteet.ask(QStringLiteral("Anna kotijoukkueen saamat maalit"), otsikko, QString(), k.isanta));
    const qint16 vierasMaalit = rankkarimaalit(
        k.syotteet.ask(QStringLiteral("Anna vierasjoukkueen saamat maalit"), otsikko, QString(), k.isanta));
    s.giKotiTulos[4] = kotiMaalit;
    s.giVierasTulos[4] = vierasMaalit;
    s.lblEraTulokset += luku(kotiMaalit) + QStringLiteral("-") + luku(vierasMaalit);
    hyvaksy();
}

void Numerosyotto::hyvaksy()
{
    m_toimet.cmdLisaa = true;
    // With mbVirhe cleared, kirjaa gives Lisää the focus.
    mbVirhe = false;
}

void Numerosyotto::ristiriita(const Kysyjat& k)
{
    m_toimet.cmdLisaa = false;
    mbVirhe = true;
    nayta(k);
    k.viestit.tell(
        Icon::Information, QString(),
        QStringLiteral("Ottelun lopputulos ja erien tulokset eivät täsmää.\r\nSyötä ottelun lopputulos uudelleen."),
        k.isanta);
    // Focus goes back to the final-result button for a new entry.
    m_toimet.kohdistus = Kohdistus::cmdAnnaLopputulos;
}

void Numerosyotto::sulje()
{
    // Nothing but at most the home total entered: the entry is abandoned, so the teams may be
    // picked again. From the away total on the result stands and the pickers stay locked.
    if (syotto.piSijainti <= 1)
        m_toimet.valitsimet = true;
    m_toimet.sulje = true;
    m_toimet.kohdistus = Kohdistus::cmdAnnaLopputulos;
    m_toimet.tila = QStringLiteral("Valmis.");
}

void Numerosyotto::nayta(const Kysyjat& k)
{
    // The callback is optional.
    if (k.naytaTilanne)
        k.naytaTilanne();
}

Toimet Numerosyotto::otaToimet()
{
    // Moved out and reset, so each action is carried out once.
    Toimet t = std::move(m_toimet);
    m_toimet = Toimet();
    return t;
}

qint16 rankkarimaalit(const QString& vastaus)
{
    // Accepts a signed whole or decimal number with a point or a comma. It returns 0 for anything
    // else, below 0 or above 99, and otherwise rounds to the nearest whole, halves to even: "2,5"
    // gives 2, "3.5" gives 4 and "2.6" gives 3.
    static const QRegularExpression muoto(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = vastaus.trimmed();
    if (!muoto.match(t).hasMatch())
        return 0;
    QString luku = t;
    luku.replace(QLatin1Char(','), QLatin1Char('.'));
    // A leading point gets a zero before it: ".5" becomes "0.5" and "-.5" becomes "-0.5".
    if (luku.startsWith(QLatin1Char('.')) || luku.startsWith(QStringLiteral("+.")) ||
        luku.startsWith(QStringLiteral("-.")))
        luku.insert(luku.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    bool ok = false;
    const double v = luku.toDouble(&ok);
    if (!ok || v < 0.0 || v > 99.0)
        return 0;
    const double alas = std::floor(v);
    const double ero = v - alas;
    double tulos = ero > 0.5 ? alas + 1.0 : alas;
    // Exact halves go to the even neighbour.
    if (ero == 0.5)
        tulos = std::fmod(alas, 2.0) == 0.0 ? alas : alas + 1.0;
    return qint16(tulos);
}

Maalimaara isoMaaliMaara(const QString& teksti, qint16 maalejaJaljella, bool lopputuloksetAnnettu)
{
    Maalimaara m;
    bool ok = false;
    const int n = teksti.toInt(&ok);
    // Text that is not a number, and any count of 0 or less, gives 0.
    m.maara = ok && n > 0 ? qint16(n) : qint16(0);
    // The cap applies only once the totals are given, and rajattu tells the caller: "30" with 22
    // goals left gives 22.
    if (lopputuloksetAnnettu && m.maara > maalejaJaljella) {
        m.maara = maalejaJaljella;
        m.rajattu = true;
    }
    return m;
}

} // namespace match_entry
