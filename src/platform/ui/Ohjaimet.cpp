#include "Ohjaimet.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QDateTime>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The spinner's box shows the spinner's focus, as a spin box's text field shows its box's.
class SpinnerBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void initStyleOption(QStyleOptionFrame* option) const override
    {
        QLineEdit::initStyleOption(option);
        if (parentWidget() && parentWidget()->hasFocus())
            option->state |= QStyle::State_HasFocus;
    }
};

// The spinner as assistive tools read it: one spin box whose value is what its box shows. The box
// and the arrows are parts of it, as a spin box's text field and buttons are, and a tool meets
// them as none of its own: the value and the increase and decrease actions stand for them.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(UpDownBox* u) : QAccessibleWidget(u, QAccessible::SpinBox) { }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return spinner()->buddy()->text();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return spinner()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (spinner()->isEnabled())
            spinner()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return spinner()->maximum(); }
    QVariant minimumValue() const override { return spinner()->minimum(); }
    QVariant minimumStepSize() const override { return spinner()->step(); }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction() || action == decreaseAction()) {
            if (spinner()->isEnabled())
                action == increaseAction() ? spinner()->stepUp() : spinner()->stepDown();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == increaseAction())
            return {QStringLiteral("Up")};
        if (action == decreaseAction())
            return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    UpDownBox* spinner() const { return static_cast<UpDownBox*>(widget()); }
};

QAccessibleInterface* saavutettava(const QString& luokka, QObject* olio)
{
    if (luokka == QLatin1String("UpDownBox"))
        return new SpinnerAccessible(static_cast<UpDownBox*>(olio));
    if (luokka == QLatin1String("DialogWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(olio), QAccessible::Dialog);
    return nullptr;
}

void asennaSaavutettavat()
{
    static const bool asennettu = [] {
        QAccessible::installFactory(&saavutettava);
        return true;
    }();
    Q_UNUSED(asennettu);
}

} // namespace

UpDownBox::UpDownBox(QWidget* parent) : QWidget(parent)
{
    asennaSaavutettavat();
    setFocusPolicy(Qt::StrongFocus);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_box = new SpinnerBox(this);
    m_box->setReadOnly(true);
    m_box->setAlignment(Qt::AlignCenter);
    m_box->setFocusPolicy(Qt::NoFocus);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    // A click on an arrow steps the value and leaves the focus with the spinner, as a click on a
    // spin box's button does.
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    m_down->setFocusPolicy(Qt::NoFocus);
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
    if (!changed)
        return;
    QAccessibleValueChangeEvent muutos(this, v);
    QAccessible::updateAccessibility(&muutos);
    emit valueChanged(v);
}

void UpDownBox::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
        stepUp();
        break;
    case Qt::Key_Down:
        stepDown();
        break;
    case Qt::Key_PageUp:
        setValue(m_value + 10 * m_step);
        break;
    case Qt::Key_PageDown:
        setValue(m_value - 10 * m_step);
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

void UpDownBox::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    m_box->update();
}

void UpDownBox::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    m_box->update();
}

DialogWindow::DialogWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    asennaSaavutettavat();
}

QStatusBar* luoTilarivi(QWidget* parent)
{
    auto* stb = new QStatusBar(parent);
    stb->setObjectName(QStringLiteral("stb"));
    stb->setSizeGripEnabled(false);
    auto* p1 = new QLabel(stb);
    p1->setObjectName(QStringLiteral("stb_panel1"));
    // A status text can quote a name ("Joukkue '...' poistettu."): shown as it stands.
    p1->setTextFormat(Qt::PlainText);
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
