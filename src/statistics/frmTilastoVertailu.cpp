/*
 * Compares one statistic across the teams of a league as bar charts, an upper chart (msc1) and a
 * lower one (msc2), with the frames on the left choosing which chart the choices apply to, plain
 * or period statistics, the home/away side and whether the lower chart is hidden. Each chart keeps
 * its own choices in a TauluValinta record (mtYlaTaulu, mtAlaTaulu). A click writes into the
 * selected chart's record through valintaMuuttui, and PaivitaValinnat copies that record back onto
 * the buttons and redraws through PaivitaGrafiikka. LueJoukkueSarakkeet must run before any
 * drawing, since it sets one column per team and fills miJoukkueIdt, which the drawing indexes by
 * column. Database work runs inside suojattu.
 */
#include "frmTilastoVertailu.h"

#include "Asettelu.h"
#include "ComparisonValues.h"
#include "KaavioNakyma.h"
#include "TilastoKanta.h"
#include "Valintanapit.h"

#include "core/Sovellus.h"
#include "platform/ui/FittedButton.h"
#include "platform/ui/IkkunaOsat.h"
#include "leagues_teams/LiigaIkkunaApu.h"
#include "platform/ui/Ohjaimet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

using tilastot::ComparisonValues;
using tilastot::valittaessa;

namespace {

// The index into this table is what a record stores as Tilasto and passes to
// ComparisonValues::tilastoArvo; the caption also becomes the chart title and row label.
const char* const kTilastot[14] = {"Voitot",  "Tasapelit",     "Häviöt",          "Maalit",         "Päästöt",
                                   "+ / -",   "Maalit/ottelu", "Päästöt/ottelu",  "Voitto %",       "Tasapeli %",
                                   "Häviö %", "Nollapelit",    "Jatkoaikavoitot", "Jatkoaikahäviöt"};
// Left edges, in twips, of seven columns of two options each: option i goes in column i / 2, on
// the upper row when i is even. For example, i = 5 ("+ / -") lands at x 2760, y 600.
const int kTilastoVasen[7] = {240, 1560, 2760, 3960, 5640, 7080, 8400};
// Indexed by a record's LisaTilasto; one row of six options, with the left edges below.
const char* const kLisaTilastot[6] = {"Maalit   1. erässä",  "Maalit   2. erässä",  "Maalit   3. erässä",
                                      "Päästöt   1. erässä", "Päästöt   2. erässä", "Päästöt   3. erässä"};
const int kLisaVasen[6] = {240, 1560, 2760, 3960, 5280, 6600};
// The frames on the left, a little wider than the classic form font needed: the form font draws
// "Piilota alataulu" wider. They still end short of the chart choices at 1800.
constexpr int kVasenLeveys = 1665;

// The captions hold ä and ö, so the bytes are read as UTF-8.
QString teksti(const char* s)
{
    return QString::fromUtf8(s);
}

// Position and size are given in twips and converted to pixels at the window's dpi.
QRadioButton* valinta(QWidget* isa, const QString& nimi, const QString& teksti, int x, int y, int w, int h, double dpi)
{
    auto* o = new QRadioButton(teksti, isa);
    o->setObjectName(nimi);
    o->setGeometry(twips::rect(x, y, w, h, dpi));
    return o;
}

// A caption that the form font draws wider than its place widens its control to the right, up to
// `oikeaReuna` (twips in the parent): the next column, or the frame's inner edge.
void levennaMahtumaan(QWidget* w, int oikeaReuna, double dpi)
{
    // The room from the control's left edge to the limit: the width becomes at least the size
    // hint, but never more than that room. For example, width 80, hint 100 and room 90 give 90.
    const int tila = twips::toPx(oikeaReuna, dpi) - w->x();
    w->resize(std::min(std::max(w->width(), w->sizeHint().width()), tila), w->height());
}

// A caption too wide for one line wraps at blanks onto the lines its place is high enough for.
void rivitaMahtumaan(QRadioButton* o)
{
    // The indicator and its spacing take part of the width, so only the rest is given to the text.
    const int merkki = o->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, o) +
        o->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, o);
    o->setText(fitCaption(o->text(), o->fontMetrics(), QSize(o->width() - merkki, o->height())));
}

} // namespace

