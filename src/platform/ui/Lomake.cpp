#include "Lomake.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>

Lomake::Lomake(Ikkunarekisteri& rekisteri, QString luokka) : m_rekisteri(rekisteri), m_luokka(std::move(luokka)) { }

Lomake::~Lomake()
{
    m_rekisteri.poista(this);
    if (m_widget) {
        m_widget->removeEventFilter(this);
        delete m_widget.data();
    }
}

void Lomake::load()
{
    if (m_widget)
        return;
    QWidget* w = createWidget();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->installEventFilter(this);
    m_widget = w;
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // A dialog that ends by accept()/reject() (Esc included) unloads like a closed one.
        connect(d, &QDialog::finished, this, [this] {
            if (m_widget && !m_closing)
                finishUnload();
        });
    }
    m_rekisteri.lisaa(this);
    onLoad();
}

void Lomake::show()
{
    load();
    if (!m_widget)
        return;
    m_widget->show();
    m_widget->raise();
    m_widget->activateWindow();
    m_rekisteri.aktivoitui(this);
    m_rekisteri.m_odotettu = this;
}

void Lomake::aktivoi()
{
    if (m_rekisteri.kiireinen(this))
        return;
    onActivate();
}

void Lomake::showModal()
{
    load();
    auto* d = qobject_cast<QDialog*>(m_widget.data());
    if (!d) {
        show();
        return;
    }
    m_modal = true;
    d->setModal(true);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_widget)
                m_rekisteri.aktivoitui(this);
        },
        Qt::QueuedConnection);
    d->exec();
    m_modal = false;
    if (m_widget && !d->isVisible())
        finishUnload();
}

bool Lomake::close()
{
    if (!m_widget)
        return true;
    m_widget->close();
    return m_widget.isNull();
}

bool Lomake::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_widget && e->type() == QEvent::Close && !m_closing) {
        if (!onQueryUnload()) {
            e->ignore();
            return true;
        }
        m_closing = true;
        QWidget* w = m_widget;
        w->hide();
        if (auto* d = qobject_cast<QDialog*>(w); d && m_modal)
            d->done(QDialog::Rejected);
        finishUnload();
        return true;
    }
    return QObject::eventFilter(o, e);
}

void Lomake::finishUnload()
{
    if (!m_widget)
        return;
    m_closing = true;
    onUnload();
    m_rekisteri.poista(this);
    QWidget* w = m_widget;
    m_widget = nullptr;
    w->removeEventFilter(this);
    w->hide();
    // A modal loop may still run on the widget; it goes once control is back in the event loop.
    w->deleteLater();
    m_closing = false;
}

void Lomake::asetaTila(const QString& teksti, bool heti)
{
    if (auto* l = child<QLabel>(QStringLiteral("stb_panel1"))) {
        l->setText(teksti);
        if (heti)
            l->repaint();
    }
}

QString Lomake::tila() const
{
    auto* l = child<QLabel>(QStringLiteral("stb_panel1"));
    return l ? l->text() : QString();
}

Ikkunarekisteri::Ikkunarekisteri()
{
    qApp->installEventFilter(this);
}

Ikkunarekisteri::~Ikkunarekisteri()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void Ikkunarekisteri::lisaa(Lomake* l)
{
    if (!m_ladatut.contains(l))
        m_ladatut.append(l);
}

void Ikkunarekisteri::poista(Lomake* l)
{
    m_ladatut.removeAll(l);
    if (m_aktiivinen == l)
        m_aktiivinen = nullptr;
    if (m_odotettu == l)
        m_odotettu = nullptr;
}

Lomake* Ikkunarekisteri::omistaja(QObject* widget) const
{
    for (Lomake* l : m_ladatut)
        if (l->widget() == widget)
            return l;
    return nullptr;
}

void Ikkunarekisteri::aktivoitui(Lomake* l)
{
    if (!l || !l->isLoaded() || l == m_aktiivinen)
        return;
    m_aktiivinen = l;
    l->aktivoi();
}

void Ikkunarekisteri::suljeMuut(Lomake* paitsi)
{
    const QList<Lomake*> kopio = m_ladatut;
    for (auto it = kopio.crbegin(); it != kopio.crend(); ++it)
        if (*it != paitsi && m_ladatut.contains(*it))
            (*it)->close();
}

bool Ikkunarekisteri::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        // Input from the user: whatever activation follows is a switch of theirs.
        m_odotettu = nullptr;
        break;
    default:
        break;
    }
    if (e->type() == QEvent::WindowActivate && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
        if (Lomake* l = omistaja(o)) {
            if (m_odotettu == l)
                m_odotettu = nullptr;
            else if (m_odotettu)
                return QObject::eventFilter(o, e); // late, from before the opener's show
            aktivoitui(l);
        }
    }
    return QObject::eventFilter(o, e);
}
