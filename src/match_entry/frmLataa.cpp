#include "frmLataa.h"

#include "Ottelusiirto.h"
#include "platform/ui/Sijoitus.h"
#include "platform/ui/Virheraja.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/Selitteet.h"
#include "frmLisaaOttelu.h"

#include "platform/Twips.h"
#include "platform/db/DbError.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTextOption>

#include <memory>
#include <vector>

using platform::Icon;

// The rows of lstOttelut: the file's items, each with its check box. A row shows its item
// shortened, each control character given its stand-in (the text that assistive tools read
// too); every row has the one size the list sets (asetaKoko), so neither a file of millions of
// lines nor a line of megabytes is measured line by line.
class Siirtolista : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void aseta(match_entry::Siirtorivit kohteet)
    {
        beginResetModel();
        m_kohteet = std::move(kohteet);
        m_valitut.assign(std::size_t(m_kohteet.size()), true);
        m_koko = QSize();
        endResetModel();
    }
    void asetaKoko(QSize koko)
    {
        m_koko = koko;
        if (!m_kohteet.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
    }
    const match_entry::Siirtorivit& kohteet() const { return m_kohteet; }
    bool valittu(int rivi) const { return m_valitut[std::size_t(rivi)]; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_kohteet.size()); }
    QVariant data(const QModelIndex& i, int rooli) const override
    {
        if (!i.isValid() || i.row() >= rowCount())
            return {};
        switch (rooli) {
        case Qt::DisplayRole:
            return platform::withStandIns(m_kohteet.naytettava(i.row()));
        case Qt::CheckStateRole:
            return valittu(i.row()) ? Qt::Checked : Qt::Unchecked;
        case Qt::SizeHintRole:
            return m_koko.isValid() ? QVariant(m_koko) : QVariant();
        default:
            return {};
        }
    }
    bool setData(const QModelIndex& i, const QVariant& arvo, int rooli) override
    {
        if (!i.isValid() || i.row() >= rowCount() || rooli != Qt::CheckStateRole)
            return false;
        m_valitut[std::size_t(i.row())] = arvo.value<Qt::CheckState>() == Qt::Checked;
        emit dataChanged(i, i, {Qt::CheckStateRole});
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
    }

private:
    match_entry::Siirtorivit m_kohteet;
    std::vector<bool> m_valitut;
    QSize m_koko;
};

namespace {

// The width of a text in a font as the sum of its characters' advances, each measured once: the
// shaping of every line would take seconds for a large file. Kerning, which the sum leaves out,
// mostly narrows a line; a tab stands for the widest it can be.
class Leveydet {
public:
    explicit Leveydet(const QFont& font) : m_mitat(font), m_etenemat(0x10000, -1) { }
    qreal leveys(QStringView teksti)
    {
        qreal w = 0;
        for (QChar c : teksti) {
            qreal& e = m_etenemat[c.unicode()];
            // A control character shows as its stand-in.
            if (e < 0)
                e = c == QLatin1Char('\t') ? QTextOption().tabStopDistance()
                                           : m_mitat.horizontalAdvance(platform::withStandIns(QString(c)).at(0));
            w += e;
        }
        return w;
    }

private:
    QFontMetricsF m_mitat;
    std::vector<qreal> m_etenemat;
};

} // namespace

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

    lstOttelut = new QListView(d);
    lstOttelut->setObjectName(QStringLiteral("lstOttelut"));
    // No label or frame stands by the list: it holds what the dialog is for, and goes by its caption.
    ikkunaosat::annaNimi(lstOttelut, d->windowTitle());
    lstOttelut->setGeometry(twips::rect(480, 1080, 4695, 5010, dpi));
    lstOttelut->setUniformItemSizes(true);
    // The list lays out a file of millions of lines in steps, with events let run between them:
    // the dialog shows with its first rows at once and answers while the rest are laid out.
    lstOttelut->setLayoutMode(QListView::Batched);
    lstOttelut->setBatchSize(100000);
    m_lista = new Siirtolista(lstOttelut);
    lstOttelut->setModel(m_lista);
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

const match_entry::Siirtorivit* frmLataa::siirtorivit() const
{
    return m_lista ? &m_lista->kohteet() : nullptr;
}

