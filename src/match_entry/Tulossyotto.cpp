#include "Tulossyotto.h"

#include "frmLisaaOttelu.h"
#include "frmNumeronSyotto.h"

#include "ottelut/OttelunTallennus.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextEdit>

#include <algorithm>
#include <functional>

namespace match_entry::lisays {

QFont tnr(double pt, bool lihava, bool alleviivattu)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pt);
    f.setBold(lihava);
    f.setUnderline(alleviivattu);
    return f;
}

} // namespace match_entry::lisays

using match_entry::lisays::selite;
using match_entry::lisays::tnr;

namespace {

// The goal boxes are never typed into: the focus goes on to "Syötä ottelun lopputulos".
class FocusForward : public QObject {
public:
    FocusForward(QObject* parent, std::function<QWidget*()> kohde) : QObject(parent), m_kohde(std::move(kohde)) { }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (QWidget* w = m_kohde())
                w->setFocus();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<QWidget*()> m_kohde;
};

// A check box whose caption wraps at its blanks within the box, so the shootout box shows its
// caption on two lines; the caption text itself stays as it is. The box is sized for a narrower
// font: when its longest word does not fit in the part of the box the frame shows, the caption is
// drawn just small enough to fit rather than cut.
class RivittyvaRasti : public QCheckBox {
public:
    RivittyvaRasti(const QString& teksti, QWidget* isa) : QCheckBox(teksti, isa)
    {
        // Told as a label tells it, so that what measures the caption measures it wrapped.
        setProperty("wordWrap", true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString teksti = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_CheckBox, opt);
        opt.text = teksti;
        QRect alue = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
        if (QWidget* kehys = parentWidget())
            alue.setRight(std::min(alue.right(), kehys->width() - 3 - x()));
        QFont fontti = font();
        int pisin = 0;
        for (const QString& sana : teksti.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            pisin = std::max(pisin, QFontMetrics(fontti).horizontalAdvance(sana));
        if (pisin > alue.width() && pisin > 0 && alue.width() > 0) {
            fontti.setPointSizeF(fontti.pointSizeF() * alue.width() / pisin);
            p.setFont(fontti);
        }
        p.drawItemText(alue, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), teksti, QPalette::WindowText);
    }
    // The wrapped caption lies outside the one-line click area of the style.
    bool hitButton(const QPoint& kohta) const override { return rect().contains(kohta); }
};

} // namespace

// Built in the middle of the frame, where the window's focus order puts the score entry.
void frmLisaaOttelu::luoTulossyotto(QWidget* f, double dpi)
{
    auto* ohjaus = new FocusForward(this, [this]() -> QWidget* { return cmdAnnaLopputulos.data(); });
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit(f);
        t->setObjectName(QStringLiteral("txtTulos_%1").arg(i));
        t->setProperty("Tag", QStringLiteral("MAALIT"));
        t->setAlignment(Qt::AlignCenter);
        t->setMaxLength(2);
        t->setReadOnly(true);
        // Tab passes over them in its own direction, to the check boxes where they show; a click
        // hands the focus on.
        t->setFocusPolicy(Qt::ClickFocus);
        t->setFont(tnr(18, true));
        t->setGeometry(twips::rect(i == 0 ? 3200 : 4000, 2520, 495, 495, dpi));
        t->installEventFilter(ohjaus);
        txtTulos[std::size_t(i)] = t;
    }
    lblLoppuTulosValiviiva = selite(f, "lblLoppuTulosValiviiva", QStringLiteral("-"), 3800, 2595, tnr(15.75), dpi);
    lblErat = selite(f, "lblErat", QStringLiteral("Erätulokset:"), 2250, 3195, tnr(12, true), dpi);
    lblEraTulokset = selite(f, "lblEraTulokset", QString(), 3650, 3195, tnr(12, true), dpi);

    chkJatkoaikavoitto = new QCheckBox(QStringLiteral("Jatkoaikavoitto"), f);
    chkJatkoaikavoitto->setObjectName(QStringLiteral("chkJatkoaikavoitto"));
    chkJatkoaikavoitto->setToolTip(QStringLiteral("Jos joukkue voitti jatkoajalla, laita tähän rasti"));
    chkJatkoaikavoitto->setGeometry(twips::rect(4275, 3195, 1455, 255, dpi));
    chkRangaistuslaukauskilpailu = new RivittyvaRasti(QStringLiteral("Rangaistuslaukaus kilpailu"), f);
    chkRangaistuslaukauskilpailu->setObjectName(QStringLiteral("chkRangaistuslaukauskilpailu"));
    chkRangaistuslaukauskilpailu->setGeometry(twips::rect(5880, 2880, 1695, 855, dpi));
    // The shootout box belongs to an overtime win: it comes and goes with the overtime tick,
    // whether the user or the program changes that.
    connect(chkJatkoaikavoitto.data(), &QCheckBox::toggled, this, [this](bool rasti) {
        if (!chkRangaistuslaukauskilpailu)
            return;
        if (rasti) {
            chkRangaistuslaukauskilpailu->setVisible(true);
            chkRangaistuslaukauskilpailu->setEnabled(true);
        } else {
            chkRangaistuslaukauskilpailu->setVisible(false);
            chkRangaistuslaukauskilpailu->setChecked(false);
            chkRangaistuslaukauskilpailu->setEnabled(false);
        }
    });

    cmdAnnaLopputulos = new QPushButton(QStringLiteral("Syötä ottelun lopputulos"), f);
    cmdAnnaLopputulos->setObjectName(QStringLiteral("cmdAnnaLopputulos"));
    cmdAnnaLopputulos->setToolTip(QStringLiteral("Pelin lopputuloksen syöttö (erätulosten syöttö ei ole pakollista)"));
    cmdAnnaLopputulos->setGeometry(twips::rect(2760, 3720, 1935, 405, dpi));
    connect(cmdAnnaLopputulos.data(), &QPushButton::clicked, this, [this] { cmdAnnaLopputulos_Click(); });
}