frmTilastoVertailu::frmTilastoVertailu(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmTilastoVertailu")),
      m_app(app)
{
}

QWidget* frmTilastoVertailu::createWidget()
{
    QMainWindow* mw =
        ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmTilastoVertailu", QStringLiteral("Tilastovertailu"));
    m_ikkuna = mw;
    ikkunaosat::lisaaTiedostoSulje(mw->menuBar(), this, [this] { close(); });

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);
    const double dpi = mw->logicalDpiY();

    QToolBar* tbr = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 1320, 630, dpi));
    const auto napit = ikkunaosat::lisaaNapit(tbr, {{"Sulje      ", "Sulkee ikkunan"}});
    connect(napit[0], &QAction::triggered, this, [this] { close(); });

    auto* fraYla_Ala = ikkunaosat::luoKehys(keski, QStringLiteral("fraYla_Ala"), QStringLiteral("Taulun valinta"),
                                            twips::rect(120, 1120, kVasenLeveys, 1215, dpi));
    // Radio buttons with the same parent are exclusive with each other in Qt, so each frame forms
    // its own group of choices.
    optYlaTaulu =
        valinta(fraYla_Ala, QStringLiteral("optYlaTaulu"), QStringLiteral("Ylätaulu"), 240, 360, 975, 255, dpi);
    optAlaTaulu =
        valinta(fraYla_Ala, QStringLiteral("optAlaTaulu"), QStringLiteral("Alataulu"), 240, 720, 975, 375, dpi);
    auto* fraTyyppi = ikkunaosat::luoKehys(keski, QStringLiteral("fraTilasto_tyyppi"), QStringLiteral("Tilastotyyppi"),
                                           twips::rect(120, 2520, kVasenLeveys, 1215, dpi));
    optTilasto = valinta(fraTyyppi, QStringLiteral("optTilasto"), QStringLiteral("Tilasto"), 240, 360, 855, 255, dpi);
    optLisaTilasto =
        valinta(fraTyyppi, QStringLiteral("optLisaTilasto"), QStringLiteral("Lisätilasto"), 240, 720, 1095, 375, dpi);
    auto* fraKotiVieras = ikkunaosat::luoKehys(keski, QStringLiteral("fraKotiVieras"), QStringLiteral("Koti / Vieras"),
                                               twips::rect(120, 3960, kVasenLeveys, 1575, dpi));
    optKotiVieras =
        valinta(fraKotiVieras, QStringLiteral("optKotiVieras"), QStringLiteral("Kaikki"), 240, 360, 855, 255, dpi);
    optKotiVieras->setToolTip(QStringLiteral("Koti ja vieras ottelut"));
    optKoti = valinta(fraKotiVieras, QStringLiteral("optKoti"), QStringLiteral("Koti"), 240, 720, 855, 255, dpi);
    optVieras = valinta(fraKotiVieras, QStringLiteral("optVieras"), QStringLiteral("Vieras"), 240, 1080, 855, 255, dpi);
    auto* fraPiilota = ikkunaosat::luoKehys(keski, QStringLiteral("fraPiilotaAla"), QString(),
                                            twips::rect(120, 5760, kVasenLeveys, 735, dpi));
    chkPiilotaAlaTaulu = new QCheckBox(QStringLiteral("Piilota alataulu"), fraPiilota);
    chkPiilotaAlaTaulu->setObjectName(QStringLiteral("chkPiilotaAlaTaulu"));
    chkPiilotaAlaTaulu->setGeometry(twips::rect(120, 240, 1200, 375, dpi));
    // The limit is the frame's inner edge, 60 twips short of its outer width.
    levennaMahtumaan(chkPiilotaAlaTaulu, kVasenLeveys - 60, dpi);
    levennaMahtumaan(optLisaTilasto, kVasenLeveys - 60, dpi);

    fraValinta =
        ikkunaosat::luoKehys(keski, QStringLiteral("fraValinta"), QStringLiteral("Vertailtavan tilaston valinta"),
                             twips::rect(1800, 0, 10095, 975, dpi));
    for (int i = 0; i < 14; ++i) {
        optTilastoValinta << valinta(fraValinta, QStringLiteral("optTilastoValinta_%1").arg(i), teksti(kTilastot[i]),
                                     kTilastoVasen[i / 2], i % 2 == 0 ? 240 : 600, 1320, 255, dpi);
        // Columns 0 to 5 may grow up to 60 twips before the next column; the last column may grow
        // to 120 twips short of the frame's width.
        levennaMahtumaan(optTilastoValinta.last(), i / 2 < 6 ? kTilastoVasen[i / 2 + 1] - 60 : 10095 - 120, dpi);
    }
    fraLisaValinta = ikkunaosat::luoKehys(keski, QStringLiteral("fraLisaValinta"),
                                          QStringLiteral("Vertailtavan lisätilaston valinta"),
                                          twips::rect(1800, 0, 10095, 975, dpi));
    for (int i = 0; i < 6; ++i)
        optLisaTilastoValinta << valinta(fraLisaValinta, QStringLiteral("optLisaTilastoValinta_%1").arg(i),
                                         teksti(kLisaTilastot[i]), kLisaVasen[i], 240,
                                         // An option ends where the next one starts, so no two lie on each other.
                                         i + 1 < 6 ? std::min(1300, kLisaVasen[i + 1] - kLisaVasen[i]) : 1300, 495,
                                         dpi);
    // These options are 495 twips high, room for two lines, so long captions wrap instead of being
    // cut off.
    for (auto* o : optLisaTilastoValinta)
        rivitaMahtumaan(o);
    optYlaTaulu->setChecked(true);
    optTilasto->setChecked(true);
    optKotiVieras->setChecked(true);
    optTilastoValinta[0]->setChecked(true);
    optLisaTilastoValinta[0]->setChecked(true);

    // Two charts of the same width stacked on the right: the upper one at 1200 twips and the lower
    // one at 4920.
    msc1 = new KaavioNakyma(keski);
    msc1->setObjectName(QStringLiteral("msc1"));
    msc1->setGeometry(twips::rect(1800, 1200, 10095, 3375, dpi));
    msc2 = new KaavioNakyma(keski);
    msc2->setObjectName(QStringLiteral("msc2"));
    msc2->setGeometry(twips::rect(1800, 4920, 10095, 3375, dpi));

    ikkunaosat::lisaaTilarivi(mw, 315);

    // The reset sets the chart choice too; that is no choice of the user's.
    valittaessa(optYlaTaulu, [this] {
        // During a reset or PaivitaValinnat the flag is set, so switching charts programmatically
        // does not start a redraw of its own.
        if (!mbPaivitetaan)
            PaivitaValinnat();
    });
    valittaessa(optAlaTaulu, [this] {
        if (!mbPaivitetaan)
            PaivitaValinnat();
    });
    // Each option writes only its own field, into the record of whichever chart is selected at
    // that moment.
    valittaessa(optTilasto, [this] { valintaMuuttui([](TauluValinta& r) { r.Tyyppi = 0; }); });
    valittaessa(optLisaTilasto, [this] { valintaMuuttui([](TauluValinta& r) { r.Tyyppi = 1; }); });
    valittaessa(optKotiVieras, [this] { valintaMuuttui([](TauluValinta& r) { r.KotiVieras = 0; }); });
    valittaessa(optKoti, [this] { valintaMuuttui([](TauluValinta& r) { r.KotiVieras = 1; }); });
    valittaessa(optVieras, [this] { valintaMuuttui([](TauluValinta& r) { r.KotiVieras = 2; }); });
    // i is captured by value, so each handler keeps its own statistic index.
    for (int i = 0; i < 14; ++i)
        valittaessa(optTilastoValinta[i],
                    [this, i] { valintaMuuttui([i](TauluValinta& r) { r.Tilasto = qint16(i); }); });
    for (int i = 0; i < 6; ++i)
        valittaessa(optLisaTilastoValinta[i],
                    [this, i] { valintaMuuttui([i](TauluValinta& r) { r.LisaTilasto = qint16(i); }); });
    // The check box likewise follows its state, not the click.
    connect(chkPiilotaAlaTaulu, &QCheckBox::toggled, this, [this] { chkPiilotaAlaTaulu_Click(); });

    mw->resize(twips::toPx(12030, dpi), twips::toPx(8895, dpi));
    new ui::KokoVahti(mw, [this] { asettele(); });
    return mw;
}

