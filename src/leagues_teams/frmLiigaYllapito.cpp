/*
 * Maintains one league at a time in a main window with a File menu, a six-button toolbar, a name
 * field, an in-use check box and a button that copies teams. The shared state is m_liigaId, m_uusi
 * (new mode), mbMuutoksia (unsaved edits), mbTaytetaan (raised while code fills the controls, so
 * their change handlers stay quiet) and m_lataaLiiga (the league is read at the next activation).
 * An opener sets the league or new mode through asetaPiLiiga_Id or asetaPbUusi. onLoad then runs
 * AlustaIkkuna for the title and button states, and onActivate runs NaytaLiiga to read the row and
 * its neighbours. Edits mark the window changed; TallennaLiiga inserts or updates the row, and
 * SiirryLiigaan and PoistaLiiga move to the neighbours that liigat::haeNaapurit reports. Database
 * work runs through m_app.rajalla.
 */
#include "frmLiigaYllapito.h"

#include "LiigaAsettelu.h"
#include "LiigaIkkunaApu.h"
#include "LiigaKanta.h"
#include "frmKopioiJoukkue.h"

#include "core/SiirryValikko.h"
#include "core/Sovellus.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/Vaistyvat.h"
#include "platform/db/KeyHook.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Ohjaimet.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {
// The client area and bar heights are in twips; createWidget sizes the window from them, and
// asettele passes the status bar height to the layout.
constexpr int kAsiakasLeveys = 9000, kAsiakasKorkeus = 4215;
constexpr int kTbrKorkeus = 840, kStbKorkeus = 345;

QFont tnr(double pt, bool alleviivattu = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pt);
    f.setUnderline(alleviivattu);
    return f;
}
} // namespace

