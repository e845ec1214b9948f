/*
 * Shows the points chart of the ticked teams of one league. The window has a team list with tick
 * boxes, a chart-type option pair, an all/home/away option trio and a chart view. Every change
 * ends in piirra, which passes the ticked names, the mode in miTila and the side in miKotiVieras
 * to the bar or progression drawing. onLoad lays out the window, reads the teams and draws.
 * onActivate rereads only when the league differs from the one in m_listanLiiga. mbPaivitetaan
 * stops per-item redraws while all ticks change together.
 */
#include "frmGrafiikka.h"

#include "Asettelu.h"
#include "KaavioNakyma.h"
#include "PointsCharts.h"
#include "TilastoKanta.h"
#include "Valintanapit.h"

#include "core/Sovellus.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "leagues_teams/LiigaIkkunaApu.h"
#include "platform/ui/Ohjaimet.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

using tilastot::PointsBars;
using tilastot::PointsProgression;
using tilastot::valitse;
using tilastot::valittaessa;

frmGrafiikka::frmGrafiikka(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmGrafiikka")), m_app(app) { }

QWidget* frmGrafiikka::createWidget()
{
    QMainWindow* mw = ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmGrafiikka", QStringLiteral("Grafiikka"));
    m_ikkuna = mw;
    ikkunaosat::lisaaTiedostoSulje(mw->menuBar(), this, [this] { close(); });

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);
    const double dpi = mw->logicalDpiY();

    // Positions and sizes are given in twips and converted to pixels with the window's vertical
    // dpi.
    m_tbr = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 12030, 630, dpi));
    const auto napit = ikkunaosat::lisaaNapit(m_tbr, {{"Sulje      ", "Sulkee ikkunan"}});
    connect(napit[0], &QAction::triggered, this, [this] { close(); });

    auto* lblJoukkueet = new QLabel(QStringLiteral("Joukkueet:"), keski);
    lblJoukkueet->setObjectName(QStringLiteral("lblJoukkueet"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    lblJoukkueet->setFont(f);
    lblJoukkueet->adjustSize();
    lblJoukkueet->move(twips::toPx(120, dpi), twips::toPx(720, dpi));

    lstJoukkueet = new QListWidget(keski);
    lstJoukkueet->setObjectName(QStringLiteral("lstJoukkueet"));
    lstJoukkueet->setGeometry(twips::rect(120, 960, 1695, 3210, dpi));
    ikkunaosat::nimeaa(lblJoukkueet, lstJoukkueet);
    // The list's tick event runs for ticks set by the program too; the guard keeps the two
    // buttons at one drawing.
    connect(lstJoukkueet, &QListWidget::itemChanged, this, [this] {
        if (!mbPaivitetaan)
            piirra();
    });

    auto* cmdTyhjenna = new liigat::WrappingButton(QStringLiteral("Poista valinnat"), keski);
    cmdTyhjenna->setObjectName(QStringLiteral("cmdTyhjennaValinta"));
    cmdTyhjenna->setGeometry(twips::rect(120, 4440, 735, 495, dpi));
    // Clearing and ticking all both go through asetaKaikki, which draws once after the last tick.
    connect(cmdTyhjenna, &QPushButton::clicked, this, [this] { asetaKaikki(false); });
    auto* cmdKaikki = new liigat::WrappingButton(QStringLiteral("Valitse kaikki"), keski);
    cmdKaikki->setObjectName(QStringLiteral("cmdValitseKaikki"));
    cmdKaikki->setGeometry(twips::rect(1080, 4440, 735, 495, dpi));
    connect(cmdKaikki, &QPushButton::clicked, this, [this] { asetaKaikki(true); });

    QGroupBox* fraTyyppi =
        ikkunaosat::luoKehys(keski, QStringLiteral("fraGrafiikka_tyyppi"), QStringLiteral("Grafiikan tyyppi"),
                             twips::rect(240, 5280, 1455, 1215, dpi));
    optPisteet = new QRadioButton(QStringLiteral("Pisteet"), fraTyyppi);
    optPisteet->setObjectName(QStringLiteral("optPisteet"));
    optPisteet->setGeometry(twips::rect(240, 360, 1095, 255, dpi));
    optEdistys = new QRadioButton(QStringLiteral("Edistys"), fraTyyppi);
    optEdistys->setObjectName(QStringLiteral("optEdistys"));
    optEdistys->setGeometry(twips::rect(240, 720, 1095, 255, dpi));
    // Mode 1 draws the points bars and mode 2 the progression lines; PiirraGrafiikka refuses any
    // other mode.
    valittaessa(optPisteet, [this] { optPisteet_Click(1); });
    valittaessa(optEdistys, [this] { optPisteet_Click(2); });

    QGroupBox* fraKotiVieras =
        ikkunaosat::luoKehys(keski, QStringLiteral("fraKotiVieras"), QStringLiteral("Koti / Vieras"),
                             twips::rect(240, 6720, 1455, 1575, dpi));
    optKotiVieras = new QRadioButton(QStringLiteral("Kaikki"), fraKotiVieras);
    optKotiVieras->setObjectName(QStringLiteral("optKotiVieras"));
    optKotiVieras->setToolTip(QStringLiteral("Koti ja vieras ottelut"));
    optKotiVieras->setGeometry(twips::rect(240, 360, 1095, 255, dpi));
    optKoti = new QRadioButton(QStringLiteral("Koti"), fraKotiVieras);
    optKoti->setObjectName(QStringLiteral("optKoti"));
    optKoti->setGeometry(twips::rect(240, 720, 1095, 255, dpi));
    optVieras = new QRadioButton(QStringLiteral("Vieras"), fraKotiVieras);
    optVieras->setObjectName(QStringLiteral("optVieras"));
    optVieras->setGeometry(twips::rect(240, 1080, 1095, 255, dpi));
    // The values 1, 2 and 3 follow the buttons Kaikki, Koti and Vieras and are passed on to the
    // chart code as they are.
    valittaessa(optKotiVieras, [this] { optKotiVieras_Click(1); });
    valittaessa(optKoti, [this] { optKotiVieras_Click(2); });
    valittaessa(optVieras, [this] { optKotiVieras_Click(3); });

    msc = new KaavioNakyma(keski);
    msc->setObjectName(QStringLiteral("msc"));
    msc->setGeometry(twips::rect(2000, 700, 9735, 7455, dpi));

    ikkunaosat::lisaaTilarivi(mw, 315);

    mw->resize(twips::toPx(12030, dpi), twips::toPx(8895, dpi));
    new ui::KokoVahti(mw, [this] { asettele(); });
    return mw;
}

void frmGrafiikka::onLoad()
{
    // The option presets in AsetteleLomake draw once while the list is still empty. The piirra
    // after reading the teams then draws with the new list, where no team is ticked yet.
    AsetteleLomake();
    LueJoukkuelista();
    piirra();
    asetaTila(QStringLiteral("Valmis."));
}

void frmGrafiikka::onActivate()
{
    // Shown again for another league: that league's teams, none ticked.
    if (piLiiga_Id == m_listanLiiga)
        return;
    LueJoukkuelista();
    piirra();
    asetaTila(QStringLiteral("Valmis."));
}

void frmGrafiikka::onUnload()
{
    m_ikkuna = nullptr;
    // The modes go back to points and all matches, so a reopened window starts from the same state
    // that AsetteleLomake sets.
    miTila = 1;
    miKotiVieras = 1;
}

void frmGrafiikka::AsetteleLomake()
{
    liigat::sijoitaYlas(m_ikkuna);
    msc->move(liigat::px(m_ikkuna, 2000), liigat::px(m_ikkuna, 700));
    valitse(optPisteet, [this] { optPisteet_Click(1); });
    valitse(optKotiVieras, [this] { optKotiVieras_Click(1); });
}

void frmGrafiikka::LueJoukkuelista()
{
    // Blocking the list's signals stops clear() and the new unticked items from each running
    // itemChanged and redrawing.
    const QSignalBlocker esto(lstJoukkueet);
    lstJoukkueet->clear();
    // The league is recorded before the read, so onActivate treats it as shown even if reading
    // fails.
    m_listanLiiga = piLiiga_Id;
    m_app.rajalla(
        m_ikkuna,
        [this] {
            for (const auto& j : tilastot::liiganJoukkueet(m_app.bas.yhteys(), piLiiga_Id)) {
                // Names are trimmed for display, and these display texts are what the chart code
                // receives as the chosen teams.
                auto* item = new QListWidgetItem(j.nimi.trimmed(), lstJoukkueet);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
        },
        ui::FailureBox::Refused);
}

qint16 frmGrafiikka::ValittujenMaara() const
{
    qint16 n = 0;
    for (int i = 0; i < lstJoukkueet->count(); ++i)
        n += lstJoukkueet->item(i)->checkState() == Qt::Checked;
    return n;
}

void frmGrafiikka::piirra()
{
    PiirraGrafiikka(ValittujenMaara(), miTila);
}

void frmGrafiikka::PiirraGrafiikka(int n, int tila)
{
    QStringList valitut;
    for (int i = 0; i < lstJoukkueet->count(); ++i)
        if (lstJoukkueet->item(i)->checkState() == Qt::Checked)
            valitut << lstJoukkueet->item(i)->text();
    Q_ASSERT(valitut.size() == n);
    ChartGrid& k = msc->grid();
    // Any mode other than 1 or 2 empties the chart grid, redraws it and reports the mode.
    if (tila != 1 && tila != 2) {
        k.setColumnCount(0);
        k.setRowCount(0);
        msc->piirra();
        m_app.viestit().tell(platform::Icon::Critical, QString(), QStringLiteral("Invalid mode selected!"), m_ikkuna);
        return;
    }
    m_app.rajalla(
        m_ikkuna,
        [&] {
            {
                // A failed drawing leaves an empty chart rather than half of one.
                const ui::OnThrow tyhjaksi([&] {
                    k.setColumnCount(0);
                    msc->piirra();
                    // The failure path also restores the cursor that optKotiVieras_Click set.
                    m_ikkuna->unsetCursor();
                });
                if (tila == 1)
                    PointsBars::PiirraPisteet(k, m_app.bas.yhteys(), piLiiga_Id, valitut, miKotiVieras);
                else
                    PointsProgression::PiirraEdistys(k, m_app.bas.yhteys(), m_app.bas.pisteet(), piLiiga_Id, valitut,
                                                     miKotiVieras);
            }
            // The view is redrawn from the filled grid once the drawing call has returned.
            msc->piirra();
        },
        ui::FailureBox::Refused);
}

void frmGrafiikka::asetaKaikki(bool rastitettu)
{
    // While the flag is set, each setCheckState's itemChanged skips drawing, so ticking twelve
    // teams draws once instead of twelve times.
    mbPaivitetaan = true;
    for (int i = 0; i < lstJoukkueet->count(); ++i)
        lstJoukkueet->item(i)->setCheckState(rastitettu ? Qt::Checked : Qt::Unchecked);
    mbPaivitetaan = false;
    piirra();
}

void frmGrafiikka::optPisteet_Click(int tila)
{
    miTila = qint16(tila);
    piirra();
}

void frmGrafiikka::optKotiVieras_Click(int puoli)
{
    // The wait cursor covers the redraw for the new side.
    m_ikkuna->setCursor(Qt::WaitCursor);
    miKotiVieras = qint16(puoli);
    piirra();
    m_ikkuna->unsetCursor();
}

void frmGrafiikka::asettele()
{
    // Nothing is laid out after unload (m_ikkuna is null) or while the window is minimized.
    if (!m_ikkuna || (m_ikkuna->windowState() & Qt::WindowMinimized))
        return;
    QWidget* keski = m_ikkuna->centralWidget();
    const int W = liigat::tw(m_ikkuna, keski->width());
    // Sizes are handed over in twips, with the status bar counted into the height.
    const int H = liigat::tw(m_ikkuna, keski->height() + m_ikkuna->statusBar()->height());
    const auto m = tilastot::grafiikanMitat(W, H);
    // grafiikanMitat may leave either dimension unset; only the dimensions it gives are applied.
    if (m.korkeus)
        msc->resize(msc->width(), liigat::px(m_ikkuna, *m.korkeus));
    if (m.leveys)
        msc->resize(liigat::px(m_ikkuna, *m.leveys), msc->height());
    m_tbr->resize(keski->width(), m_tbr->height());
}
