#include "frmOttelu.h"

#include "frmOttelut.h"

#include "core/SiirryValikko.h"
#include "core/Sovellus.h"
#include "platform/ui/Announce.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "leagues_teams/JoukkueenLogo.h"
#include "leagues_teams/LiigaIkkunaApu.h"
#include "ottelut/OttelunPoisto.h"
#include "ottelut/Ottelunakyma.h"
#include "platform/Twips.h"
#include "platform/ui/Ohjaimet.h"
#include "platform/ui/QuietWhileHidden.h"
#include "platform/ui/TabVahti.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// The month view lies in a window of its own with no other control: Tab and Shift+Tab there give
// the focus back to the match window, which goes on from the date button in the key's direction.
class KuukausinakymanTab : public QObject {
public:
    KuukausinakymanTab(QWidget* nakyma, std::function<void(bool)> f) : QObject(nakyma), m_f(std::move(f))
    {
        for (QWidget* w : nakyma->findChildren<QWidget*>())
            w->installEventFilter(this);
        nakyma->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (ui::isTabPress(e)) {
            const auto* k = static_cast<QKeyEvent*>(e);
            m_f(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(bool)> m_f;
};

// Calls back when the watched window moves, changes its size or state, shows or hides.
class IkkunanMuutokset : public QObject {
public:
    IkkunanMuutokset(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            if (o == parent())
                m_f();
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

frmOttelu::frmOttelu(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmOttelu")), m_app(app) { }

// The window goes after this object's members, when nothing of them may be asked any more.
frmOttelu::~frmOttelu()
{
    delete m_ikkunanSeuraaja.data();
}

QWidget* frmOttelu::createWidget()
{
    QMainWindow* mw = ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmOttelu", QStringLiteral("Ottelu"),
                                            Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_ikkuna = mw;
    QFont ikkunanFontti(QStringLiteral("Times New Roman"));
    ikkunanFontti.setPointSizeF(12);
    mw->setFont(ikkunanFontti);

    ikkunaosat::lisaaTiedostoSulje(mw->menuBar(), this, [this] { close(); });
    lisaaSiirryValikko(mw->menuBar(), this, m_app);

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);
    const double dpi = mw->logicalDpiY();

    QToolBar* tb = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 9135, 630, dpi));
    tbr = ikkunaosat::lisaaNapit(tb,
                                 {
                                     {"Sulje       ", "Sulkee ikkunan ja tallentaa muutokset"},
                                     {"Edellinen  ", "Avaa edellisen ottelun tiedot"},
                                     {"Seuraava ", "Avaa seuraavan ottelun tiedot"},
                                     {"Vaihda pvm", ""},
                                     {"Poista      ", "Poistaa valitun ottelun"},
                                 });
    tbr[3]->setCheckable(true);
    const auto virheet = [this](auto f) { return [this, f] { m_app.rajalla(m_ikkuna, f, ui::FailureBox::Refused); }; };
    connect(tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(tbr[1], &QAction::triggered, this, virheet([this] { SiirryOtteluun(0); }));
    connect(tbr[2], &QAction::triggered, this, virheet([this] { SiirryOtteluun(1); }));
    connect(tbr[3], &QAction::toggled, this, [this](bool on) { vaihdaPvm(on); });
    connect(tbr[4], &QAction::triggered, this, virheet([this] { PoistaTiedot(false); }));

    QGroupBox* fra = ikkunaosat::luoKehys(keski, QStringLiteral("fraOttelunTiedot"), QStringLiteral("Ottelun tiedot"),
                                          twips::rect(360, 840, 6975, 4095, dpi));

    auto* otsikko = new QLabel(QStringLiteral("Ottelun tiedot"), fra);
    otsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont fo(QStringLiteral("Times New Roman"));
    fo.setPointSizeF(15.75);
    fo.setUnderline(true);
    otsikko->setFont(fo);
    otsikko->adjustSize();
    otsikko->move(twips::toPx(2640, dpi), twips::toPx(480, dpi));

    imgKoti = new QLabel(fra);
    imgKoti->setObjectName(QStringLiteral("imgKoti"));
    imgKoti->setGeometry(twips::rect(360, 600, 735, 735, dpi));
    imgKoti->setScaledContents(true);
    imgVieras = new QLabel(fra);
    imgVieras->setObjectName(QStringLiteral("imgVieras"));
    imgVieras->setGeometry(twips::rect(5760, 600, 735, 735, dpi));
    imgVieras->setScaledContents(true);

    lblOttelu = new ui::NameLabel(fra);
    lblOttelu->setObjectName(QStringLiteral("lblOttelu"));
    lblOttelu->move(twips::toPx(1440, dpi), twips::toPx(1080, dpi));

    auto* viiva = new QFrame(fra);
    viiva->setObjectName(QStringLiteral("Line1"));
    viiva->setFrameShape(QFrame::HLine);
    viiva->setGeometry(twips::rect(360, 1680, 6360, 15, dpi));

    QFont pieni(QStringLiteral("MS Sans Serif"));
    pieni.setPointSizeF(8.25);
    auto* aika = new QLabel(QStringLiteral("Ottelu lisätty / pelattu:"), fra);
    m_lblAika = aika;
    aika->setObjectName(QStringLiteral("lblAika"));
    aika->setFont(pieni);
    aika->adjustSize();
    aika->move(twips::toPx(405, dpi), twips::toPx(1920, dpi));

    lblPelattuAika = new QLabel(fra);
    lblPelattuAika->setObjectName(QStringLiteral("lblPelattuAika"));
    QFont lihava(QStringLiteral("Times New Roman"));
    lihava.setPointSizeF(9.75);
    lihava.setBold(true);
    lblPelattuAika->setFont(lihava);
    // The date follows its caption, which a wider font than the one designed for makes longer.
    lblPelattuAika->move(qMax(twips::toPx(2160, dpi),
                              aika->geometry().right() + 1 + aika->fontMetrics().horizontalAdvance(QLatin1Char(' '))),
                         twips::toPx(1920, dpi));

    auto* lisatieto = new QLabel(QStringLiteral("Lisätietoja:"), fra);
    lisatieto->setObjectName(QStringLiteral("lblLisatieto"));
    lisatieto->setFont(pieni);
    lisatieto->setToolTip(QStringLiteral("Voit tehdä ottelun kommentteihin muutoksia (tallentuvat automaattisesti)"));
    // As wide as its caption needs, and no higher, so it keeps clear of the box below it.
    lisatieto->adjustSize();
    lisatieto->resize(qMax(lisatieto->width(), twips::toPx(735, dpi)), lisatieto->height());
    lisatieto->move(twips::toPx(405, dpi), twips::toPx(2280, dpi));

    txtLisatietoja = new QPlainTextEdit(fra);
    txtLisatietoja->setObjectName(QStringLiteral("txtLisatietoja"));
    txtLisatietoja->setFont(pieni);
    txtLisatietoja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLisatietoja->setGeometry(twips::rect(405, 2520, 6135, 1215, dpi));
    ikkunaosat::nimeaa(lisatieto, txtLisatietoja);
    connect(txtLisatietoja, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_taytetaan)
            mbMuutettu = true;
    });

    // The month view needs more room at the window's font than it was designed with, more than
    // the window's lower part has: it lies in a framed window of its own over its designed place,
    // with the window's font and locale, that follows the window and stays on the screen.
    auto* kuukausiIkkuna = new QFrame(mw, Qt::Tool | Qt::FramelessWindowHint);
    kuukausiIkkuna->setObjectName(QStringLiteral("mtvMuutaPvm_ikkuna"));
    kuukausiIkkuna->setFrameStyle(QFrame::Box | QFrame::Plain);
    kuukausiIkkuna->setAttribute(Qt::WA_WindowPropagation);
    kuukausiIkkuna->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* kuukausiAsettelu = new QVBoxLayout(kuukausiIkkuna);
    kuukausiAsettelu->setContentsMargins(0, 0, 0, 0);
    mtvMuutaPvm = ui::newQuietCalendar(kuukausiIkkuna);
    mtvMuutaPvm->setObjectName(QStringLiteral("mtvMuutaPvm"));
    mtvMuutaPvm->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    kuukausiAsettelu->addWidget(mtvMuutaPvm);
    // The month view sets the date its label names, and its window is read as it.
    ikkunaosat::annaNimi(mtvMuutaPvm, aika->text());
    ikkunaosat::annaNimi(kuukausiIkkuna, aika->text());
    kuukausiIkkuna->hide();
    m_ikkunanSeuraaja = new IkkunanMuutokset(mw, [this] { naytaKuukausinakyma(); });
    // Enter on a date picks it as a click does: the arrow keys only move over the dates.
    const auto valittu = [this](QDate d) {
        m_valittuPvm = d;
        lblPelattuAika->setText(d.toString(QStringLiteral("dd.MM.yyyy")));
        lblPelattuAika->adjustSize();
        kerroOttelu();
        mbMuutettu = true;
    };
    connect(mtvMuutaPvm, &QCalendarWidget::clicked, this, valittu);
    connect(mtvMuutaPvm, &QCalendarWidget::activated, this, valittu);
    new KuukausinakymanTab(mtvMuutaPvm, [this](bool eteen) { jatkaPvmNapista(eteen); });

    ikkunaosat::lisaaTilarivi(mw, 375);

    m_kehys = fra;
    m_rivinAlla.kirjaa(fra, viiva->y());
    mw->setFixedSize(twips::toPx(7695, dpi), twips::toPx(5685, dpi));
    return mw;
}

void frmOttelu::onLoad()
{
    liigat::sijoitaYlas(m_ikkuna);
    mtvMuutaPvm->window()->hide();
}

void frmOttelu::avaaOttelu(qint32 peliId)
{
    piPeli_Id = peliId;
    show();
}

void frmOttelu::onActivate()
{
    // While matches are being read the registry's busy check shows the progress window instead.
    m_app.rajalla(
        m_ikkuna,
        [this] {
            if (mbMuutettu) {
                // An edit of the match shown is kept over the activation; when an opener has
                // chosen another match, the edit goes into the match it was made on first.
                if (piPeli_Id == mlNaytetty) {
                    if (m_ikkuna && (m_ikkuna->windowState() & Qt::WindowMinimized))
                        m_ikkuna->showNormal();
                    return;
                }
                // The edit's own match gone meanwhile: nothing to store it into, and the chosen
                // match is shown all the same.
                tallennaMuutokset();
            }
            if (!NaytaOttelu())
                return;
            if (m_ikkuna && (m_ikkuna->windowState() & Qt::WindowMinimized))
                m_ikkuna->showNormal();
        },
        ui::FailureBox::Refused);
}

bool frmOttelu::onQueryUnload()
{
    // Closing stores the pending edits and is never refused.
    if (!mbMuutettu)
        return true;
    m_app.rajalla(
        m_ikkuna,
        [this] {
            // The program's close goes on without a box: the edit of a deleted match is dropped.
            if (!tallennaMuutokset() && !m_app.gbOhjelmaSulkeutuu)
                m_app.viestit().tell(Icon::Information, {}, QStringLiteral("Kyseinen ottelu on poistettu."), m_ikkuna);
        },
        ui::FailureBox::Refused);
    mbMuutettu = false;
    return true;
}

void frmOttelu::onUnload()
{
    m_ikkuna = nullptr;
    tbr.clear();
}

void frmOttelu::poistettu()
{
    m_app.viestit().tell(Icon::Information, {}, QStringLiteral("Kyseinen ottelu on poistettu."), m_ikkuna);
    mbMuutettu = false;
    m_valittuPvm.reset();
    close();
}

bool frmOttelu::NaytaOttelu()
{
    const auto o = ottelut::lueNaytettava(m_app.bas.yhteys(), piPeli_Id);
    if (!o) {
        poistettu();
        return false;
    }
    miKotiJoukkue = o->kotiJoukkue;
    miKotiLiiga = o->kotiLiiga;
    miVierasJoukkue = o->vierasJoukkue;
    miVierasLiiga = o->vierasLiiga;
    m_taytetaan = true;
    naytaOttelunRivi(o->kotiNimi, o->vierasNimi, o->tulosteksti);
    lblPelattuAika->setText(o->aika.date().toString(QStringLiteral("dd.MM.yyyy")));
    lblPelattuAika->adjustSize();
    if (o->aika.isValid())
        mtvMuutaPvm->setSelectedDate(o->aika.date());
    txtLisatietoja->setPlainText(o->kommentti);
    m_taytetaan = false;
    kerroOttelu();
    const auto kuva = [](QLabel* l, const QString& polku) {
        if (polku.isEmpty())
            l->clear();
        else
            l->setPixmap(QPixmap(polku));
    };
    // The team logo rule on the name shown and the team's own Logo.
    const QString kansio = m_app.bas.gsOhjelmanKansio;
    kuva(imgKoti, joukkueet::HaeJoukkueenLogo(o->kotiNimi, o->kotiLogo, kansio).naytettava());
    kuva(imgVieras, joukkueet::HaeJoukkueenLogo(o->vierasNimi, o->vierasLogo, kansio).naytettava());
    mlNaytetty = piPeli_Id;
    HaeNaapurit();
    mbMuutettu = false;
    m_valittuPvm.reset();
    asetaTila(QStringLiteral("Valmis."));
    return true;
}

// The teams and the result on one line where it fits between the logos. A longer line takes the
// frame's width under the logos: on one line where it fits there, else the result goes under the
// teams, and each name takes a line of its own where the two do not fit on one. What lies under
// the dividing line makes room for it.
void frmOttelu::naytaOttelunRivi(const QString& koti, const QString& vieras, const QString& tulos)
{
    const double dpi = lblOttelu->logicalDpiY();
    const QString joukkueet = koti + QStringLiteral(" - ") + vieras;
    const QString rivi = joukkueet + QStringLiteral("  ") + tulos;
    const QFontMetrics fm = lblOttelu->fontMetrics();
    lblOttelu->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblOttelu->setWordWrap(false);
    lblOttelu->move(twips::toPx(1440, dpi), twips::toPx(1080, dpi));
    lblOttelu->setText(rivi);
    lblOttelu->adjustSize();
    if (lblOttelu->width() <= imgVieras->x() - fm.horizontalAdvance(QLatin1Char(' ')) - lblOttelu->x()) {
        varaaTilaa(0);
        return;
    }
    const int vasen = imgKoti->x();
    const int leveys = imgVieras->geometry().right() + 1 - vasen;
    const auto mahtuu = [&](const QString& t) { return fm.horizontalAdvance(t) <= leveys; };
    const QString nimet = mahtuu(joukkueet) ? joukkueet : koti + QStringLiteral(" -\n") + vieras;
    lblOttelu->setText(mahtuu(rivi) ? rivi : nimet + QLatin1Char('\n') + tulos.trimmed());
    lblOttelu->setWordWrap(true);
    lblOttelu->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int vali = twips::toPx(120, dpi);
    const int yla = std::max(imgKoti->geometry().bottom(), imgVieras->geometry().bottom()) + 1 + vali / 2;
    lblOttelu->setGeometry(vasen, yla, leveys, lblOttelu->heightForWidth(leveys));
    varaaTilaa(lblOttelu->geometry().bottom() + 1 + vali - m_rivinAlla.ylin());
}

void frmOttelu::varaaTilaa(int lisa)
{
    const int muutos = m_rivinAlla.siirra(std::max(0, lisa));
    if (muutos == 0 || !m_kehys || !m_ikkuna)
        return;
    m_kehys->resize(m_kehys->width(), m_kehys->height() + muutos);
    m_ikkuna->setFixedSize(m_ikkuna->width(), m_ikkuna->height() + muutos);
    naytaKuukausinakyma();
}

void frmOttelu::HaeNaapurit()
{
    mlSeuraava = mlEdellinen = 0;
    const auto n = ottelut::naapurit(ottelut::parinOttelut(m_app.bas.yhteys(), miKotiLiiga, miVierasLiiga), piPeli_Id);
    mlSeuraava = n.seuraava;
    mlEdellinen = n.edellinen;
    tbr[2]->setEnabled(mlSeuraava != 0);
    tbr[1]->setEnabled(mlEdellinen != 0);
}

bool frmOttelu::tallennaMuutokset()
{
    if (!mbMuutettu)
        return true;
    const bool tallennettu = ottelut::tallennaMuutokset(
        m_app.bas.yhteys(), mlNaytetty, txtLisatietoja ? txtLisatietoja->toPlainText() : QString(), m_valittuPvm);
    mbMuutettu = false;
    m_valittuPvm.reset();
    if (tallennettu)
        m_app.lomake<frmOttelut>().pbVirkistysTarvitaan = true;
    return tallennettu;
}

void frmOttelu::SiirryOtteluun(int bSuunta)
{
    if (!isLoaded())
        return;
    if (!tallennaMuutokset()) {
        poistettu();
        return;
    }
    const QVector<qint32> pari = ottelut::parinOttelut(m_app.bas.yhteys(), miKotiLiiga, miVierasLiiga);
    qsizetype i = pari.indexOf(piPeli_Id);
    if (i < 0) {
        // The match is no longer in its pairing (deleted elsewhere).
        poistettu();
        return;
    }
    if (!mbPoistonJalkeen)
        i += bSuunta == 0 ? 1 : -1;
    if (i >= 0 && i < pari.size())
        piPeli_Id = pari[i];
    // The focus stays on the toolbar: a screen reader is told the match now shown.
    if (NaytaOttelu() && m_ikkuna && QApplication::activeWindow() == m_ikkuna)
        ui::announce(m_ikkuna, m_ikkuna->accessibleDescription());
}

// The match line and the date are labels no key reaches. A screen reader hears them as the
// window's description whenever the focus comes into the window, wherever in it the focus lands
// (the comment box at the opening, a toolbar button when an opener shows another match).
void frmOttelu::kerroOttelu()
{
    if (!m_ikkuna || !lblOttelu || !lblPelattuAika)
        return;
    QString rivi = lblOttelu->text();
    rivi.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString aika = m_lblAika ? m_lblAika->text() + QLatin1Char(' ') : QString();
    const QString kuvaus = rivi.trimmed() + QStringLiteral(". ") + aika + lblPelattuAika->text();
    m_ikkuna->setAccessibleDescription(kuvaus);
}

void frmOttelu::vaihdaPvm(bool painettu)
{
    if (!isLoaded())
        return;
    naytaKuukausinakyma();
    tbr[4]->setEnabled(!painettu);
    // Pressed by the keyboard (only Tab focuses a toolbar button): the dates are for the keys next.
    QWidget* nappi = pvmNappi();
    if (painettu && nappi && m_ikkuna->focusWidget() == nappi && mtvMuutaPvm->isVisible()) {
        mtvMuutaPvm->window()->activateWindow();
        mtvMuutaPvm->setFocus(Qt::TabFocusReason);
    }
}

QWidget* frmOttelu::pvmNappi() const
{
    auto* tb = m_ikkuna ? m_ikkuna->findChild<QToolBar*>(QStringLiteral("tbr")) : nullptr;
    return tb && tbr.size() > 3 ? tb->widgetForAction(tbr[3]) : nullptr;
}

void frmOttelu::jatkaPvmNapista(bool eteen)
{
    QWidget* nappi = pvmNappi();
    if (!nappi)
        return;
    m_ikkuna->activateWindow();
    nappi->setFocus(Qt::BacktabFocusReason);
    if (eteen) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(nappi, &tab);
    }
}

void frmOttelu::naytaKuukausinakyma()
{
    if (!m_ikkuna || !mtvMuutaPvm || tbr.size() < 4)
        return;
    QWidget* ikkuna = mtvMuutaPvm->window();
    const bool nakyy = tbr[3]->isChecked() && m_ikkuna->isVisible() && !(m_ikkuna->windowState() & Qt::WindowMinimized);
    if (!nakyy) {
        ikkuna->hide();
        return;
    }
    const double dpi = m_ikkuna->logicalDpiY();
    const QSize koko = ikkuna->sizeHint().expandedTo(twips::rect(0, 0, 2115, 2160, dpi).size());
    const QPoint kohta = m_ikkuna->centralWidget()->mapToGlobal(
        QPoint(twips::toPx(2790, dpi), twips::toPx(3120, dpi) + m_rivinAlla.lisa()));
    const QRect ruutu = m_ikkuna->screen()->availableGeometry();
    // A view larger than the screen keeps its left and top edges on it.
    const QPoint paikka(qMax(ruutu.left(), qMin(kohta.x(), ruutu.right() + 1 - koko.width())),
                        qMax(ruutu.top(), qMin(kohta.y(), ruutu.bottom() + 1 - koko.height())));
    ikkuna->setGeometry(QRect(paikka, koko));
    if (!ikkuna->isVisible())
        ikkuna->show();
    ikkuna->raise();
}

void frmOttelu::PoistaTiedot(bool PoistaJoukkue)
{
    basVersalo& bas = m_app.bas;
    if (PoistaJoukkue) {
        ottelut::PoistaOttelu(bas.yhteys(), piPeli_Id, bas.pisteet());
        return;
    }
    const Answer a =
        m_app.viestit().show(Icon::Information, {},
                             QStringLiteral("Olet poistamassa ottelua!\r\n\r\nOttelun lisäksi joukkueiden tilastoista "
                                            "poistetaan pelin olemassaolo.\r\nHaluatko jatkaa?"),
                             Buttons::YesNo, std::nullopt, m_ikkuna);
    if (a != Answer::Yes) {
        asetaTila(QStringLiteral("Ottelun poisto peruutettu."));
        return;
    }
    asetaTila(QStringLiteral("Poistetaan ottelu . . ."));
    // The window deletes the match it shows; one that is gone already changes nothing.
    piPeli_Id = mlNaytetty;
    if (!ottelut::otteluOn(bas.yhteys(), piPeli_Id)) {
        poistettu();
        return;
    }
    // The reversal of both statistics rows and the delete are one unit: a failure leaves all as it was.
    ottelut::PoistaOttelu(bas.yhteys(), piPeli_Id, bas.pisteet());
    m_app.lomake<frmOttelut>().pbVirkistysTarvitaan = true;
    m_app.viestit().tell(Icon::None, {}, QStringLiteral("Ottelu poistettu!"), m_ikkuna);
    mbMuutettu = false;
    m_valittuPvm.reset();
    mbPoistonJalkeen = true;
    if (mlSeuraava != 0 || mlEdellinen != 0) {
        const bool uudempi = mlSeuraava != 0;
        piPeli_Id = uudempi ? mlSeuraava : mlEdellinen;
        SiirryOtteluun(uudempi ? 1 : 0);
        mbPoistonJalkeen = false;
        if (isLoaded())
            asetaTila(QStringLiteral("Valmis."));
    } else {
        mbPoistonJalkeen = false;
        close();
    }
}
