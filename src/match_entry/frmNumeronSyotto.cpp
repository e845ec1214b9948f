#include "frmNumeronSyotto.h"

#include "frmIsoMaali.h"
#include "frmLisaaOttelu.h"

#include "core/Sovellus.h"
#include "platform/Twips.h"
#include "platform/ui/Announce.h"
#include "platform/ui/EnterVahti.h"
#include "platform/ui/Ohjaimet.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

using match_entry::Kohdistus;
using match_entry::Numerosyotto;

namespace {

constexpr int kLeveys = 4935;
constexpr int kKehyksenLeveys = 4695;
constexpr int kNappainLeveys = 615;
constexpr int kNappainKorkeus = 495;
constexpr int kVasemmat[6] = {240, 960, 1680, 2400, 3120, 3840};

struct Rivi {
    int yla;
    int nappaimet[6];
};
// The keys by row, from the left; the last two rows show once "10+" has grown the pad.
constexpr Rivi kRivit[4] = {
    {360, {0, 1, 2, 3, 4, 5}},
    {960, {6, 7, 8, 9, 10, Numerosyotto::kKymmenenPlus}},
    {2640, {11, 12, 13, 14, 15, 16}},
    {3240, {17, 18, 19, 20, 21, Numerosyotto::kKaksikymmentaYksiPlus}},
};

QString nappaimenTeksti(int indeksi)
{
    if (indeksi == Numerosyotto::kKymmenenPlus)
        return QStringLiteral("10+");
    if (indeksi == Numerosyotto::kKaksikymmentaYksiPlus)
        return QStringLiteral("21+");
    return QString::number(indeksi);
}

} // namespace

// The pad sees every typed character before its controls do: a digit presses its key when that
// key is enabled, and every other character is dropped. A user without a mouse walks the keys with
// Tab and presses the focused one with Space or Enter, and Escape runs "Sulje" with its steps.
class NumeronSyotonNappaimet : public QObject {
public:
    NumeronSyotonNappaimet(frmNumeronSyotto& pad, QObject* parent) : QObject(parent), m_pad(pad) { }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt lets a tool window's keys reach the shortcuts of the window under it, so that the
        // add-match window's menu keys (F1..F8, its mnemonics) would act from the pad. Claiming
        // every key here turns it into a plain key press, which the pad then takes or drops.
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            m_pad.cmdSulje_Click();
            return true;
        }
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Space || ui::isEnter(*k))
            return false;
        const QString teksti = k->text();
        if (teksti.isEmpty())
            return false;
        for (QChar c : teksti)
            m_pad.kirjoitettu(c);
        return true;
    }

private:
    frmNumeronSyotto& m_pad;
};

frmNumeronSyotto::frmNumeronSyotto(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmNumeronSyotto")),
      m_app(app)
{
}

frmNumeronSyotto::~frmNumeronSyotto() = default;

frmLisaaOttelu& frmNumeronSyotto::lisaa() const
{
    return m_app.lomake<frmLisaaOttelu>();
}

QWidget* frmNumeronSyotto::createWidget()
{
    // A dialog window over the add-match window, not modal: not in the task bar, fixed single
    // border, no minimise or maximise button. Not a tool window: a window manager passes the
    // focus over those when a window they own (the large-goal dialog) closes. Assistive tools read
    // it as a dialog, and its description is what it asks for.
    auto* w = new DialogWindow(lisaa().widget(),
                               Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                   Qt::MSWindowsFixedSizeDialogHint);
    w->setObjectName(QStringLiteral("frmNumeronSyotto"));
    w->setWindowTitle(QStringLiteral("Anna tulos"));
    const double dpi = w->logicalDpiY();

    fraNumerot = new QGroupBox(w);
    fraNumerot->setObjectName(QStringLiteral("fraNumerot"));

    QFont fontti(QStringLiteral("Times New Roman"));
    fontti.setPointSize(12);
    fontti.setBold(true);
    cmdNumero.clear();
    for (const Rivi& rivi : kRivit) {
        for (int i = 0; i < 6; ++i) {
            const int indeksi = rivi.nappaimet[i];
            auto* b = new QPushButton(nappaimenTeksti(indeksi), fraNumerot);
            b->setObjectName(QStringLiteral("cmdNumero_%1").arg(indeksi));
            b->setGeometry(twips::rect(kVasemmat[i], rivi.yla, kNappainLeveys, kNappainKorkeus, dpi));
            b->setFont(fontti);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, indeksi] { cmdNumero_Click(indeksi); });
            cmdNumero.insert(indeksi, b);
        }
    }

    cmdSulje = new QPushButton(QStringLiteral("Sulje"), fraNumerot);
    cmdSulje->setObjectName(QStringLiteral("cmdSulje"));
    cmdSulje->setAutoDefault(false);
    connect(cmdSulje.data(), &QPushButton::clicked, this, [this] { cmdSulje_Click(); });

    auto* suodatin = new NumeronSyotonNappaimet(*this, w);
    w->installEventFilter(suodatin);
    for (QWidget* c : w->findChildren<QWidget*>())
        c->installEventFilter(suodatin);
    return w;
}