match_entry::Naytolle frmLataa::rivienMittari()
{
    m_levein = m_ensimmainen = 0;
    m_mitattu = true;
    if (!lstOttelut)
        return {};
    auto leveydet = std::make_shared<Leveydet>(lstOttelut->font());
    return [this, leveydet, w = qreal(0), ensin = true](QStringView teksti, bool sama) mutable {
        // The lines under a long date text show the same text: it is measured once.
        if (!sama)
            w = leveydet->leveys(teksti);
        m_levein = std::max(m_levein, w);
        if (ensin)
            m_ensimmainen = w;
        ensin = false;
    };
}

void frmLataa::lisaaRivit(match_entry::Siirtorivit rivit)
{
    if (!lstOttelut || !m_lista)
        return;
    if (!m_mitattu) {
        const match_entry::Naytolle mittaa = rivienMittari();
        match_entry::Siirtorivit::Puskuri puskuri;
        for (qsizetype i = 0; i < rivit.size(); ++i) {
            const QStringView teksti = rivit.naytettava(i, puskuri);
            mittaa(teksti, puskuri.sama);
        }
    }
    m_mitattu = false;
    // The rows take the size of the widest: the first row's as the list's style measures it, wider
    // by as much as the widest shown text is wider than the first row's.
    m_lista->aseta(std::move(rivit));
    if (m_lista->rowCount() > 0) {
        QSize koko = lstOttelut->sizeHintForIndex(m_lista->index(0));
        koko.rwidth() += qCeil(m_levein - m_ensimmainen);
        m_lista->asetaKoko(koko);
    }
    lstOttelut->setCurrentIndex(QModelIndex());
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
    // The lines under one header share its date text, read once.
    match_entry::Siirtorivit::Luettava luettava;
    for (int i = 0; lstOttelut && m_lista && i < m_lista->rowCount(); ++i) {
        if (!m_lista->valittu(i))
            continue;
        // The item is made for its save as the save reads it, and its place kept for a box: the
        // list goes with the dialog, which a pass of events can close.
        const QString teksti = m_lista->kohteet().luettava(i, luettava);
        const match_entry::Siirtorivit::Kohta paikka = m_lista->kohteet().kohta(i);
        m_rivi = i;
        bool kirjoitti = false;
        bool luettu = false;
        // A lookup the database could not answer fails the line like any unreadable one; its box
        // shows the line it failed on.
        m_app.rajalla(
            widget(),
            [&] {
                const ui::OnThrow kohta([this] { naytaKohta(); });
                try {
                    luettu = TallennaSiirtorivi(teksti, paikka, kirjoitti);
                } catch (const db::DbError& e) {
                    // The box names the line as the boxes of an unreadable line do. A busy
                    // database's description is composed already: it is not composed again.
                    throw db::DbError(e.description() + QStringLiteral("\r\n") + match_entry::rivinKohta(paikka.rivi()),
                                      e.source(), e.code(),
                                      e.kind() == db::FailureKind::Busy ? db::FailureKind::Other : e.kind());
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
    if (lstOttelut && m_lista && m_rivi >= 0 && lstOttelut->currentIndex().row() != m_rivi) {
        // Moving the current row scrolls the list, and a scroll moves the shown pixels at once;
        // held back over the move, the list is painted at the next event pass.
        lstOttelut->viewport()->setUpdatesEnabled(false);
        lstOttelut->setCurrentIndex(m_lista->index(m_rivi));
        lstOttelut->viewport()->setUpdatesEnabled(true);
    }
    m_app.lomake<frmLisaaOttelu>().naytaTuonninTila();
}

bool frmLataa::TallennaSiirtorivi(const QString& sRivi, const match_entry::Siirtorivit::Kohta& kohta, bool& kirjoitti)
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
        // An incomplete line's box quotes the item as the list shows it, not as the save read it.
        m_app.viestit().tell(ikoni, {}, match_entry::siirtovirheenTeksti(r, kohta.naytettava(), kohta.rivi()),
                             widget());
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
        m_app.viestit().tell(Icon::None, {},
                             f.viimeisinVirhe() + QStringLiteral("\r\n") + match_entry::rivinKohta(kohta.rivi()),
                             widget());
        return false;
    }
    return false;
}