// A false result from suojattu means a failure has already been shown, so the ready status is
// skipped.
void frmTilastoVertailu::onLoad()
{
    if (!suojattu([this] {
            AlustaValinnat();
            LueJoukkueSarakkeet();
        }))
        return;
    asetaTila(QStringLiteral("Valmis."));
}

// Unlike onLoad, activation also draws; auki stays false when PaivitaGrafiikka closed the window,
// and then no status is set.
void frmTilastoVertailu::onActivate()
{
    bool auki = false;
    if (!suojattu([this, &auki] {
            AlustaValinnat();
            LueJoukkueSarakkeet();
            auki = PaivitaGrafiikka();
        }) ||
        !auki)
        return;
    asetaTila(QStringLiteral("Valmis."));
}

// With m_ikkuna null, asettele and the restore step in suojattu do nothing once the window is
// gone.
void frmTilastoVertailu::onUnload()
{
    m_ikkuna = nullptr;
    optTilastoValinta.clear();
    optLisaTilastoValinta.clear();
    miJoukkueIdt.clear();
}

// Returns the result of rajalla, which onLoad and onActivate take as the sign to stop.
bool frmTilastoVertailu::suojattu(const std::function<void()>& f)
{
    // Back to rest: the normal pointer and an idle status, then the database's own description.
    return m_app.rajalla(
        m_ikkuna,
        [&] {
            const ui::OnThrow lepoon([this] {
                if (m_ikkuna) {
                    m_ikkuna->unsetCursor();
                    asetaTila(QStringLiteral("Valmis."));
                }
            });
            f();
        },
        ui::FailureBox::Refused);
}

