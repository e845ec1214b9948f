#include "Announce.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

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

// One for the program; the accessibility cache owns it once it is registered.
Notice* notice()
{
    static Notice* const n = [] {
        auto* uusi = new Notice;
        QAccessible::registerAccessibleInterface(uusi);
        return uusi;
    }();
    return n;
}

} // namespace

void announce(QWidget* window, const QString& text)
{
    if (!QAccessible::isActive() || !window || text.isEmpty())
        return;
    Notice* n = notice();
    n->set(window, text);
    QAccessibleEvent shown(n, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace ui
