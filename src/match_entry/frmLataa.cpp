#include "frmLataa.h"

#include "Ottelusiirto.h"
#include "platform/ui/Sijoitus.h"
#include "platform/ui/Selitteet.h"
#include "frmLisaaOttelu.h"

#include "platform/Twips.h"
#include "platform/db/DbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using platform::Icon;

frmLataa::frmLataa(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmLataa")), m_app(app) { }

QWidget* frmLataa::createWidget()
{
    QWidget* omistaja = m_app.lomake<frmLisaaOttelu>().widget();
    auto* d =
        new QDialog(omistaja, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setObjectName(QStringLiteral("frmLataa"));
    d->setWindowTitle(QStringLiteral("Otteluiden lataus"));
    const double dpi = d->logicalDpiY();
    d->setFixedSize(twips::toPx(5685, dpi), twips::toPx(6990, dpi));

    auto* lbl = new QLabel(QStringLiteral("Valitse liiga:"), d);
    lbl->setObjectName(QStringLiteral("lblLiigat"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    lbl->setFont(f);
    lbl->adjustSize();
    lbl->move(twips::toPx(2280, dpi), twips::toPx(240, dpi));

    cboLiigat = new QComboBox(d);
    cboLiigat->setObjectName(QStringLiteral("cboLiigat"));
    cboLiigat->setGeometry(twips::rect(1560, 600, 2535, 315, dpi));
    connect(cboLiigat.data(), &QComboBox::activated, this, [this] {
        if (!cboLiigat->currentText().isEmpty())
            cmdTallenna->setEnabled(true);
    });

    lstOttelut = new QListWidget(d);
    lstOttelut->setObjectName(QStringLiteral("lstOttelut"));
    lstOttelut->setGeometry(twips::rect(480, 1080, 4695, 5010, dpi));
    ikkunaosat::nimeaa(lbl, cboLiigat);

    cmdTallenna = new QPushButton(QStringLiteral("Tallenna"), d);
    cmdTallenna->setObjectName(QStringLiteral("cmdTallenna"));
    QFont b(QStringLiteral("MS Sans Serif"));
    b.setPointSizeF(9.75);
    b.setBold(true);
    cmdTallenna->setFont(b);
    cmdTallenna->setGeometry(twips::rect(2040, 6360, 1455, 375, dpi));
    cmdTallenna->setAutoDefault(false);
    connect(cmdTallenna.data(), &QPushButton::clicked, this, [this] { cmdTallenna_Click(); });
    return d;
}

void frmLataa::onLoad()
{
    QWidget* w = widget();
    ui::sijoitaYlos(w);
    cmdTallenna->setEnabled(false);
    m_app.lomake<frmLisaaOttelu>().pbLataaTiedostosta = true;
}

void frmLataa::onUnload()
{
    frmLisaaOttelu& f = m_app.lomake<frmLisaaOttelu>();
    f.naytaTuonninTila();
    f.pbLataaTiedostosta = false;
}

void frmLataa::lisaaRivit(const QStringList& rivit)
{
    if (!lstOttelut)
        return;
    for (const QString& r : rivit) {
        auto* item = new QListWidgetItem(r, lstOttelut);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // The list would measure the item's text again each time the current row moves past it
        // during the import; its size, measured once here, is the same.
        item->setSizeHint(lstOttelut->sizeHintForIndex(lstOttelut->model()->index(lstOttelut->row(item), 0)));
    }
    lstOttelut->setCurrentRow(-1);
    lstOttelut->clearSelection();
}

void frmLataa::cmdTallenna_Click()
{
    // Events are pumped between the lines, so a second click must not start a second import.
    if (m_tallentaa)
        return;
    m_tallentaa = true;
    m_rivi = -1;
    m_joukkueIdt.clear();
    m_joukkueNimet.clear();
    const QString liiga = cboLiigat ? cboLiigat->currentText() : QString();
    m_liiga = 0;
    int lkm = 0;
    try {
        if (!liiga.isEmpty())
            m_liiga = m_app.bas.HaeLiigaId(liiga);
    } catch (const db::DbError& e) {
        m_app.viestit().tell(Icon::None, {}, e.description(), widget());
    }
    platform::EventPump& pump = *m_app.bas.palvelut.pump;
    for (int i = 0; lstOttelut && i < lstOttelut->count(); ++i) {
        QListWidgetItem* item = lstOttelut->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        m_rivi = i;
        bool kirjoitti = false;
        bool luettu = false;
        // A lookup the database could not answer fails the line like any unreadable one; its box
        // shows the line it failed on.
        m_app.rajalla(
            widget(),
            [&] {
                try {
                    luettu = TallennaSiirtorivi(item->text(), kirjoitti);
                } catch (...) {
                    naytaKohta();
                    throw;
                }
            },
            ui::FailureBox::ImportLine);
        if (!luettu) {
            naytaKohta();
            m_app.viestit().tell(Icon::Information, {}, QStringLiteral("Otteluiden tallennus keskeytyi."), widget());
            break;
        }
        if (kirjoitti)
            ++lkm;
        // The list and the status show where the import is whenever the pump's time budget lets
        // them be painted; between those passes they are left alone.
        if (pump.due()) {
            naytaKohta();
            pump.processEvents();
        }
    }
    naytaKohta();
    m_tallentaa = false;
    m_app.viestit().tell(Icon::None, {}, QStringLiteral("Otteluita tallennettiin %1 kpl.").arg(lkm), widget());
    close();
}

void frmLataa::naytaKohta()
{
    if (lstOttelut && m_rivi >= 0 && lstOttelut->currentRow() != m_rivi) {
        // Moving the current row scrolls the list, and a scroll moves the shown pixels at once;
        // held back over the move, the list is painted at the next event pass.
        lstOttelut->viewport()->setUpdatesEnabled(false);
        lstOttelut->setCurrentRow(m_rivi);
        lstOttelut->viewport()->setUpdatesEnabled(true);
    }
    m_app.lomake<frmLisaaOttelu>().naytaTuonninTila();
}

bool frmLataa::TallennaSiirtorivi(const QString& sRivi, bool& kirjoitti)
{
    kirjoitti = false;
    basVersalo& bas = m_app.bas;
    frmLisaaOttelu& f = m_app.lomake<frmLisaaOttelu>();
    const qint16 lid = m_liiga;
    if (lid == 0)
        return false;
    // Both teams of an imported match belong to the chosen league.
    f.miKotiLiiga = lid;
    f.miVierasLiiga = lid;

    // The line's overtime and shootout marks come from its own markers alone.
    f.pbKotiJatkovoitto = f.pbVierasJatkovoitto = f.pbRankkarikisa = false;
    for (QCheckBox* rasti : {f.chkJatkoaikavoitto.data(), f.chkRangaistuslaukauskilpailu.data()})
        if (rasti)
            rasti->setChecked(false);

    const match_entry::Siirtorivi r = match_entry::lueSiirtorivi(sRivi, [&](const QString& nimi) {
        auto it = m_joukkueIdt.constFind(nimi);
        if (it == m_joukkueIdt.constEnd())
            it = m_joukkueIdt.insert(nimi, bas.HaeJoukkueId(nimi, lid));
        return *it;
    });
    f.pbKotiJatkovoitto = r.jatkoaika;
    f.pbRankkarikisa = r.rankkari;
    if (r.virhe != match_entry::Siirtorivi::Virhe::Ei) {
        naytaKohta();
        const Icon ikoni = r.virhe == match_entry::Siirtorivi::Virhe::EiLopputulosta ? Icon::Question : Icon::None;
        m_app.viestit().tell(ikoni, {}, match_entry::siirtovirheenTeksti(r, sRivi), widget());
        return false;
    }
    // The lines of one day share their date: the box is set again only when it changes.
    if (f.dtAika && f.dtAika->dateTime() != r.aika)
        f.dtAika->setDateTime(r.aika);
    f.miKotiJoukkue = r.miKotiJoukkue;
    f.miVierasJoukkue = r.miVierasJoukkue;
    // The status after each line names the teams of that line.
    const auto nimi = [&](qint16 id) {
        auto it = m_joukkueNimet.constFind(id);
        if (it == m_joukkueNimet.constEnd())
            it = m_joukkueNimet.insert(id, bas.HaeJoukkueenNimi(id, lid));
        return *it;
    };
    f.msKotiJoukkue = nimi(r.miKotiJoukkue);
    f.msVierasJoukkue = nimi(r.miVierasJoukkue);
    for (int i = 0; i < 4; ++i) {
        bas.giKotiTulos[std::size_t(i)] = r.kotiTulos[std::size_t(i)];
        bas.giVierasTulos[std::size_t(i)] = r.vierasTulos[std::size_t(i)];
    }
    bas.giKotiTulos[4] = -1;
    bas.giVierasTulos[4] = -1;

    // The practice question shows over the line it asks about.
    if (f.harjoitusottelu())
        naytaKohta();
    switch (f.cmdLisaa_Click()) {
    case frmLisaaOttelu::Lisays::Tallennettu:
        kirjoitti = true;
        return true;
    case frmLisaaOttelu::Lisays::Keskeytetty:
        return true;
    case frmLisaaOttelu::Lisays::Epaonnistui:
        naytaKohta();
        m_app.viestit().tell(Icon::None, {}, f.viimeisinVirhe(), widget());
        return false;
    }
    return false;
}
