#include "Announce.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cstddef>
#include <utility>

namespace ui {
namespace {

// The notification: an object of the accessibility tree alone, under the application (under the
// window, a tool would read the window's name and description before it), shown anew with each
// text. It is no widget, so no window lays it out, Tab never meets it and it paints nothing.
class Notice : public QAccessibleInterface {
public:
    void set(QWidget* window, const QString& text)
    {
        m_window = window;
        m_text = text;
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_text;
};

// A few for the program, taken in turn: a tool reads a notification's text as it comes to its
// event, and a text told at once after another (a choice, then the count its read gives) must not
// overwrite it there, nor a text told again show no new notification. The accessibility cache
// owns them once they are registered.
Notice* notice()
{
    static const std::array<Notice*, 8> kaikki = [] {
        std::array<Notice*, 8> a {};
        for (Notice*& n : a) {
            n = new Notice;
            QAccessible::registerAccessibleInterface(n);
        }
        return a;
    }();
    static std::size_t seuraava = 0;
    Notice* n = kaikki[seuraava];
    seuraava = (seuraava + 1) % kaikki.size();
    return n;
}

ToolWatcher s_watcher = nullptr;

// A text waiting for its window's activation, owned by the window.
class ActiveWait : public QObject {
public:
    ActiveWait(QWidget* window, const QString& text) : QObject(window), m_window(window), m_text(text)
    {
        setObjectName(QStringLiteral("ui::ActiveWait"));
        window->installEventFilter(this);
    }

    void replace(const QString& text) { m_text = text; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_window && e->type() == QEvent::WindowActivate) {
            m_window->removeEventFilter(this);
            // Out of the search while it waits for its deletion: a text told after it waits anew.
            setObjectName(QString());
            announce(m_window, m_text);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    QString m_text;
};

// The keys with which a closed drop-down steps to another item or finds one by its first letters.
// Others (Space, F4 and Alt+Down open the list; Enter and Escape go on to the window) choose
// nothing of their own.
bool choosingKey(const QKeyEvent& k)
{
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (k.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Space:
        return false;
    default:
        return !k.text().isEmpty() && k.text().front().isPrint();
    }
}

} // namespace

void announce(QWidget* window, const QString& text)
{
    if (!window || text.isEmpty())
        return;
    Notice* n = notice();
    n->set(window, text);
    QAccessibleEvent shown(n, QAccessible::ObjectShow);
    tellTools(&shown);
}

void announceWhenActive(QWidget* window, const QString& text)
{
    if (!window || text.isEmpty())
        return;
    auto* waiting = window->findChild<ActiveWait*>(QStringLiteral("ui::ActiveWait"), Qt::FindDirectChildrenOnly);
    if (window->isActiveWindow()) {
        delete waiting;
        announce(window, text);
    } else if (waiting) {
        waiting->replace(text);
    } else {
        new ActiveWait(window, text);
    }
}

void tellTools(QAccessibleEvent* e)
{
    if (s_watcher)
        s_watcher(e);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(e);
}

ToolWatcher watchTelling(ToolWatcher watcher)
{
    return std::exchange(s_watcher, watcher);
}

bool deliverTellingChoice(QObject* receiver, QEvent* e, const std::function<bool()>& deliver)
{
    auto* c = e->type() == QEvent::KeyPress ? qobject_cast<QComboBox*>(receiver) : nullptr;
    if (!c || !c->hasFocus() || QApplication::activePopupWidget() || !choosingKey(*static_cast<QKeyEvent*>(e)))
        return deliver();
    // The box sets its new item before it tells the window of the choice, so the first change
    // while the key is delivered is the key's own; the connection lives only that long.
    bool kerrottu = false;
    struct Kuuntelu {
        QMetaObject::Connection yhteys;
        ~Kuuntelu() { QObject::disconnect(yhteys); }
    } kuuntelu{QObject::connect(c, &QComboBox::currentIndexChanged, c, [c, &kerrottu](int i) {
        if (kerrottu || i < 0)
            return;
        kerrottu = true;
        announce(c->window(), c->itemText(i));
    })};
    return deliver();
}

} // namespace ui