// Moves the window up, puts the choice frame and the upper chart back at their start positions,
// and clears both records and fill flags, so the next plain draw fills the lower chart again.
void frmTilastoVertailu::AlustaValinnat()
{
    liigat::sijoitaYlas(m_ikkuna);
    fraValinta->move(liigat::px(m_ikkuna, 1800), 0);
    msc1->move(liigat::px(m_ikkuna, 1800), liigat::px(m_ikkuna, 1200));
    // The reset's own settings are no choices: their handlers do nothing meanwhile.
    mbPaivitetaan = true;
    optYlaTaulu->setChecked(true);
    optTilasto->setChecked(true);
    optKotiVieras->setChecked(true);
    optTilastoValinta[0]->setChecked(true);
    mbPaivitetaan = false;
    mtYlaTaulu = TauluValinta{};
    mtAlaTaulu = TauluValinta{};
    fraValinta->setVisible(true);
    fraLisaValinta->setVisible(false);
    mbAlaTauluTaytetty = false;
    mbAlaTauluLisaTaytetty = false;
}

// Columns are 1-based and miJoukkueIdt is 0-based: with three teams, columns 1 to 3 hold the ids
// at 0 to 2. Both charts get the same columns in the same order. An empty league gives no columns,
// yet the charts are still set up and drawn.
void frmTilastoVertailu::LueJoukkueSarakkeet()
{
    const auto joukkueet = tilastot::liiganJoukkueet(m_app.bas.yhteys(), piLiiga_Id);
    const int n = int(joukkueet.size());
    miJoukkueIdt = QVector<qint16>(n, 0);
    for (KaavioNakyma* m : {msc1, msc2})
        m->grid().setColumnCount(n);
    for (int k = 1; k <= n; ++k) {
        for (KaavioNakyma* m : {msc1, msc2}) {
            m->grid().setColumn(k);
            m->grid().setColumnLabel(joukkueet[k - 1].nimi.trimmed());
        }
        miJoukkueIdt[k - 1] = joukkueet[k - 1].id;
    }
    for (KaavioNakyma* m : {msc1, msc2}) {
        m->grid().setShowLegend(true);
        m->grid().setChartType(ChartGrid::Bar2d);
        m->grid().setRowCount(1);
        m->piirra();
    }
}