void frmNumeronSyotto::onLoad()
{
    m_syotto.ladattu();
    widget()->setAccessibleDescription(m_kehote);
    const double dpi = widget()->logicalDpiY();
    paivitaNappaimet();
    cmdSulje->setGeometry(twips::rect(1740, m_syotto.korkeus() - 1300, 1215, 375, dpi));
    sijoita();
}

void frmNumeronSyotto::sijoita()
{
    QWidget* w = widget();
    const double dpi = w->logicalDpiY();
    int vasen = 0;
    if (QWidget* l = lisaa().widget()) {
        const QRect g = l->frameGeometry();
        vasen = g.x() + (g.width() - w->frameGeometry().width()) / 2;
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        vasen = s->geometry().x() + (s->geometry().width() - w->frameGeometry().width()) / 2;
    }
    w->move(vasen, twips::toPx(400, dpi));
}

void frmNumeronSyotto::paivitaNappaimet()
{
    QWidget* w = widget();
    if (!w)
        return;
    const double dpi = w->logicalDpiY();
    for (auto it = cmdNumero.cbegin(); it != cmdNumero.cend(); ++it)
        if (it.value())
            it.value()->setEnabled(m_syotto.kaytossa(it.key()));
    // The form's outer twips are kept as its inner size; the window manager adds its frame.
    w->setFixedSize(twips::toPx(kLeveys, dpi), twips::toPx(m_syotto.korkeus(), dpi));
    fraNumerot->setGeometry(twips::rect(120, 120, kKehyksenLeveys, m_syotto.kehyksenKorkeus(), dpi));
    // The rows below the frame's edge show nothing while the pad is low. Hidden, they are neither
    // offered by assistive tools nor reached by Tab, as the user cannot see them.
    for (const Rivi& rivi : kRivit)
        for (const int indeksi : rivi.nappaimet)
            if (QPushButton* b = cmdNumero.value(indeksi))
                b->setVisible(rivi.yla + kNappainKorkeus <= m_syotto.kehyksenKorkeus());
}

void frmNumeronSyotto::lueTila()
{
    const frmLisaaOttelu& l = lisaa();
    match_entry::Tulossyotto& s = m_syotto.syotto;
    s.piSijainti = l.piSijainti;
    s.pbKotiJatkovoitto = l.pbKotiJatkovoitto;
    s.pbVierasJatkovoitto = l.pbVierasJatkovoitto;
    s.pbRankkarikisa = l.pbRankkarikisa;
    s.giKotiTulos = m_app.bas.giKotiTulos;
    s.giVierasTulos = m_app.bas.giVierasTulos;
    s.txtTulos = {l.tulosruutu(0), l.tulosruutu(1)};
    s.lblEraTulokset = l.eraTulokset();
}

void frmNumeronSyotto::kirjoitaTila()
{
    frmLisaaOttelu& l = lisaa();
    const match_entry::Tulossyotto& s = m_syotto.syotto;
    l.piSijainti = s.piSijainti;
    l.pbKotiJatkovoitto = s.pbKotiJatkovoitto;
    l.pbVierasJatkovoitto = s.pbVierasJatkovoitto;
    l.pbRankkarikisa = s.pbRankkarikisa;
    m_app.bas.giKotiTulos = s.giKotiTulos;
    m_app.bas.giVierasTulos = s.giVierasTulos;
    for (int i = 0; i < 2; ++i)
        if (l.tulosruutu(i) != s.txtTulos[std::size_t(i)])
            l.asetaTulosruutu(i, s.txtTulos[std::size_t(i)]);
    if (l.eraTulokset() != s.lblEraTulokset)
        l.asetaEraTulokset(s.lblEraTulokset);
}

