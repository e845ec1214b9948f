/*
 * A modal dialog that asks the number pad's user for one goal count of at most two digits and
 * hands it back in piMaalienLkm. The pad owns it when the pad exists. The count box sends each
 * edit through match_entry::isoMaaliMaara, with piMaalejaJaljella and whether both final scores
 * are set. OK accepts only a nonzero count, while Peruuta and a plain close leave 0. Unloading
 * clears the limit again.
 */
#include "frmIsoMaali.h"

#include "Numerosyotto.h"
#include "platform/ui/Sijoitus.h"
#include "platform/ui/Selitteet.h"
#include "frmNumeronSyotto.h"

#include "core/Sovellus.h"
#include "platform/Twips.h"

#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

using platform::Icon;

frmIsoMaali::frmIsoMaali(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmIsoMaali")), m_app(app) { }

QWidget* frmIsoMaali::createWidget()
{
    // Modal over the pad that opens it, so it keeps out of the task bar.
    QWidget* omistaja = nullptr;
    // When the pad has not been made, the dialog has no owner and stands as a top-level window.
    if (auto* pad = m_app.onkoLomake<frmNumeronSyotto>())
        omistaja = pad->widget();
    auto* d =
        new QDialog(omistaja, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setObjectName(QStringLiteral("frmIsoMaali"));
    d->setWindowTitle(QStringLiteral("Ottelun tulos"));
    // Every twips size and place below is turned into pixels at this logical DPI, so the layout
    // scales with the screen setting.
    const double dpi = d->logicalDpiY();
    d->setFixedSize(twips::toPx(3210, dpi), twips::toPx(2595, dpi));

    auto* frame = new QGroupBox(d);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips::rect(120, 120, 2895, 2295, dpi));

    auto* otsikko = new QLabel(QStringLiteral("Anna maalimäärä"), frame);
    otsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont otsikkoFontti(QStringLiteral("Times New Roman"));
    otsikkoFontti.setPointSizeF(15.75);
    otsikkoFontti.setUnderline(true);
    otsikko->setFont(otsikkoFontti);
    otsikko->move(twips::toPx(360, dpi), twips::toPx(240, dpi));
    otsikko->adjustSize();

    txtMaaliMaara = new QLineEdit(frame);
    ikkunaosat::nimeaa(otsikko, txtMaaliMaara);
    txtMaaliMaara->setObjectName(QStringLiteral("txtMaaliMaara"));
    txtMaaliMaara->setProperty("Tag", QStringLiteral("KOKONAISLUKU"));
    txtMaaliMaara->setGeometry(twips::rect(1200, 840, 615, 495, dpi));
    txtMaaliMaara->setAlignment(Qt::AlignCenter);
    txtMaaliMaara->setMaxLength(2);
    QFont laatikkoFontti(QStringLiteral("Times New Roman"));
    laatikkoFontti.setPointSizeF(15.75);
    laatikkoFontti.setBold(true);
    txtMaaliMaara->setFont(laatikkoFontti);
    // A whole-number box: digits only (Backspace edits as ever).
    txtMaaliMaara->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), txtMaaliMaara));
    connect(txtMaaliMaara.data(), &QLineEdit::textChanged, this, [this] { txtMaaliMaara_Change(); });

    QFont nappiFontti(QStringLiteral("Times New Roman"));
    nappiFontti.setPointSizeF(9.75);
    auto* peruuta = new QPushButton(QStringLiteral("Peruuta"), frame);
    peruuta->setObjectName(QStringLiteral("cmdPeruuta"));
    peruuta->setGeometry(twips::rect(480, 1560, 855, 375, dpi));
    peruuta->setFont(nappiFontti);
    // Neither button becomes the dialog's default, so Enter typed in the count box presses neither
    // of them.
    peruuta->setAutoDefault(false);
    connect(peruuta, &QPushButton::clicked, this, [this] { cmdPeruuta_Click(); });
    auto* ok = new QPushButton(QStringLiteral("OK"), frame);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips::rect(1680, 1560, 855, 375, dpi));
    ok->setFont(nappiFontti);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    return d;
}

void frmIsoMaali::onLoad()
{
    QWidget* w = widget();
    ui::sijoitaYlos(w);
    w->setAccessibleDescription(m_kehote);
    // Cleared on each load, so a close without OK leaves piMaalienLkm at 0 rather than a count
    // from an earlier opening.
    miMaaliMaara = 0;
    piMaalienLkm = 0;
    txtMaaliMaara->setFocus();
}

void frmIsoMaali::asetaKehote(const QString& kehote)
{
    m_kehote = kehote;
    if (QWidget* w = widget())
        w->setAccessibleDescription(kehote);
}

void frmIsoMaali::onUnload()
{
    // The limit does not outlive one opening: the pad has to set piMaalejaJaljella again before it
    // opens the dialog next.
    piMaalejaJaljella = 0;
}

void frmIsoMaali::txtMaaliMaara_Change()
{
    // m_muutetaan stops the re-entry that the setText below causes, because that call fires
    // textChanged again.
    if (m_muutetaan || !txtMaaliMaara)
        return;
    // -1 marks an unset score, so this is true only once slot 0, the final score, holds a value
    // for both teams.
    const bool lopputulokset = m_app.bas.giKotiTulos[0] != -1 && m_app.bas.giVierasTulos[0] != -1;
    const match_entry::Maalimaara m =
        match_entry::isoMaaliMaara(txtMaaliMaara->text(), piMaalejaJaljella, lopputulokset);
    miMaaliMaara = m.maara;
    // When the typed count was limited, the box is rewritten to the count taken and focus jumps to
    // OK, so the user confirms it instead of typing on.
    if (m.rajattu) {
        m_muutetaan = true;
        txtMaaliMaara->setText(QString::number(miMaaliMaara));
        m_muutetaan = false;
        if (auto* ok = child<QPushButton>(QStringLiteral("cmdOK")))
            ok->setFocus();
    }
}

void frmIsoMaali::cmdOK_Click()
{
    // A count of 0 is refused: the dialog stays open with the box focused.
    if (miMaaliMaara == 0) {
        m_app.viestit().tell(Icon::Information, QString(),
                             QStringLiteral("Anna maalimäärä tai sulje ikkuna painamalla 'Peruuta'"), widget());
        if (txtMaaliMaara)
            txtMaaliMaara->setFocus();
        return;
    }
    // Set before close, so the pad finds it once the dialog has gone.
    piMaalienLkm = miMaaliMaara;
    close();
}

void frmIsoMaali::cmdPeruuta_Click()
{
    // 0 is what the pad reads as no count given.
    piMaalienLkm = 0;
    close();
}
