#include "Lomake.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QTimer>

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

bool Lomake::onDialogi() const
{
    const Qt::WindowType tyyppi = m_widget->windowType();
    return tyyppi == Qt::Dialog || tyyppi == Qt::Tool || tyyppi == Qt::Sheet ||
        m_widget->windowModality() != Qt::NonModal;
}

void Lomake::kiinnitaAvaajaan(Lomake* avaaja)
{
    if (!avaaja)
        avaaja = m_rekisteri.edessa(this);
    if (avaaja == this || (avaaja && !avaaja->isLoaded()))
        avaaja = nullptr;
    m_avaaja = avaaja;
    if (!avaaja)
        return;
    // The window system takes a window's owner from its parent: the owner is where the focus
    // goes back when the dialog closes, and the dialog stays above it and out of the task bar.
    // An opener not shown yet (a read at its load) has no window to own it; the dialog keeps the
    // parent it was made with, and the opener comes forward by its own show.
    QWidget* omistaja = avaaja->widget()->window();
    if (m_widget->parentWidget() != omistaja && omistaja->isVisible()) {
        // A window placed at its load keeps its place; one that was not is centred over its
        // owner when it shows, as a dialog is.
        const bool sijoitettu = m_widget->testAttribute(Qt::WA_Moved);
        const QPoint paikka = m_widget->pos();
        m_widget->setParent(omistaja, m_widget->windowFlags());
        if (sijoitettu)
            m_widget->move(paikka);
    }
}

void Lomake::show(Lomake* avaaja)
{
    load();
    if (!m_widget)
        return;
    if (!m_widget->isVisible() && onDialogi())
        kiinnitaAvaajaan(avaaja);
    m_widget->show();
    m_widget->raise();
    m_widget->activateWindow();
    m_rekisteri.aktivoitui(this);
    m_rekisteri.m_odotettu = this;
    // A window shown after a dialog closed is the one in front: the dialog's owner gets nothing back.
    m_rekisteri.m_palautus = nullptr;
}

void Lomake::aktivoi()
{
    if (m_rekisteri.kiireinen(this))
        return;
    emit m_rekisteri.aktivoidaan(this);
    onActivate();
}

void Lomake::showModal(Lomake* avaaja)
{
    load();
    auto* d = qobject_cast<QDialog*>(m_widget.data());
    if (!d) {
        show(avaaja);
        return;
    }
    if (!d->isVisible())
        kiinnitaAvaajaan(avaaja);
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
    // Back in the opener's handler: its activation follows once the handler is over.
    m_rekisteri.jatkaPalautusta();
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
    if (o == m_widget && e->type() == QEvent::WindowStateChange && m_widget->isMinimized() && onDialogi() &&
        !(m_widget->windowFlags() & Qt::WindowMinimizeButtonHint)) {
        // A window manager may draw a minimise button on a dialog that asked for none; the dialog
        // stays up, or a modal one would go out of sight with its owner and leave the program
        // blocked behind nothing the user can see.
        QTimer::singleShot(0, m_widget, [w = m_widget] {
            if (w && w->isMinimized())
                w->showNormal();
        });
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
    const QPointer<Lomake> avaaja = m_avaaja;
    m_avaaja = nullptr;
    m_rekisteri.palauta(avaaja);
    // A modal loop still winding down goes on in the opener's handler, after which showModal
    // hands the activation back.
    if (!m_modal)
        m_rekisteri.jatkaPalautusta();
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
    if (m_palautus == l)
        m_palautus = nullptr;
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

Lomake* Ikkunarekisteri::edessa(const Lomake* paitsi) const
{
    const auto kelpaa = [paitsi](Lomake* l) { return l && l != paitsi && l->isLoaded() && l->widget()->isVisible(); };
    if (kelpaa(m_odotettu))
        return m_odotettu;
    for (QWidget* w = QApplication::activeWindow(); w;) {
        if (Lomake* l = omistaja(w); kelpaa(l))
            return l;
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    }
    return kelpaa(m_aktiivinen) ? m_aktiivinen : nullptr;
}

void Ikkunarekisteri::palauta(Lomake* avaaja)
{
    if (!avaaja || !avaaja->isLoaded() || m_suljetaanMuut)
        return;
    QWidget* w = avaaja->widget();
    if (!w->isVisible())
        return;
    if (QApplication::activeWindow() == w && m_aktiivinen == avaaja)
        return;
    w->raise();
    w->activateWindow();
    // Whatever the window system activates before the owner is late, and the owner's own
    // activation from it is left to the handback, which runs once control is back in the event
    // loop: the code after the dialog in the opener's handler has run by then.
    m_odotettu = avaaja;
    m_palautus = avaaja;
}

void Ikkunarekisteri::jatkaPalautusta(int viive)
{
    if (!m_palautus)
        return;
    QTimer::singleShot(viive, this, [this] {
        if (!m_palautus)
            return;
        // The reading whose window closed has its last step to finish; events run only between
        // its steps, about every 30 ms.
        if (kiireessa()) {
            jatkaPalautusta(30);
            return;
        }
        Lomake* l = m_palautus;
        m_palautus = nullptr;
        aktivoitui(l);
    });
}

void Ikkunarekisteri::naytaTaakse(QWidget* ikkuna)
{
    if (!ikkuna || ikkuna->isVisible())
        return;
    Lomake* edessa = this->edessa(omistaja(ikkuna));
    QWidget* etu = edessa ? edessa->widget()->window() : nullptr;
    if (!etu || etu == ikkuna) {
        ikkuna->show();
        return;
    }
    // A window manager focuses and raises a window that maps unless it is told the user did not
    // ask for it; a platform that activates it anyway is answered by bringing the front back.
    const bool ennen = ikkuna->testAttribute(Qt::WA_ShowWithoutActivating);
    ikkuna->setAttribute(Qt::WA_ShowWithoutActivating, true);
    ikkuna->show();
    ikkuna->setAttribute(Qt::WA_ShowWithoutActivating, ennen);
    etu->raise();
    etu->activateWindow();
    // An activation of the window shown is the window system's, not the user's: the handlers run
    // none, and the window in front has its own already.
    m_odotettu = edessa;
}

void Ikkunarekisteri::suljeMuut(Lomake* paitsi)
{
    const QList<Lomake*> kopio = m_ladatut;
    const bool ennen = m_suljetaanMuut;
    m_suljetaanMuut = true;
    for (auto it = kopio.crbegin(); it != kopio.crend(); ++it)
        if (*it != paitsi && m_ladatut.contains(*it))
            (*it)->close();
    m_suljetaanMuut = ennen;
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
            if (l == m_palautus)
                return QObject::eventFilter(o, e); // the handback runs it
            aktivoitui(l);
        }
    }
    return QObject::eventFilter(o, e);
}
