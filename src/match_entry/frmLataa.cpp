#include "frmLataa.h"

#include "Ottelusiirto.h"
#include "platform/ui/Sijoitus.h"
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

frmLataa::frmLataa(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmLataa")), m_app(app) {}

QWidget* frmLataa::createWidget()
{
    QWidget* omistaja = m_app.lomake<frmLisaaOttelu>().widget();
    auto* d = new QDialog(omistaja, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
    m_app.lomake<frmLisaaOttelu>().pbLataaTiedostosta = false;
}

void frmLataa::lisaaRivit(const QStringList& rivit)
{
    if (!lstOttelut)
        return;
    for (const QString& r : rivit) {
        auto* item = new QListWidgetItem(r, lstOttelut);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    lstOttelut->setCurrentRow(-1);
    lstOttelut->clearSelection();
}

void frmLataa::cmdTallenna_Click()
{
    int lkm = 0;
    for (int i = 0; lstOttelut && i < lstOttelut->count(); ++i) {
        QListWidgetItem* item = lstOttelut->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        lstOttelut->setCurrentRow(i);
        bool kirjoitti = false;
        bool luettu = false;
        // A lookup the database could not answer fails the line like any unreadable one.
        m_app.rajalla(widget(), [&] { luettu = TallennaSiirtorivi(item->text(), kirjoitti); }, ui::FailureBox::ImportLine);
        if (!luettu) {
            m_app.viestit().tell(Icon::Information, {}, QStringLiteral("Otteluiden tallennus keskeytyi."), widget());
            break;
        }
        if (kirjoitti)
            ++lkm;
    }
    m_app.viestit().tell(Icon::None, {}, QStringLiteral("Otteluita tallennettiin %1 kpl.").arg(lkm), widget());
    close();
}

bool frmLataa::TallennaSiirtorivi(const QString& sRivi, bool& kirjoitti)
{
    kirjoitti = false;
    basVersalo& bas = m_app.bas;
    frmLisaaOttelu& f = m_app.lomake<frmLisaaOttelu>();
    const QString liiga = cboLiigat ? cboLiigat->currentText() : QString();
    if (liiga.isEmpty())
        return false;
    const qint16 lid = bas.HaeLiigaId(liiga);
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

    const match_entry::Siirtorivi r = match_entry::lueSiirtorivi(sRivi, [&](const QString& nimi) { return bas.HaeJoukkueId(nimi, lid); });
    f.pbKotiJatkovoitto = r.jatkoaika;
    f.pbRankkarikisa = r.rankkari;
    if (r.virhe != match_entry::Siirtorivi::Virhe::Ei) {
        const Icon ikoni = r.virhe == match_entry::Siirtorivi::Virhe::EiLopputulosta ? Icon::Question : Icon::None;
        m_app.viestit().tell(ikoni, {}, match_entry::siirtovirheenTeksti(r, sRivi), widget());
        return false;
    }
    if (f.dtAika)
        f.dtAika->setDateTime(r.aika);
    f.miKotiJoukkue = r.miKotiJoukkue;
    f.miVierasJoukkue = r.miVierasJoukkue;
    // The status after each line names the teams of that line.
    f.msKotiJoukkue = bas.HaeJoukkueenNimi(r.miKotiJoukkue, lid);
    f.msVierasJoukkue = bas.HaeJoukkueenNimi(r.miVierasJoukkue, lid);
    for (int i = 0; i < 4; ++i) {
        bas.giKotiTulos[std::size_t(i)] = r.kotiTulos[std::size_t(i)];
        bas.giVierasTulos[std::size_t(i)] = r.vierasTulos[std::size_t(i)];
    }
    bas.giKotiTulos[4] = -1;
    bas.giVierasTulos[4] = -1;

    switch (f.cmdLisaa_Click()) {
    case frmLisaaOttelu::Lisays::Tallennettu:
        kirjoitti = true;
        return true;
    case frmLisaaOttelu::Lisays::Keskeytetty:
        return true;
    case frmLisaaOttelu::Lisays::Epaonnistui:
        m_app.viestit().tell(Icon::None, {}, f.viimeisinVirhe(), widget());
        return false;
    }
    return false;
}