// Returns a reference, so valintaMuuttui changes the record in place.
frmTilastoVertailu::TauluValinta& frmTilastoVertailu::valittu()
{
    return optYlaTaulu->isChecked() ? mtYlaTaulu : mtAlaTaulu;
}

int frmTilastoVertailu::puoli() const
{
    return optKotiVieras->isChecked() ? tilastot::Kaikki : optKoti->isChecked() ? tilastot::Koti : tilastot::Vieras;
}

// Ignored while the buttons are being set from code; otherwise the change goes into the selected
// record, and then the buttons and chart follow it.
void frmTilastoVertailu::valintaMuuttui(const std::function<void(TauluValinta&)>& muutos)
{
    if (mbPaivitetaan)
        return;
    muutos(valittu());
    PaivitaValinnat();
}

// Setting buttons from code fires their handlers, which would write the same values back and
// recurse; the flag stops that. qBound keeps a stored index in range, so, for example, Tilasto 20
// selects option 13.
void frmTilastoVertailu::PaivitaValinnat()
{
    mbPaivitetaan = true;
    const TauluValinta& r = valittu();
    (r.Tyyppi != 0 ? optLisaTilasto : optTilasto)->setChecked(true);
    (r.KotiVieras == 0 ? optKotiVieras : r.KotiVieras == 1 ? optKoti : optVieras)->setChecked(true);
    optTilastoValinta[qBound(0, int(r.Tilasto), 13)]->setChecked(true);
    optLisaTilastoValinta[qBound(0, int(r.LisaTilasto), 5)]->setChecked(true);
    mbPaivitetaan = false;
    // Only one choice frame shows at a time: the plain one or the period one, by type.
    fraValinta->setVisible(optTilasto->isChecked());
    fraLisaValinta->setVisible(!optTilasto->isChecked());
    suojattu([this] { PaivitaGrafiikka(); });
}