// --- operations the pad uses ---

void frmLisaaOttelu::asetaTulosruutu(int i, const QString& teksti)
{
    if (i >= 0 && i < 2 && txtTulos[std::size_t(i)])
        txtTulos[std::size_t(i)]->setText(teksti);
}

QString frmLisaaOttelu::tulosruutu(int i) const
{
    return i >= 0 && i < 2 && txtTulos[std::size_t(i)] ? txtTulos[std::size_t(i)]->text() : QString();
}

void frmLisaaOttelu::asetaEraTulokset(const QString& teksti)
{
    if (lblEraTulokset) {
        lblEraTulokset->setText(teksti);
        lblEraTulokset->adjustSize();
    }
    kerroTulos();
}

// The score and the periods are labels no key reaches: a screen reader hears them where the user
// goes once a result is in, on "Lisää ottelu" and the comment box, as their description, after the
// match as the names over the score show it. The periods' line starts with the final score, so it
// tells both.
void frmLisaaOttelu::kerroTulos()
{
    const QString erat = eraTulokset();
    QString kuvaus;
    if (!erat.isEmpty() && lblErat && lblValittuKotiJoukkue && lblJoukkueValiViiva && lblValittuVierasJoukkue)
        kuvaus = lblValittuKotiJoukkue->text() + QLatin1Char(' ') + lblJoukkueValiViiva->text() + QLatin1Char(' ') +
            lblValittuVierasJoukkue->text() + QStringLiteral(". ") + lblErat->text() + QLatin1Char(' ') + erat;
    for (QWidget* w : {static_cast<QWidget*>(cmdLisaa.data()), static_cast<QWidget*>(txtKommentti.data())})
        if (w && w->accessibleDescription() != kuvaus)
            w->setAccessibleDescription(kuvaus);
}

// The names over the score are the match the result's description names.
void frmLisaaOttelu::naytaJoukkue(bool koti, const QString& nimi)
{
    QLabel* valittu = koti ? lblValittuKotiJoukkue : lblValittuVierasJoukkue;
    valittu->setText(nimi);
    valittu->adjustSize();
    kerroTulos();
}

QString frmLisaaOttelu::eraTulokset() const
{
    return lblEraTulokset ? lblEraTulokset->text() : QString();
}

void frmLisaaOttelu::naytaJatkoaikavoitto()
{
    if (chkJatkoaikavoitto)
        chkJatkoaikavoitto->setVisible(true);
}

void frmLisaaOttelu::piilotaRastit()
{
    if (chkJatkoaikavoitto) {
        chkJatkoaikavoitto->setChecked(false);
        chkJatkoaikavoitto->setVisible(false);
    }
    if (chkRangaistuslaukauskilpailu) {
        chkRangaistuslaukauskilpailu->setChecked(false);
        chkRangaistuslaukauskilpailu->setVisible(false);
    }
}

// --- the guided entry's start ---

void frmLisaaOttelu::cmdAnnaLopputulos_Click()
{
    if (miKotiJoukkue == 0) {
        kohdistaKotiJoukkue();
        return;
    }
    if (miVierasJoukkue == 0) {
        kohdistaVierasJoukkue();
        return;
    }
    bas.giKotiTulos.fill(-1);
    bas.giVierasTulos.fill(-1);
    pbKotiJatkovoitto = pbVierasJatkovoitto = pbRankkarikisa = false;
    asetaValitsimetKaytossa(false);
    piilotaRastit();
    piSijainti = 0;
    asetaTulosruutu(0, QString());
    asetaTulosruutu(1, QString());
    asetaEraTulokset(QString());
    avaaNumeronSyotto();
    asetaLisaaKaytossa(false);
}

// The final score, the period scores and the overtime and shootout marks, as the save stores them.
void frmLisaaOttelu::lueTulos(ottelut::OttelunTiedot& t) const
{
    t.giKotiTulos = bas.giKotiTulos;
    t.giVierasTulos = bas.giVierasTulos;
    t.pbKotiJatkovoitto = pbKotiJatkovoitto;
    t.pbVierasJatkovoitto = pbVierasJatkovoitto;
    t.pbRankkarikisa = pbRankkarikisa;
    t.jatkoaikaRasti = chkJatkoaikavoitto && chkJatkoaikavoitto->isChecked();
    t.rankkariRasti = chkRangaistuslaukauskilpailu && chkRangaistuslaukauskilpailu->isChecked();
}

// --- the number pad ---

void frmLisaaOttelu::avaaNumeronSyotto()
{
    m_app.lomake<frmNumeronSyotto>().Avaa();
}

void frmLisaaOttelu::suljeNumeronSyotto()
{
    if (auto* pad = m_app.onkoLomake<frmNumeronSyotto>(); pad && pad->isLoaded())
        pad->close();
}