frmLiigaYllapito::frmLiigaYllapito(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmLiigaYllapito")),
      m_app(app)
{
}

QMainWindow* frmLiigaYllapito::ikkuna() const
{
    return static_cast<QMainWindow*>(widget());
}

QWidget* frmLiigaYllapito::createWidget()
{
    QMainWindow* mw = ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmLiigaYllapito", QStringLiteral("[Uusi]"));

    QMenu* tiedosto = ikkunaosat::lisaaValikko(mw->menuBar(), "mnuTiedosto", "&Tiedosto");
    mnuTiedostoUusi =
        ikkunaosat::lisaaValinta(tiedosto, "mnuTiedostoUusi", "&Uusi", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuTiedostoTallenna =
        ikkunaosat::lisaaValinta(tiedosto, "mnuTiedostoTallenna", "&Tallenna", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuTiedostoPoista = ikkunaosat::lisaaValinta(tiedosto, "mnuTiedostoPoista", "&Poista");
    QAction* sulje = ikkunaosat::lisaaValinta(tiedosto, "mnuTiedostoSulje", "&Sulje");
    connect(mnuTiedostoUusi, &QAction::triggered, this, [this] { UusiLiiga(); });
    connect(mnuTiedostoTallenna, &QAction::triggered, this, [this] { TallennaLiiga(); });
    connect(mnuTiedostoPoista, &QAction::triggered, this, [this] { PoistaLiiga(); });
    connect(sulje, &QAction::triggered, this, [this] { close(); });
    lisaaSiirryValikko(mw->menuBar(), this, m_app);

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);

    QToolBar* tbr =
        ikkunaosat::luoTyokalurivi(keski, QRect(0, 0, liigat::px(mw, kAsiakasLeveys), liigat::px(mw, kTbrKorkeus)));
    // The order here fixes the indices used throughout: 0 Sulje, 1 Uusi, 2 Tallenna, 3 Edellinen,
    // 4 Seuraava, 5 Poista.
    m_tbr = ikkunaosat::lisaaNapit(tbr,
                                   {
                                       {"Sulje", "Sulkee ikkunan"},
                                       {"Uusi", "Luo uuden liigan"},
                                       {"Tallenna", "Tallentaa muutokset"},
                                       {"Edellinen", "Siirtyy edelliseen liigaan"},
                                       {"Seuraava", "Siirtyy seuraavaan liigaan"},
                                       {"           Poista         ", "Poistaa liigan"},
                                   });
    liigat::keepDesignedWidths(tbr);
    connect(m_tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(m_tbr[1], &QAction::triggered, this, [this] { UusiLiiga(); });
    connect(m_tbr[2], &QAction::triggered, this, [this] { TallennaLiiga(); });
    // Direction 0 is the previous league and 1 the next, as SiirryLiigaan reads them.
    connect(m_tbr[3], &QAction::triggered, this, [this] { SiirryLiigaan(0); });
    connect(m_tbr[4], &QAction::triggered, this, [this] { SiirryLiigaan(1); });
    connect(m_tbr[5], &QAction::triggered, this, [this] { PoistaLiiga(); });

    fraLiiga = ikkunaosat::luoKehys(keski, QStringLiteral("fraLiiga"), QStringLiteral("Liigat"),
                                    twips::rect(128, 960, 8760, 2775, mw->logicalDpiY()));

    lblOtsikko = new QLabel(QStringLiteral("Liigat"), fraLiiga);
    lblOtsikko->setObjectName(QStringLiteral("lblOtsikko"));
    lblOtsikko->setFont(tnr(20.25, true));
    lblOtsikko->adjustSize();
    lblOtsikko->move(liigat::px(mw, 4290), liigat::px(mw, 360));

    auto* lblNimi = new QLabel(QStringLiteral("Liigan nimi:"), fraLiiga);
    lblNimi->setObjectName(QStringLiteral("lblLiganNimi"));
    lblNimi->setFont(tnr(12));
    lblNimi->adjustSize();
    lblNimi->move(liigat::px(mw, 600), liigat::px(mw, 1320));

    txtLiiga = new QLineEdit(fraLiiga);
    txtLiiga->setObjectName(QStringLiteral("txtLiiga"));
    txtLiiga->setFont(tnr(9.75));
    txtLiiga->setGeometry(twips::rect(1920, 1320, 4815, 285, mw->logicalDpiY()));
    connect(txtLiiga, &QLineEdit::textChanged, this, [this] { txtLiiga_Change(); });

    auto* lblKaytossa = new QLabel(QStringLiteral("Käytössä:"), fraLiiga);
    lblKaytossa->setObjectName(QStringLiteral("lblKaytossa"));
    lblKaytossa->setFont(tnr(12));
    lblKaytossa->adjustSize();
    lblKaytossa->move(liigat::px(mw, 600), liigat::px(mw, 1920));

    chkKaytossa = new QCheckBox(fraLiiga);
    chkKaytossa->setObjectName(QStringLiteral("chkKaytossa"));
    chkKaytossa->setGeometry(twips::rect(1920, 1920, 255, 255, mw->logicalDpiY()));
    connect(chkKaytossa, &QCheckBox::toggled, this, [this](bool v) { chkKaytossa_Click(v); });
    ikkunaosat::nimeaa(lblNimi, txtLiiga);
    ikkunaosat::nimeaa(lblKaytossa, chkKaytossa);

    cmdKopioi = new liigat::WrappingButton(QStringLiteral("Kopioi joukkueet toiselta liigalta"), fraLiiga);
    cmdKopioi->setObjectName(QStringLiteral("cmdKopioi"));
    cmdKopioi->setGeometry(twips::rect(3840, 1920, 1575, 495, mw->logicalDpiY()));
    // The button is shown only after a new league has been saved for the first time and other
    // leagues exist (see TallennaLiiga); AlustaIkkuna hides it again.
    cmdKopioi->hide();
    connect(cmdKopioi, &QPushButton::clicked, this, [this] { cmdKopioi_Click(); });

    ikkunaosat::lisaaTilarivi(mw, kStbKorkeus);

    // The twips height is the client area only, so the menu bar's height is added here; asettele
    // subtracts it back.
    mw->resize(liigat::px(mw, kAsiakasLeveys), liigat::px(mw, kAsiakasKorkeus) + mw->menuBar()->sizeHint().height());
    new ui::KokoVahti(mw, [this] { asettele(); });
    return mw;
}

void frmLiigaYllapito::onLoad()
{
    AlustaIkkuna();
    // A window that opens on an existing league reads it at its first activation; a new one has
    // nothing to read.
    m_lataaLiiga = !m_uusi;
    asetaTila(QStringLiteral("Valmis."));
}

void frmLiigaYllapito::onActivate()
{
    // Only a load, a move or an opener's choice shows the stored league; coming back to the
    // window keeps what the user has typed.
    if (!m_uusi && m_lataaLiiga) {
        m_lataaLiiga = false;
        NaytaLiiga();
    }
}

// On an unloaded window only the id and flags are stored, and onLoad with onActivate later show
// the league. A window leaving new mode is set up again for an existing league. The active window
// shows the league at once, because no activation will follow; any other window leaves it to
// m_lataaLiiga.
void frmLiigaYllapito::asetaPiLiiga_Id(qint16 id)
{
    const bool oliUusi = m_uusi;
    m_uusi = false;
    m_liigaId = id;
    m_lataaLiiga = true;
    if (!isLoaded())
        return;
    if (oliUusi)
        AlustaIkkuna();
    if (rekisteri().aktiivinen() == this) {
        m_lataaLiiga = false;
        NaytaLiiga();
    }
}

void frmLiigaYllapito::asetaPbUusi(bool uusi)
{
    if (!uusi || !isLoaded()) {
        m_uusi = uusi;
        return;
    }
    // UusiLiiga clears the fields and enters new mode; a window already in new mode keeps what has
    // been typed.
    if (!m_uusi)
        UusiLiiga();
}

void frmLiigaYllapito::asetaTeksti(const QString& teksti)
{
    // Restoring the earlier value, not false, keeps the guard raised when this runs inside a
    // larger fill.
    const bool ennen = mbTaytetaan;
    mbTaytetaan = true;
    txtLiiga->setText(teksti);
    mbTaytetaan = ennen;
}

void frmLiigaYllapito::AlustaIkkuna()
{
    if (!isLoaded())
        return;
    // A maximized or minimized window keeps its state instead of being moved.
    if (!(ikkuna()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        liigat::sijoitaYlas(ikkuna());
    mnuTiedostoTallenna->setEnabled(false);
    m_tbr[2]->setEnabled(false);
    mbMuutoksia = false;
    cmdKopioi->hide();
    const bool uusi = m_uusi;
    // In new mode Uusi, Poista, Seuraava and Edellinen are disabled; Tallenna is handled above,
    // and Sulje always stays available.
    for (int i : {1, 5, 4, 3})
        m_tbr[i]->setEnabled(!uusi);
    mnuTiedostoPoista->setEnabled(!uusi);
    mnuTiedostoUusi->setEnabled(!uusi);
    if (uusi) {
        ikkuna()->setWindowTitle(QStringLiteral("[Uusi]"));
        msLiiganNimi = QStringLiteral("none");
        m_liigaId = 0;
        const bool ennen = mbTaytetaan;
        mbTaytetaan = true;
        // Set under the guard so the default check does not mark the new league as changed.
        chkKaytossa->setChecked(true);
        mbTaytetaan = ennen;
    } else {
        // If the name cannot be read, the title shows "Tietojen muutos ()".
        if (!m_app.rajalla(
                ikkuna(), [this] { msLiiganNimi = m_app.bas.HaeLiiganNimi(m_liigaId); }, ui::FailureBox::Refused))
            msLiiganNimi.clear();
        ikkuna()->setWindowTitle(
            ui::windowTitleOf(QStringLiteral("Tietojen muutos (") + msLiiganNimi + QStringLiteral(")")));
    }
}

void frmLiigaYllapito::NaytaLiiga()
{
    if (!isLoaded())
        return;
    // Raised for the whole fill, so setText and setChecked do not reach txtLiiga_Change or
    // chkKaytossa_Click; AsetaMuutettu(false) then sets the title from the read name.
    mbTaytetaan = true;
    m_app.rajalla(
        ikkuna(),
        [this] {
            liigat::LiigaRivi r;
            // A league that an opener chose but that is gone meanwhile shows as empty.
            const bool loytyi = liigat::haeLiiga(m_app.bas.yhteys(), m_liigaId, r);
            txtLiiga->setText(loytyi ? r.nimi.trimmed() : QString());
            // Taken from the field after the trim, so the title shows the trimmed name.
            msLiiganNimi = txtLiiga->text();
            chkKaytossa->setChecked(loytyi && r.kaytossa);
            PaivitaNaapurit();
        },
        ui::FailureBox::Refused);
    mbTaytetaan = false;
    AsetaMuutettu(false);
    asetaTila(QStringLiteral("Valmis."));
}

void frmLiigaYllapito::PaivitaNaapurit()
{
    const liigat::ViereisetLiigat n = liigat::haeNaapurit(m_app.bas.yhteys(), m_liigaId);
    // If the lookup finds nothing, the buttons keep their earlier captions and states.
    if (!n.loytyi)
        return;
    // A missing neighbour leaves the button blank and disabled; a present one gets its name in the
    // tooltip, e.g. "Avaa seuraava liiga (Kakkonen)".
    auto aseta = [](QAction* a, bool on, const QString& nimi, const QString& vihje) {
        const QString otsikko = on ? ui::captionOf(liigat::naapurinOtsikko(nimi)) : QString();
        a->setText(otsikko);
        a->setIconText(otsikko);
        a->setToolTip(on ? vihje + nimi + QStringLiteral(")") : QString());
        a->setEnabled(on);
    };
    aseta(m_tbr[4], n.onSeuraava, n.seuraava.nimi, QStringLiteral("Avaa seuraava liiga ("));
    msSeuraava = n.onSeuraava ? n.seuraava.nimi : msSeuraava;
    // A missing neighbour sets its id to 0 but keeps the old name; PoistaLiiga checks the id, so
    // the stale name is not used.
    m_seuraavaId = n.onSeuraava ? n.seuraava.id : qint16(0);
    aseta(m_tbr[3], n.onEdellinen, n.edellinen.nimi, QStringLiteral("Avaa edellinen liiga ("));
    msEdellinen = n.onEdellinen ? n.edellinen.nimi : msEdellinen;
    m_edellinenId = n.onEdellinen ? n.edellinen.id : qint16(0);
    if (QWidget* w = ikkuna())
        ui::levennaTyokaluriville(w, w->findChild<QToolBar*>(QStringLiteral("tbr")));
}

void frmLiigaYllapito::AsetaMuutettu(bool bMuutettu)
{
    if (!isLoaded())
        return;
    mnuTiedostoTallenna->setEnabled(bMuutettu);
    m_tbr[2]->setEnabled(bMuutettu);
    // A change puts '*' in front of the title, e.g. "*Tietojen muutos (Ykkönen)"; an unchanged
    // window in new mode keeps the title AlustaIkkuna gave it.
    if (bMuutettu)
        ikkuna()->setWindowTitle(
            m_uusi ? QStringLiteral("*[Uusi]")
                   : ui::windowTitleOf(QStringLiteral("*Tietojen muutos (") + msLiiganNimi + QStringLiteral(")")));
    else if (!m_uusi)
        ikkuna()->setWindowTitle(
            ui::windowTitleOf(QStringLiteral("Tietojen muutos (") + msLiiganNimi + QStringLiteral(")")));
    mbMuutoksia = bMuutettu;
}

bool frmLiigaYllapito::LiigaOnJoOlemassa()
{
    // An existing league passes its own id so keeping its own name is not taken as a duplicate;
    // new mode passes 0. The name is msLiiganNimi as typed, before any trim.
    return liigat::liigaOnJoOlemassa(m_app.bas.yhteys(), msLiiganNimi, m_uusi ? qint16(0) : m_liigaId);
}

bool frmLiigaYllapito::TallennaLiiga()
{
    if (!isLoaded())
        return false;
    auto& viestit = m_app.viestit();
    auto& bas = m_app.bas;
    bool tallennettu = false;
    m_app.rajalla(
        ikkuna(),
        [&] {
            // The checks run in order (duplicate name, empty name, row still present), and each
            // one returns before anything is written, leaving the edits and the changed state in
            // place.
            if (LiigaOnJoOlemassa()) {
                viestit.tell(Icon::None, QString(),
                             QStringLiteral("Samanniminen liiga on jo olemassa. Muuta nimeä ja yritä uudelleen."),
                             ikkuna());
                return;
            }
            const QString nimi = txtLiiga->text().trimmed();
            if (nimi.isEmpty()) {
                viestit.tell(Icon::Information, QString(),
                             QStringLiteral("Liigan nimi puuttuu.\r\n\r\nAnna Liigalle nimi."), ikkuna());
                txtLiiga->setFocus();
                return;
            }
            liigat::LiigaRivi vanha;
            if (!m_uusi && !liigat::haeLiiga(bas.yhteys(), m_liigaId, vanha)) {
                viestit.tell(Icon::Critical, QStringLiteral("Virhe!"),
                             QStringLiteral("Ohjelmistovirhe, joukkuetta ei löytynyt tunnuksensa perusteella."),
                             ikkuna());
                return;
            }
            // Looked up by name before the write, while the stored name still matches
            // gsOletusliiga. Example: the default "A" renamed to "B" and left in use makes the
            // default "B"; saved out of use, the default is cleared.
            const qint16 oletusliiga = bas.gsOletusliiga.isEmpty() ? qint16(0) : bas.HaeLiigaId(bas.gsOletusliiga);
            const bool kaytossa = chkKaytossa->isChecked();
            qint16 id = m_liigaId;
            if (m_uusi)
                id = liigat::lisaaLiiga(bas.yhteys(), nimi, kaytossa);
            else
                liigat::paivitaLiiga(bas.yhteys(), id, nimi, kaytossa);

            msLiiganNimi = nimi;
            m_liigaId = id;
            // Written back under the guard so the trimmed text does not mark the window changed
            // again.
            if (txtLiiga->text() != nimi)
                asetaTeksti(nimi);
            // The default league follows a new name, and is given up only when the league is
            // really stored out of use.
            if (oletusliiga != 0 && id == oletusliiga)
                bas.gsOletusliiga = kaytossa ? msLiiganNimi : QString();
            // After the first save of a new league the window leaves new mode: the buttons and
            // title are reset, the neighbours are read, and the copy button appears if there are
            // leagues to copy from.
            if (m_uusi) {
                m_uusi = false;
                AlustaIkkuna();
                PaivitaNaapurit();
                if (liigat::onLahdeliigoja(bas.yhteys(), m_liigaId))
                    cmdKopioi->show();
            }
            tallennettu = true;
        },
        ui::FailureBox::Refused);
    // tallennettu is set only when the body reached its end, so a message or a database failure
    // returns false with the window still marked changed.
    if (!tallennettu)
        return false;
    AsetaMuutettu(false);
    return true;
}

void frmLiigaYllapito::UusiLiiga()
{
    if (!isLoaded()) {
        m_uusi = true;
        return;
    }
    // AlustaIkkuna clears mbMuutoksia, so edits to the league shown before are dropped without a
    // question.
    mbTaytetaan = true;
    m_uusi = true;
    txtLiiga->clear();
    chkKaytossa->setChecked(true);
    AlustaIkkuna();
    mbTaytetaan = false;
}

void frmLiigaYllapito::SiirryLiigaan(int iLiigaSuunta)
{
    if (!isLoaded() || m_uusi)
        return;
    // Answering Yes with a failed save cancels the move; No drops the edits.
    if (mbMuutoksia) {
        const Answer a = m_app.viestit().show(
            Icon::Warning, QStringLiteral("Huom!"),
            QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!\r\nHaluatko tallettaa muutokset"), Buttons::YesNo,
            std::nullopt, ikkuna());
        if (a == Answer::Yes) {
            if (!TallennaLiiga())
                return;
        } else {
            m_app.bas.palvelut.pump->processEvents();
        }
        AsetaMuutettu(false);
    }
    // The neighbours are read again here instead of using the cached ids. A direction other than 0
    // or 1, or a missing neighbour, leaves m_liigaId as it is, and NaytaLiiga reloads the same
    // league.
    const bool siirrytty = m_app.rajalla(
        ikkuna(),
        [this, iLiigaSuunta] {
            const liigat::ViereisetLiigat n = liigat::haeNaapurit(m_app.bas.yhteys(), m_liigaId);
            if (iLiigaSuunta == 0 && n.onEdellinen) {
                msLiiganNimi = n.edellinen.nimi;
                m_liigaId = n.edellinen.id;
            } else if (iLiigaSuunta == 1 && n.onSeuraava) {
                msLiiganNimi = n.seuraava.nimi;
                m_liigaId = n.seuraava.id;
            }
        },
        ui::FailureBox::Refused);
    if (!siirrytty)
        return;
    NaytaLiiga();
}

void frmLiigaYllapito::PoistaLiiga()
{
    if (!isLoaded() || m_uusi)
        return;
    auto& viestit = m_app.viestit();
    auto& bas = m_app.bas;
    const QString kysymys = QStringLiteral("Olet poistamassa liigaa (") + msLiiganNimi +
        QStringLiteral(") järjestelmästä.") + QStringLiteral("\r\n") +
        QStringLiteral("Tällöin kaikki liigan joukkueet tilastoinen ja otteluineen ") +
        QStringLiteral("poistetaan pysyvästi.") + QStringLiteral("\r\n\r\n") +
        QStringLiteral("Jos haluat tehdä uuden samannimisen ") +
        QStringLiteral("liigan, niin vanhan liigan voi nimetä uudelleen, jolloin haluamasi nimi vapautuu.");
    // Both dialogs must be answered OK; any other answer stops the delete before anything happens.
    if (viestit.show(Icon::Warning, QStringLiteral("Liigan poisto!"), kysymys, Buttons::OkCancel, std::nullopt,
                     ikkuna()) != Answer::Ok ||
        viestit.show(Icon::Question, QStringLiteral("Varmistus!"),
                     QStringLiteral("Liiga lähtee nyt, oletko aivan varma?"), Buttons::OkCancel, std::nullopt,
                     ikkuna()) != Answer::Ok) {
        asetaTila(QStringLiteral("Liigan poisto keskeytetty."));
        return;
    }
    const QString nimi = msLiiganNimi;
    // The neighbours are taken from the toolbar state before the delete, since the deleted row
    // cannot be used to look them up afterwards.
    const bool seuraava = m_tbr[4]->isEnabled() && m_seuraavaId != 0;
    const bool edellinen = m_tbr[3]->isEnabled() && m_edellinenId != 0;
    asetaTila(QStringLiteral("Poistetaan liigaa, odota . . ."));
    bool oletus = false;
    const bool poistettu = m_app.rajalla(
        ikkuna(),
        [&] {
            // Checked before the delete, while the default league's name still resolves to an id.
            oletus = !bas.gsOletusliiga.isEmpty() && bas.HaeLiigaId(bas.gsOletusliiga) == m_liigaId;
            liigat::poistaLiiga(bas.yhteys(), m_liigaId, bas.pisteet());
        },
        ui::FailureBox::Refused);
    if (!poistettu) {
        // Nothing was deleted: the window stays on the league with its edits.
        asetaTila(QStringLiteral("Valmis."));
        return;
    }
    mbMuutoksia = false;
    // The window moves to the next league when there is one, otherwise to the previous one, and
    // the default setting is cleared only if it named the deleted league.
    if (seuraava || edellinen) {
        msLiiganNimi = seuraava ? msSeuraava : msEdellinen;
        m_liigaId = seuraava ? m_seuraavaId : m_edellinenId;
        NaytaLiiga();
        asetaTila(QStringLiteral("Liiga '") + nimi + QStringLiteral("' poistettu."));
        if (oletus)
            bas.gsOletusliiga.clear();
        return;
    }
    AsetaMuutettu(false);
    bas.gsOletusliiga.clear();
    close();
}

void frmLiigaYllapito::txtLiiga_Change()
{
    if (mbTaytetaan)
        return;
    // The name follows every keystroke, so the duplicate check and the title use the typed text.
    msLiiganNimi = txtLiiga->text();
    AsetaMuutettu(true);
}

void frmLiigaYllapito::chkKaytossa_Click(bool valittu)
{
    if (mbTaytetaan)
        return;
    auto& bas = m_app.bas;
    // The setting itself is given up by the save that stores the league out of use, so a
    // dropped change leaves the default league as it was.
    if (!valittu && !bas.gsOletusliiga.isEmpty() && db::namesEqual(msLiiganNimi.trimmed(), bas.gsOletusliiga))
        m_app.viestit().tell(
            Icon::Information, QString(),
            QStringLiteral(
                "Olet valinnut oletusliigan pois käytöstä.\r\nValitse uusi oletusliiga Asetukset (F8) -valikosta."),
            ikkuna());
    AsetaMuutettu(true);
}

void frmLiigaYllapito::cmdKopioi_Click()
{
    m_app.viestit().tell(Icon::Information, QString(),
                         QStringLiteral("Vain joukkueet kopioidaan, tilastoja ja pelattuja pelejä EI kopioida."),
                         ikkuna());
    // The dialog reads this window's league as the target before it is shown modally.
    auto& kopio = m_app.lomake<frmKopioiJoukkue>();
    kopio.piLiiga_Id = m_liigaId;
    kopio.showModal(this);
    // The window may have been unloaded while the modal dialog was open.
    if (!isLoaded())
        return;
    // Once used, the button stays hidden until another new league is saved.
    cmdKopioi->hide();
    asetaTila(QStringLiteral("Valmis."));
}

bool frmLiigaYllapito::onQueryUnload()
{
    // When the program is closing, or there are no edits, the window closes without asking.
    if (m_app.gbOhjelmaSulkeutuu || !mbMuutoksia)
        return true;
    const Answer a =
        m_app.viestit().show(Icon::Warning, QStringLiteral("Huom!"),
                             QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!\r\nHaluatko tallettaa muutokset?"),
                             Buttons::YesNoCancel, std::nullopt, ikkuna());
    // Yes closes the window only if the save succeeds; Cancel keeps it open.
    if (a == Answer::Yes)
        return TallennaLiiga();
    if (a == Answer::No) {
        m_app.bas.palvelut.pump->processEvents();
        return true;
    }
    return false;
}

void frmLiigaYllapito::onUnload()
{
    // Resets the flags so the next load starts clean; createWidget fills m_tbr again.
    m_uusi = false;
    mbMuutoksia = false;
    m_lataaLiiga = false;
    m_tbr.clear();
}

void frmLiigaYllapito::asettele()
{
    // The layout is skipped while the window is minimized or not loaded.
    if (!isLoaded() || !ikkuna() || (ikkuna()->windowState() & Qt::WindowMinimized))
        return;
    QWidget* w = ikkuna();
    const int sisaLeveys = liigat::tw(w, w->width());
    const int sisaKorkeus = liigat::tw(w, w->height() - ikkuna()->menuBar()->sizeHint().height());
    // The pixel size is turned back into twips, less the menu bar, for
    // liigat::liigaIkkunanAsettelu, which returns the toolbar width, the heading's left edge and
    // the frame size.
    const auto a =
        liigat::liigaIkkunanAsettelu(sisaLeveys, sisaKorkeus, liigat::tw(w, lblOtsikko->width()), kStbKorkeus);
    if (auto* tbr = w->findChild<QToolBar*>(QStringLiteral("tbr")))
        tbr->resize(liigat::px(w, a.tbrLeveys), tbr->height());
    lblOtsikko->move(liigat::px(w, a.otsikkoVasen), lblOtsikko->y());
    // When the layout gives no frame height, the frame keeps its current height.
    fraLiiga->resize(liigat::px(w, a.kehysLeveys),
                     a.kehysKorkeus ? liigat::px(w, *a.kehysKorkeus) : fraLiiga->height());
}
