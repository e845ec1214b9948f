#include "Ohjaimet.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

UpDownBox::UpDownBox(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_box = new QLineEdit(this);
    m_box->setReadOnly(true);
    m_box->setAlignment(Qt::AlignCenter);
    m_box->setFocusPolicy(Qt::NoFocus);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    lay->addWidget(m_box, 1);
    lay->addLayout(arrows);
    connect(m_up, &QToolButton::clicked, this, &UpDownBox::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownBox::stepDown);
    m_box->setText(QString::number(m_value));
}

void UpDownBox::setRange(int min, int max)
{
    m_min = min;
    m_max = max;
    setValue(m_value);
}

void UpDownBox::setValue(int v)
{
    v = qBound(m_min, v, m_max);
    const bool changed = v != m_value;
    m_value = v;
    m_box->setText(QString::number(v));
    if (changed)
        emit valueChanged(v);
}

QStatusBar* luoTilarivi(QWidget* parent)
{
    auto* stb = new QStatusBar(parent);
    stb->setObjectName(QStringLiteral("stb"));
    stb->setSizeGripEnabled(false);
    auto* p1 = new QLabel(stb);
    p1->setObjectName(QStringLiteral("stb_panel1"));
    // Panel 1 takes the room the date and the time leave: a long status text is cut at its end
    // rather than pushing them out of the window.
    p1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* pvm = new QLabel(stb);
    pvm->setObjectName(QStringLiteral("stb_paiva"));
    auto* aika = new QLabel(stb);
    aika->setObjectName(QStringLiteral("stb_aika"));
    // Clear of the window's edge.
    aika->setContentsMargins(0, 0, 4, 0);
    stb->addWidget(p1, 1);
    stb->addPermanentWidget(pvm);
    stb->addPermanentWidget(aika);
    auto paivita = [pvm, aika] {
        const QDateTime nyt = QDateTime::currentDateTime();
        const QLocale loc;
        pvm->setText(loc.toString(nyt.date(), QLocale::ShortFormat));
        aika->setText(loc.toString(nyt.time(), QLocale::ShortFormat));
    };
    paivita();
    auto* t = new QTimer(stb);
    QObject::connect(t, &QTimer::timeout, stb, paivita);
    t->start(10000);
    return stb;
}

QColor bgrVari(const QString& decimalBgr)
{
    const quint32 v = decimalBgr.toUInt();
    return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
}

void asetaTaustavari(QWidget* w, const QString& decimalBgr)
{
    QPalette p = w->palette();
    const QColor c = bgrVari(decimalBgr);
    // A palette set again, even the same, is passed on to every child of the widget.
    if (w->autoFillBackground() && w->testAttribute(Qt::WA_SetPalette) && p.color(QPalette::Base) == c &&
        p.color(QPalette::Window) == c)
        return;
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
