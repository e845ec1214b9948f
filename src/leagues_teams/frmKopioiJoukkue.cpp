/*
 * Copies teams of another league into the league in piLiiga_Id, which the opener sets before the
 * dialog shows. On activation the league box is filled with the source leagues that
 * liigat::lahdeliigat returns for the target. If that read fails, or it finds none, the dialog
 * closes. Picking a league fills the list with its teams, all checked and each holding its id.
 * Kopioi collects the checked ids, passes them with the target to liigat::kopioiJoukkueet, reports
 * any team left out because of a same-named team, and closes. Every database step runs through
 * m_app.rajalla, and a false result stops what would follow it.
 */
#include "frmKopioiJoukkue.h"
#include "platform/ui/Selitteet.h"

#include "LiigaIkkunaApu.h"
#include "LiigaKanta.h"

#include "core/Sovellus.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using platform::Icon;

frmKopioiJoukkue::frmKopioiJoukkue(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmKopioiJoukkue")),
      m_app(app)
{
}

QDialog* frmKopioiJoukkue::ikkuna() const
{
    // The cast holds because createWidget, which builds widget(), returns a QDialog.
    return static_cast<QDialog*>(widget());
}

QWidget* frmKopioiJoukkue::createWidget()
{
    auto* d =
        new QDialog(m_app.paaikkunanWidget(),
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setObjectName(QStringLiteral("frmKopioiJoukkue"));
    d->setWindowTitle(QStringLiteral("Kopioi joukkueet"));
    const double dpi = d->logicalDpiY();
    // Sizes are given in twips (1/1440 inch) and turned into pixels for the screen's DPI: at 96
    // dpi, 4935 twips give 329 px.
    d->setFixedSize(twips::toPx(4935, dpi), twips::toPx(4665, dpi));
    // The controls keep the 8.25 pt of the program's forms: at the larger default size the league
    // label runs past the frame's edge.
    QFont fontti = d->font();
    fontti.setPointSizeF(8.25);
    d->setFont(fontti);

    auto* fra = new QGroupBox(d);
    fra->setObjectName(QStringLiteral("fraNumerot"));
    fra->setGeometry(twips::rect(120, 120, 4695, 4335, dpi));

    const QString vihje = QStringLiteral("Vain joukkueet kopioidaan, joukkueiden tietoja ei kopioida");
    auto* lblLiiga = new QLabel(QStringLiteral("Valitse liiga, josta haluat kopioida joukkueet"), fra);
    lblLiiga->setObjectName(QStringLiteral("lblLiiga"));
    lblLiiga->setToolTip(vihje);
    lblLiiga->adjustSize();
    lblLiiga->move(twips::toPx(840, dpi), twips::toPx(480, dpi));

    cboLiigat = new QComboBox(fra);
    cboLiigat->setObjectName(QStringLiteral("cboLiigat"));
    cboLiigat->setToolTip(vihje);
    cboLiigat->setGeometry(twips::rect(840, 720, 2775, 315, dpi));
    // A pick of the same league again also fills the list anew.
    connect(cboLiigat, &QComboBox::activated, this, [this](int i) { cboLiigat_Click(i); });

    auto* lblJoukkueet = new QLabel(QStringLiteral("Liigan joukkueet:"), fra);
    lblJoukkueet->setObjectName(QStringLiteral("lblJoukkueet"));
    lblJoukkueet->setToolTip(QStringLiteral("Valitse ne joukkueet, jotka haluat kopioida"));
    lblJoukkueet->adjustSize();
    lblJoukkueet->move(twips::toPx(840, dpi), twips::toPx(1320, dpi));

    lstJoukkueet = new QListWidget(fra);
    lstJoukkueet->setObjectName(QStringLiteral("lstJoukkueet"));
    lstJoukkueet->setGeometry(twips::rect(840, 1560, 2775, 1635, dpi));
    ikkunaosat::nimeaa(lblLiiga, cboLiigat);
    ikkunaosat::nimeaa(lblJoukkueet, lstJoukkueet);

    cmdSulje = new QPushButton(QStringLiteral("Sulje"), fra);
    cmdSulje->setObjectName(QStringLiteral("cmdSulje"));
    cmdSulje->setGeometry(twips::rect(840, 3600, 1215, 375, dpi));
    // Push buttons in a QDialog are auto-default, so a focused one would be clicked by Enter;
    // turning that off keeps Enter from closing the dialog or starting a copy.
    cmdSulje->setAutoDefault(false);
    connect(cmdSulje, &QPushButton::clicked, this, [this] { close(); });

    cmdKopioi = new QPushButton(QStringLiteral("Kopioi"), fra);
    cmdKopioi->setObjectName(QStringLiteral("cmdKopioi"));
    cmdKopioi->setGeometry(twips::rect(2640, 3600, 1215, 375, dpi));
    cmdKopioi->setAutoDefault(false);
    connect(cmdKopioi, &QPushButton::clicked, this, [this] { cmdKopioi_Click(); });
    return d;
}

void frmKopioiJoukkue::onLoad()
{
    // Clears the league picked on an earlier opening of the dialog.
    miLahdeLiiga = 0;
    liigat::sijoitaYlas(ikkuna());
}

void frmKopioiJoukkue::onActivate()
{
    bool on = false;
    // The leagues could not be read: that is no proof that there is none to copy from.
    if (!m_app.rajalla(
            ikkuna(), [this, &on] { on = LueLahdeliigat(); }, ui::FailureBox::Refused)) {
        close();
        return;
    }
    // Reached only when the read succeeded and returned no leagues.
    if (!on) {
        m_app.viestit().tell(Icon::None, QString(), QStringLiteral("Ei ole toista liigaa, josta voisit kopioida."),
                             ikkuna());
        close();
    }
}

bool frmKopioiJoukkue::LueLahdeliigat()
{
    cboLiigat->clear();
    const auto liigat = liigat::lahdeliigat(m_app.bas.yhteys(), piLiiga_Id);
    for (const auto& l : liigat)
        cboLiigat->addItem(l.nimi, QVariant::fromValue(l.id));
    // The box starts blank, so cmdKopioi_Click refuses to copy until a league has been picked.
    cboLiigat->setCurrentIndex(-1);
    return !liigat.isEmpty();
}

void frmKopioiJoukkue::cboLiigat_Click(int indeksi)
{
    // With no valid item there is nothing to read.
    if (indeksi < 0)
        return;
    miLahdeLiiga = qint16(cboLiigat->itemData(indeksi).toInt());
    // An item whose data reads as 0 is not taken as a league.
    if (miLahdeLiiga == 0)
        return;
    m_app.rajalla(
        ikkuna(), [this] { LueLahdeJoukkueet(); }, ui::FailureBox::Refused);
}

void frmKopioiJoukkue::LueLahdeJoukkueet()
{
    // Switching leagues replaces the list rather than adding to it.
    lstJoukkueet->clear();
    for (const auto& j : liigat::liiganJoukkueet(m_app.bas.yhteys(), miLahdeLiiga)) {
        // Items show as "name, city" and start checked, so the user only unchecks the teams that
        // are not wanted.
        auto* it = new QListWidgetItem(j.nimi + QStringLiteral(", ") + j.kaupunki, lstJoukkueet);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
        // Each item copies the team it was read from, whatever order a later reading gives.
        it->setData(Qt::UserRole, QVariant::fromValue(j.id));
    }
    if (lstJoukkueet->count() > 0)
        lstJoukkueet->setCurrentRow(0);
}

void frmKopioiJoukkue::cmdKopioi_Click()
{
    // A blank box means no source league has been picked yet (LueLahdeliigat leaves the index at
    // -1).
    if (cboLiigat->currentText().isEmpty()) {
        cboLiigat->setFocus();
        return;
    }
    // Both buttons stay disabled during the copy so a second click cannot start it again; they
    // come back only when the copy fails, because success closes the dialog.
    cmdSulje->setEnabled(false);
    cmdKopioi->setEnabled(false);
    KopioiJoukkueet();
}

void frmKopioiJoukkue::KopioiJoukkueet()
{
    QVector<qint16> valitut;
    // Only checked items are copied, each by the id stored in its UserRole data rather than by its
    // text.
    for (int i = 0; i < lstJoukkueet->count(); ++i)
        if (lstJoukkueet->item(i)->checkState() == Qt::Checked)
            valitut.append(qint16(lstJoukkueet->item(i)->data(Qt::UserRole).toInt()));
    liigat::KopioinninTulos tulos;
    if (!m_app.rajalla(
            ikkuna(), [&] { tulos = liigat::kopioiJoukkueet(m_app.bas.yhteys(), piLiiga_Id, valitut); },
            ui::FailureBox::Refused)) {
        // Nothing was copied; the user can try again or close.
        cmdSulje->setEnabled(true);
        cmdKopioi->setEnabled(true);
        return;
    }
    // The skipped names come one per line after the explanation; the final "Joukkueet kopioitu"
    // message is shown in either case.
    if (!tulos.ohitetut.isEmpty())
        m_app.viestit().tell(
            Icon::Information, QString(),
            QStringLiteral("Liigassa on jo samanniminen joukkue, joten näitä joukkueita ei kopioitu:\r\n\r\n") +
                tulos.ohitetut.join(QStringLiteral("\r\n")),
            ikkuna());
    m_app.viestit().tell(Icon::None, QString(), QStringLiteral("Joukkueet kopioitu"), ikkuna());
    close();
}