// Draws the selected chart from its record. The side comes from the buttons, which PaivitaValinnat
// has just set from the record. Returns false only when a missing value closed the window.
bool frmTilastoVertailu::PaivitaGrafiikka()
{
    const bool yla = optYlaTaulu->isChecked();
    KaavioNakyma* valittuKaavio = yla ? msc1 : msc2;
    ChartGrid& k = valittuKaavio->grid();
    const TauluValinta r = valittu();
    const int p = puoli();
    const QString liite = p == tilastot::Kaikki ? QString()
        : p == tilastot::Koti                   ? QStringLiteral(" (koti)")
                                                : QStringLiteral(" (vieras)");
    // Both charts were given the same column count, so msc1's count serves for either.
    const int n = msc1->grid().columnCount();
    db::Connection& c = m_app.bas.yhteys();

    if (optTilasto->isChecked()) {
        const QString otsikko = teksti(kTilastot[qBound(0, int(r.Tilasto), 13)]) + liite;
        k.setTitle(otsikko);
        k.setRowLabel(otsikko);
        for (int j = 1; j <= n; ++j) {
            const auto arvo = ComparisonValues::tilastoArvo(c, piLiiga_Id, miJoukkueIdt[j - 1], r.Tilasto, p);
            // No value for a team ends the comparison: the user is told, the window closes, and
            // onActivate skips its status.
            if (!arvo) {
                m_app.viestit().tell(
                    platform::Icon::Information, QString(),
                    QStringLiteral("Grafiikan päivityksessä tapahtui virhe (yksi joukkueista on poistettu/ei "
                                   "pelattuja otteluita)."),
                    m_ikkuna);
                close();
                return false;
            }
            // Both grids move to column j, so setData on k writes to that column whichever chart k
            // is.
            msc1->grid().setColumn(j);
            msc2->grid().setColumn(j);
            k.setData(*arvo);
            // Only on the first plain draw after a reset: the lower chart is also filled from its
            // own record, with the current side but no side suffix in its title.
            if (!mbAlaTauluTaytetty) {
                const QString alaOtsikko = teksti(kTilastot[qBound(0, int(mtAlaTaulu.Tilasto), 13)]);
                msc2->grid().setTitle(alaOtsikko);
                msc2->grid().setRowLabel(alaOtsikko);
                msc2->grid().setData(
                    *ComparisonValues::tilastoArvo(c, piLiiga_Id, miJoukkueIdt[j - 1], mtAlaTaulu.Tilasto, p));
            }
        }
        if (!mbAlaTauluTaytetty)
            msc2->piirra();
        mbAlaTauluTaytetty = true;
        valittuKaavio->piirra();
        return true;
    }

    // Period values take longer, so the status and a wait pointer show until the end; on a
    // failure, the restore step in suojattu puts both back.
    asetaTila(QStringLiteral("Ladataan lisätilastoja, odota. . ."));
    m_ikkuna->setCursor(Qt::WaitCursor);
    const QString otsikko = teksti(kLisaTilastot[qBound(0, int(r.LisaTilasto), 5)]) + liite;
    k.setTitle(otsikko);
    k.setRowLabel(otsikko);
    // The lower chart keeps its drawing: only the chosen chart is computed.
    for (int j = 1; j <= n; ++j) {
        msc1->grid().setColumn(j);
        msc2->grid().setColumn(j);
        ComparisonValues::AsetaEraArvo(k, c, piLiiga_Id, miJoukkueIdt[j - 1], r.LisaTilasto, p);
    }
    mbAlaTauluLisaTaytetty = true;
    valittuKaavio->piirra();
    m_ikkuna->unsetCursor();
    asetaTila(QStringLiteral("Valmis."));
    return true;
}

// Hiding the lower chart first selects the upper one, so later choices all go to msc1; if the
// window is not loaded, it stops there. The chart choice is then locked until the box is cleared.
void frmTilastoVertailu::chkPiilotaAlaTaulu_Click()
{
    if (chkPiilotaAlaTaulu->isChecked()) {
        tilastot::valitse(optYlaTaulu, [this] { PaivitaValinnat(); });
        if (!isLoaded())
            return;
        optYlaTaulu->setEnabled(false);
        optAlaTaulu->setEnabled(false);
        msc2->setVisible(false);
    } else {
        optYlaTaulu->setEnabled(true);
        optAlaTaulu->setEnabled(true);
        msc2->setVisible(true);
    }
    // Lays out again, since the layout depends on whether the lower chart is hidden.
    asettele();
}

// Skipped when there is no window or it is minimized. Sizes are measured in twips, status bar
// included, and tilastot::vertailunMitat returns optional measures; only those given are applied.
// A width applies to both choice frames and both charts.
void frmTilastoVertailu::asettele()
{
    if (!m_ikkuna || (m_ikkuna->windowState() & Qt::WindowMinimized))
        return;
    QWidget* keski = m_ikkuna->centralWidget();
    const int W = liigat::tw(m_ikkuna, keski->width());
    const int H = liigat::tw(m_ikkuna, keski->height() + m_ikkuna->statusBar()->height());
    auto px = [this](int t) { return liigat::px(m_ikkuna, t); };
    const auto m = tilastot::vertailunMitat(W, H, chkPiilotaAlaTaulu->isChecked(), liigat::tw(m_ikkuna, msc1->y()));
    if (m.leveys)
        for (QWidget* w : {static_cast<QWidget*>(fraValinta), static_cast<QWidget*>(fraLisaValinta),
                           static_cast<QWidget*>(msc1), static_cast<QWidget*>(msc2)})
            w->resize(px(*m.leveys), w->height());
    if (m.ylaKorkeus)
        msc1->resize(msc1->width(), px(*m.ylaKorkeus));
    if (m.alaYla)
        msc2->setGeometry(msc2->x(), px(*m.alaYla), msc2->width(), px(*m.alaKorkeus));
}