void frmNumeronSyotto::sovella()
{
    const match_entry::Toimet t = m_syotto.otaToimet();
    kirjoitaTila();
    frmLisaaOttelu& l = lisaa();
    if (t.tila) {
        l.asetaTila(*t.tila);
        asetaKehote(*t.tila);
    }
    if (t.cmdLisaa)
        l.asetaLisaaKaytossa(*t.cmdLisaa);
    if (t.valitsimet)
        l.asetaValitsimetKaytossa(*t.valitsimet);
    if (t.avaaKommentti)
        l.avaaKommentti();
    if (t.chkJatkoaikavoitto) {
        if (*t.chkJatkoaikavoitto)
            l.naytaJatkoaikavoitto();
        else
            l.piilotaRastit();
    }
    if (isLoaded())
        paivitaNappaimet();
    if (t.avaa || (t.eteen && isLoaded()))
        show(&l);
    switch (t.kohdistus) {
    case Kohdistus::Ei:
        break;
    case Kohdistus::cboKotiJoukkue:
        l.kohdistaKotiJoukkue();
        break;
    case Kohdistus::cboVierasJoukkue:
        l.kohdistaVierasJoukkue();
        break;
    case Kohdistus::cmdAnnaLopputulos:
        l.kohdistaAnnaLopputulos();
        break;
    case Kohdistus::cmdLisaa:
        l.kohdistaLisaa();
        break;
    case Kohdistus::cmdNumero_11:
        if (QPushButton* b = cmdNumero.value(11))
            b->setFocus();
        break;
    }
    if (t.sulje)
        close();
}

match_entry::Kysyjat frmNumeronSyotto::kysyjat()
{
    return {*m_app.bas.palvelut.messages, *m_app.bas.palvelut.inputs,
            [this](qint16 jaljella) { return isoMaali(jaljella); }, [this] { sovella(); }, widget()};
}

void frmNumeronSyotto::asetaKehote(const QString& kehote)
{
    m_kehote = kehote;
    if (QWidget* w = widget())
        w->setAccessibleDescription(kehote);
}

bool frmNumeronSyotto::edessa() const
{
    const QWidget* w = widget();
    return w && w->isVisible() && QApplication::activeWindow() == w;
}

void frmNumeronSyotto::kerroKehote(bool edessaEnnen, const QString& ennen)
{
    // Only a question that changes under the user's key is told: a tool reads the pad's question
    // as the pad gets the focus (opened, or back from the large-goal dialog) on its own.
    if (edessaEnnen && !m_isoMaaliNaytetty && edessa() && m_kehote != ennen)
        ui::announce(widget(), m_kehote);
}

qint16 frmNumeronSyotto::isoMaali(qint16 maalejaJaljella)
{
    frmIsoMaali& d = m_app.lomake<frmIsoMaali>();
    d.piMaalejaJaljella = maalejaJaljella;
    d.asetaKehote(m_kehote);
    m_isoMaaliNaytetty = true;
    d.showModal(this);
    return d.piMaalienLkm;
}

void frmNumeronSyotto::Avaa()
{
    lueTila();
    m_syotto.aloita(lisaa().miKotiJoukkue, lisaa().miVierasJoukkue);
    sovella();
}

void frmNumeronSyotto::cmdNumero_Click(int indeksi)
{
    if (!isLoaded())
        return;
    const bool edessaEnnen = edessa();
    const QString ennen = m_kehote;
    m_isoMaaliNaytetty = false;
    lueTila();
    m_syotto.paina(indeksi, kysyjat());
    sovella();
    kerroKehote(edessaEnnen, ennen);
}

void frmNumeronSyotto::kirjoitettu(QChar c)
{
    if (!isLoaded())
        return;
    const bool edessaEnnen = edessa();
    const QString ennen = m_kehote;
    m_isoMaaliNaytetty = false;
    lueTila();
    m_syotto.kirjoitettu(c, kysyjat());
    sovella();
    kerroKehote(edessaEnnen, ennen);
}

void frmNumeronSyotto::cmdSulje_Click()
{
    lueTila();
    m_syotto.sulje();
    sovella();
}
