/*
 * Runs a small fixed-size dialog for picking a league and hands the pick to the team statistics
 * window. Each activation refills the combo box with the leagues in use. A pick keeps the league's
 * shown name in psLiiga and its identifier in m_valittuLiiga. OK looks up that league's first team
 * and writes both identifiers into frmJoukkueTilastot before closing. Unloading clears the kept
 * pick, so each opening starts with none.
 */
#include "frmLiiganVaihto.h"
#include "platform/ui/Selitteet.h"

#include "LiigaIkkunaApu.h"
#include "LiigaKanta.h"

#include "statistics/frmJoukkueTilastot.h"
#include "core/Sovellus.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

using platform::Icon;

namespace {
// Builds a Times New Roman font at a fractional point size, with bold and underline as asked; the
// dialog uses 15.75 for its heading and 12 bold for its buttons.
QFont tnr(double pt, bool lihava, bool alleviivattu)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pt);
    f.setBold(lihava);
    f.setUnderline(alleviivattu);
    return f;
}
} // namespace

frmLiiganVaihto::frmLiiganVaihto(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmLiiganVaihto")), m_app(app)
{
}

QDialog* frmLiiganVaihto::ikkuna() const
{
    return static_cast<QDialog*>(widget());
}

QWidget* frmLiiganVaihto::createWidget()
{
    auto* d =
        new QDialog(m_app.paaikkunanWidget(),
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setObjectName(QStringLiteral("frmLiiganVaihto"));
    d->setWindowTitle(QStringLiteral("Liigan valinta"));
    const double dpi = d->logicalDpiY();
    // Sizes and positions are given in twips and converted at the dialog's vertical logical dpi,
    // so the layout keeps its proportions at any screen scaling.
    d->setFixedSize(twips::toPx(3480, dpi), twips::toPx(2460, dpi));

    auto* lblOtsikko = new QLabel(QStringLiteral("Valitse liiga"), d);
    lblOtsikko->setObjectName(QStringLiteral("lblOtsikko"));
    lblOtsikko->setFont(tnr(15.75, false, true));
    lblOtsikko->setWordWrap(true);
    // The label is sized to its own text here, so only its position needs setting.
    lblOtsikko->adjustSize();
    lblOtsikko->move(twips::toPx(893, dpi), twips::toPx(240, dpi));

    auto* lblLiiga = new QLabel(QStringLiteral("Liiga:"), d);
    lblLiiga->setObjectName(QStringLiteral("lblLiiga"));
    lblLiiga->adjustSize();
    lblLiiga->move(twips::toPx(720, dpi), twips::toPx(720, dpi));

    cboLiiga = new QComboBox(d);
    cboLiiga->setObjectName(QStringLiteral("cboLiiga"));
    cboLiiga->setGeometry(twips::rect(720, 960, 2295, 315, dpi));
    ikkunaosat::nimeaa(lblLiiga, cboLiiga);
    // activated is emitted only on a user's choice, never by setCurrentIndex, so clearing the
    // selection in LueLiigalista records no pick.
    connect(cboLiiga, &QComboBox::activated, this, [this](int i) { cboLiiga_Click(i); });

    auto* cmdPeruuta = new QPushButton(QStringLiteral("Peruuta"), d);
    cmdPeruuta->setObjectName(QStringLiteral("cmdPeruuta"));
    cmdPeruuta->setFont(tnr(12, true, false));
    cmdPeruuta->setGeometry(twips::rect(600, 1680, 975, 375, dpi));
    // With autoDefault off, a focused button does not become the dialog's default, so Enter in the
    // combo box does not press it.
    cmdPeruuta->setAutoDefault(false);
    connect(cmdPeruuta, &QPushButton::clicked, this, [this] { close(); });

    cmdOK = new QPushButton(QStringLiteral("OK"), d);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(tnr(12, true, false));
    cmdOK->setGeometry(twips::rect(2040, 1680, 975, 375, dpi));
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    return d;
}

void frmLiiganVaihto::onLoad()
{
    liigat::sijoitaYlas(ikkuna());
}

void frmLiiganVaihto::onActivate()
{
    // The list is read inside rajalla, which runs the reading with this dialog as the owner of any
    // failure box.
    m_app.rajalla(
        ikkuna(), [this] { LueLiigalista(); }, ui::FailureBox::Refused);
}

void frmLiiganVaihto::LueLiigalista()
{
    // Cleared first, so an empty or failed reading leaves no leagues from an earlier opening.
    cboLiiga->clear();
    const auto liigat = liigat::kaytossaOlevatLiigat(m_app.bas.yhteys());
    // With no leagues in use the user is told to create one, and the combo box stays empty.
    if (liigat.isEmpty()) {
        m_app.viestit().tell(Icon::Information, QString(),
                             QStringLiteral("Yhtään liigaa ei löytynyt!\r\nLuo uusi liiga."), ikkuna());
        return;
    }
    // Each entry keeps its league's identifier: the list shows names trimmed, and an old name
    // stored with blanks around it would not be found again by the shown text.
    for (const auto& l : liigat)
        cboLiiga->addItem(l.nimi.trimmed(), QVariant::fromValue(l.id));
    // No row is selected, so the user must make an explicit pick before OK has anything to use.
    cboLiiga->setCurrentIndex(-1);
}

void frmLiiganVaihto::cboLiiga_Click(int indeksi)
{
    // A negative index means no item and records nothing.
    if (indeksi < 0)
        return;
    psLiiga = cboLiiga->itemText(indeksi);
    // The item data holds the league identifier stored by LueLiigalista, narrowed back to qint16.
    m_valittuLiiga = qint16(cboLiiga->itemData(indeksi).toInt());
    cmdOK->setFocus();
}

void frmLiiganVaihto::cmdOK_Click()
{
    if (psLiiga.isEmpty()) {
        cboLiiga->setFocus();
        return;
    }
    // Stays 0 when the league has no team, which is the case handled below.
    qint16 joukkue = 0;
    // The lambda writes joukkue through a reference that is read right after rajalla returns; a
    // false result means the lookup failed, and the dialog stays open.
    if (!m_app.rajalla(
            ikkuna(), [this, &joukkue] { joukkue = liigat::HaeEnsimmainenJoukkue(m_app.bas.yhteys(), m_valittuLiiga); },
            ui::FailureBox::Refused))
        return;
    if (joukkue == 0) {
        m_app.viestit().tell(Icon::None, QString(),
                             QStringLiteral("Liigassa ei ollut yhtään joukkuetta. Valitse toinen liiga"), ikkuna());
        cboLiiga->setFocus();
        return;
    }
    // Both identifiers are set on the statistics form before this dialog closes, so that form
    // finds them when it next reads.
    auto& tilastot = m_app.lomake<frmJoukkueTilastot>();
    tilastot.piJoukkuelista_Id = m_valittuLiiga;
    tilastot.piJoukkue_Id = joukkue;
    close();
}

void frmLiiganVaihto::onUnload()
{
    // Resets the pick, so a later opening cannot reuse a league chosen earlier.
    psLiiga.clear();
    m_valittuLiiga = 0;
}
