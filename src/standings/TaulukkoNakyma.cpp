#include "TaulukkoNakyma.h"

#include "platform/ui/FlexGrid.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace sarja {

void alustaTaulukko(FlexGrid* g)
{
    g->setRows(2);
    g->setCols(13);
    g->setColWidthTwips(0, 400);
    g->setColWidthTwips(1, 0);
    g->setRowHeightTwips(0, 500);
    g->setCurrentRowIndex(0);
    static const char* otsikot[] = {"Joukkue", "Ott", "Vo", "Ta", "Hä", "Jv", "Ma", "-", "Pä", "Pisteet", ""};
    static const int leveydet[] = {1600, 700, 700, 700, 700, 700, 700, 400, 700, 1200, 1000};
    for (int c = 2; c <= 12; ++c) {
        g->setCellBold(0, c, true);
        g->setCellAlignment(0, c, Qt::AlignCenter);
        g->setCellFontSize(0, c, 16);
        g->setTextMatrix(0, c, QString::fromUtf8(otsikot[c - 2]));
        g->setColWidthTwips(c, leveydet[c - 2]);
    }
}

namespace {
// Every table row is as high as the table's height rule counts it.
constexpr int kRivinKorkeus = 330;

void varmista(FlexGrid* g, int rivi)
{
    if (rivi >= g->rows())
        g->setRows(rivi + 1);
    g->setRowHeightTwips(rivi, kRivinKorkeus);
}
} // namespace

namespace {
void ulkokorkeus(QWidget* w, int korkeus)
{
    const int reunat = w->frameGeometry().height() - w->height();
    w->resize(w->width(), korkeus - reunat);
}

class NaytettaessaKorkeus : public QObject {
public:
    static constexpr const char* kNimi = "naytettaessaKorkeus";
    NaytettaessaKorkeus(QWidget* w, int korkeus) : QObject(w), m_korkeus(korkeus)
    {
        setObjectName(QLatin1String(kNimi));
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parent() && e->type() == QEvent::Show) {
            ulkokorkeus(static_cast<QWidget*>(o), m_korkeus);
            deleteLater();
            o->removeEventFilter(this);
        }
        return QObject::eventFilter(o, e);
    }

private:
    int m_korkeus;
};
} // namespace

void asetaUlkokorkeus(QWidget* ikkuna, int korkeus)
{
    const QObjectList lapset = ikkuna->children();
    for (QObject* vanha : lapset)
        if (vanha->objectName() == QLatin1String(NaytettaessaKorkeus::kNimi))
            delete vanha;
    ulkokorkeus(ikkuna, korkeus);
    if (!ikkuna->isVisible())
        new NaytettaessaKorkeus(ikkuna, korkeus);
}

int taytaTaulukko(FlexGrid* g, const QVector<RaporttiRivi>& rivit, bool viiva1, bool viiva2)
{
    const Sijoittelu s = sijoittele(int(rivit.size()), viiva1, viiva2);
    for (int r = 1; r < g->rows(); ++r)
        g->setRowHeightTwips(r, kRivinKorkeus);
    for (int v : s.viivaRivit) {
        varmista(g, v);
        for (int c = 2; c <= 11; ++c) {
            g->setCellAlignment(v, c, Qt::AlignCenter);
            g->setTextMatrix(v, c, viivaTeksti());
        }
    }
    for (int i = 0; i < rivit.size(); ++i) {
        const int b = s.joukkueRivit[i];
        const RaporttiRivi& r = rivit[i];
        varmista(g, b);
        g->setTextMatrix(b, 0, QString::number(i + 1));
        g->setCellBold(b, 0, true);
        g->setCellAlignment(b, 0, Qt::AlignCenter);
        g->setCellFontSize(b, 0, 12);
        const QString tekstit[] = {r.joukkue,
                                   QString::number(r.arvot.ottelut),
                                   QString::number(r.arvot.voitot),
                                   QString::number(r.arvot.tasapelit),
                                   QString::number(r.arvot.haviot),
                                   QString::number(r.arvot.jatkoaikavoitot),
                                   QString::number(r.arvot.maalit),
                                   QStringLiteral("-"),
                                   QString::number(r.arvot.paastot),
                                   QString::number(r.arvot.pisteet)};
        for (int c = 2; c <= 11; ++c) {
            if (b < 7) {
                g->setCellBold(b, c, true);
                g->setCellFontSize(b, c, 14);
            }
            if (c == 9)
                g->setCellAlignment(b, c, Qt::AlignCenter);
            g->setTextMatrix(b, c, tekstit[c - 2]);
        }
        g->setCellAlignment(b, 12, Qt::AlignRight | Qt::AlignVCenter);
        g->setTextMatrix(b, 12, r.menestys);
    }
    return s.kaytetyt;
}

} // namespace sarja
