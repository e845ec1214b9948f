#pragma once
// A program run of windows on a fresh database, with every seam scripted.
#include "Fixture.h"
#include "FrontWatch.h"
#include "LayoutCheck.h"

#include "app/Nakymat.h"
#include "core/Sovellus.h"
#include "platform/ui/Sovelluskehys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>

namespace fixture {

class AppEnvironment : public Environment {
public:
    explicit AppEnvironment(bool loadSettings = true)
        : Environment(loadSettings),
          app(bas),
          front([this]() -> QWidget* {
              Lomake* l = app.ikkunat().edessa();
              return l ? l->widget()->window() : nullptr;
          })
    {
        rekisteroiNakymat(app);
        const auto shows = [this](const QString& text, QWidget* parent) { front.boxShows(text, parent); };
        fakes.messages.watch = shows;
        fakes.inputs.watch = shows;
        fakes.files.watch = shows;
    }
    ~AppEnvironment()
    {
        front.forget();
        fakes.messages.watch = fakes.inputs.watch = fakes.files.watch = {};
        app.gbOhjelmaSulkeutuu = true;
    }
    Sovellus app;
    // Every box's window is active again after it.
    FrontWatch front;
};

// The box the main window greets the first start with: a test that shows the main window on a
// fresh database scripts it before.
inline void expectGreeting(fakes::FakeMessageBoxes& messages)
{
    messages.expectOk(QStringLiteral("Olet käynnistänyt Tarvanti ohjelman ensimmäistä kertaa, tervetuloa!\r\n\r\n"
                                     "Ohjelman asetuksia voit muuttaa 'Asetukset' -sivulta (paina F8)."));
}

// The widget of a window by object name; fails the test when it is missing.
template <class T> T* find(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    T* w = root->objectName() == name ? qobject_cast<T*>(root) : nullptr;
    if (!w)
        w = root->findChild<T*>(name);
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no widget named %1").arg(name)), __FILE__, __LINE__);
    return w;
}

template <class T> T* find(Lomake& l, const QString& name)
{
    return find<T>(l.widget(), name);
}

// A user's pick of row i in a drop-down list: the choice and the signal its click gives.
inline void pick(QComboBox* c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Lets queued events (deferred deletes, queued activations) run.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// What a user does in a window, by the object names of its controls, each followed by the events
// it queues; a missing control fails the test.
inline void click(Lomake& l, const char* name)
{
    if (auto* b = find<QAbstractButton>(l, QLatin1String(name)))
        QTest::mouseClick(b, Qt::LeftButton);
    settle();
}

inline void choose(Lomake& l, const char* comboName, const QString& text)
{
    if (auto* c = find<QComboBox>(l, QLatin1String(comboName)))
        pick(c, c->findText(text));
    settle();
}

inline void chooseTab(Lomake& l, const char* tabBarName, int i)
{
    if (auto* t = find<QTabBar>(l, QLatin1String(tabBarName)))
        t->setCurrentIndex(i);
    settle();
}

// A menu item or toolbar action by its object name; the events it queues are left to the caller.
inline void trigger(Lomake& l, const char* name)
{
    if (QAction* a = l.widget() ? l.widget()->findChild<QAction*>(QLatin1String(name)) : nullptr)
        a->trigger();
    else
        QTest::qFail(qPrintable(QStringLiteral("no action named %1").arg(QLatin1String(name))), __FILE__, __LINE__);
}

// The application object's last-resort catch fails the running test: every window handler that
// reaches the database catches its own failures, and a test that sees one reach the event loop
// has found a handler that does not.
inline void failOnSafetyNet(Sovelluskehys& app)
{
    app.tietokantavirhe = [](const db::DbError& e) {
        QTest::qFail(qPrintable(QStringLiteral("a database failure reached the event loop: ") + e.description()),
                     __FILE__, __LINE__);
    };
}

// The program's form font while it lives, the test's own font again after: what a caption
// needs is measured as the program draws it.
class FormFont {
public:
    FormFont() : m_before(QApplication::font()) { Sovelluskehys::asetaLomakefontti(); }
    ~FormFont() { QApplication::setFont(m_before); }
    FormFont(const FormFont&) = delete;
    FormFont& operator=(const FormFont&) = delete;

private:
    QFont m_before;
};

// Every option button and check box under `root` that shows less than its whole caption (as the
// layout check measures it), or reaches out of its parent.
inline QStringList cutCaptions(QWidget* root)
{
    QStringList cut;
    const auto check = [&cut](QWidget* w) {
        if (!layout::textFaults(w).isEmpty() || !w->parentWidget()->rect().contains(w->geometry()))
            cut << w->objectName();
    };
    for (auto* w : root->findChildren<QRadioButton*>())
        check(w);
    for (auto* w : root->findChildren<QCheckBox*>())
        check(w);
    return cut;
}

} // namespace fixture

// The main of a window test: QTEST_MAIN on the program's application object, with its safety
// net failing the test.
#define TARVANTI_WINDOW_TEST_MAIN(TestObject)                                                                          \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(Sovelluskehys) fixture::failOnSafetyNet(app);)
