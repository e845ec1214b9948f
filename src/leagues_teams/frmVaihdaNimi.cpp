/*
 * Runs a fixed-size dialog that renames a team, showing the old name read-only and taking the new
 * one. The opener sets piJlistaId and psNimivanha before loading, and onLoad finds the team's
 * identifier from that name within the league. psNimiuusi follows the edit field, trimmed. OK
 * closes with no change when the new name is empty or equal to the old, and refuses a name the
 * league already uses. Otherwise it renames the team, puts the new name in gsUusiNimi and marks
 * the team details window to read its table again.
 */
#include "frmVaihdaNimi.h"

#include "JoukkueApu.h"
#include "platform/ui/Sijoitus.h"
#include "JoukkueetKanta.h"
#include "frmJoukkueTiedot.h"

#include "core/Sovellus.h"
#include "platform/Twips.h"
#include "platform/ui/Ohjaimet.h"
#include "platform/ui/Selitteet.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using platform::Icon;

frmVaihdaNimi::frmVaihdaNimi(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmVaihdaNimi")), m_app(app) { }

QWidget* frmVaihdaNimi::createWidget()
{
    auto* d = new QDialog(m_app.paaikkunanWidget());
    d->setObjectName(QStringLiteral("frmVaihdaNimi"));
    d->setWindowTitle(QStringLiteral("Joukkueen nimen vaihtaminen"));
    const double dpi = d->logicalDpiY();
    // 6300 x 3645 less the borders: the caption bar comes on top here, or the buttons (their
    // bottom at 3375) would be cut off.
    d->setFixedSize(twips::toPx(6300 - 120, dpi), twips::toPx(3645 - 120, dpi));

    auto* otsikko = new QLabel(QStringLiteral("Vaihda joukkueen nimi"), d);
    otsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(15.75);
    f.setUnderline(true);
    otsikko->setFont(f);
    otsikko->setGeometry(twips::rect(1523, 360, 3255, 495, dpi));

    const QFont pieni = joukkueet::msSansSerif(8.25, true);
    auto* lblVanha = new QLabel(QStringLiteral("Joukkueen vanha nimi:"), d);
    lblVanha->setObjectName(QStringLiteral("lblVanha"));
    lblVanha->setFont(pieni);
    lblVanha->adjustSize();
    lblVanha->move(twips::toPx(360, dpi), twips::toPx(1320, dpi));
    auto* txtVanha = new QLineEdit(d);
    txtVanha->setObjectName(QStringLiteral("txtVanha"));
    // Both fields take at most 50 characters.
    txtVanha->setMaxLength(50);
    txtVanha->setReadOnly(true);
    txtVanha->setGeometry(twips::rect(2520, 1320, 3375, 375, dpi));
    auto* lblUusi = new QLabel(QStringLiteral("Joukkueen uusi nimi:"), d);
    lblUusi->setObjectName(QStringLiteral("lblUusi"));
    lblUusi->setFont(pieni);
    lblUusi->adjustSize();
    lblUusi->move(twips::toPx(360, dpi), twips::toPx(2040, dpi));
    txtUusi = new QLineEdit(d);
    txtUusi->setObjectName(QStringLiteral("txtUusi"));
    txtUusi->setMaxLength(50);
    txtUusi->setGeometry(twips::rect(2520, 2040, 3375, 375, dpi));
    // psNimiuusi always holds the field's text without surrounding blanks; "  Uusi " is kept as
    // "Uusi".
    connect(txtUusi, &QLineEdit::textChanged, this, [this](const QString& t) { psNimiuusi = t.trimmed(); });
    ikkunaosat::nimeaa(lblVanha, txtVanha);
    ikkunaosat::nimeaa(lblUusi, txtUusi);

    QFont nappi(QStringLiteral("Arial"));
    nappi.setPointSizeF(12);
    auto* cmdPeruuta = new QPushButton(QStringLiteral("Peruuta"), d);
    cmdPeruuta->setObjectName(QStringLiteral("cmdPeruuta"));
    cmdPeruuta->setFont(nappi);
    cmdPeruuta->setAutoDefault(false);
    cmdPeruuta->setGeometry(twips::rect(923, 2880, 1935, 495, dpi));
    connect(cmdPeruuta, &QPushButton::clicked, this, [this] { close(); });
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), d);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(nappi);
    // Enter presses OK; Peruuta has autoDefault off, so focus on it does not take that over.
    cmdOK->setDefault(true);
    cmdOK->setGeometry(twips::rect(3443, 2880, 1935, 495, dpi));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    return d;
}

void frmVaihdaNimi::onLoad()
{
    QWidget* d = widget();
    ui::sijoitaYlos(d);
    // Found by the object name given in createWidget.
    auto* txtVanha = child<QLineEdit>(QStringLiteral("txtVanha"));
    txtVanha->setText(psNimivanha);
    asetaTaustavari(txtVanha, m_app.bas.gsTaustaKeltainen);
    // Cleared at each load, so OK with nothing typed closes without a change.
    psNimiuusi.clear();
    m_app.rajalla(
        d,
        [this] {
            // If the lookup throws, the identifier is set to 0 rather than left from an earlier
            // opening.
            const ui::OnThrow eiJoukkuetta([this] { miJoukkueId = 0; });
            miJoukkueId = m_app.bas.HaeJoukkueId(psNimivanha, piJlistaId);
        },
        ui::FailureBox::Refused);
    txtUusi->setFocus();
}

bool frmVaihdaNimi::UusiNimiOnKaytossa()
{
    return joukkueet::NimiOnKaytossa(m_app.bas.yhteys(), piJlistaId, psNimiuusi);
}

void frmVaihdaNimi::cmdOK_Click()
{
    // The comparison is exact and case-sensitive, so a change of letter case alone counts as a new
    // name.
    if (psNimiuusi.isEmpty() || psNimiuusi == psNimivanha) {
        close();
        return;
    }
    bool vaihdettu = false;
    // The check and the rename run in one rajalla call; vaihdettu becomes true only when
    // VaihdaNimi returns without throwing.
    m_app.rajalla(
        widget(),
        [this, &vaihdettu] {
            // A name already in the league leaves the dialog open with focus on the new name.
            if (UusiNimiOnKaytossa()) {
                m_app.viestit().tell(Icon::None, QStringLiteral("Joukkue on jo olemassa"),
                                     QStringLiteral("Samassa liigassa ei voi olla kahta samannimistä joukkuetta."),
                                     widget());
                txtUusi->setFocus();
                return;
            }
            joukkueet::VaihdaNimi(m_app.bas.yhteys(), miJoukkueId, piJlistaId, psNimiuusi);
            vaihdettu = true;
        },
        ui::FailureBox::Refused);
    if (!vaihdettu)
        return;
    // Set only after a successful rename.
    m_app.bas.gsUusiNimi = psNimiuusi;
    // The team details window reads its table again to show the new name.
    m_app.lomake<frmJoukkueTiedot>().pbLueTauluUudelleen = true;
    close();
}
