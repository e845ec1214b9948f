#include "TabCycle.h"

#include <QAction>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace tabcycle {
namespace {

bool isToolbarButton(const QWidget* w)
{
    return qobject_cast<const QToolButton*>(w) && qobject_cast<const QToolBar*>(w->parentWidget()) &&
        w->objectName() != QLatin1String("qt_toolbar_ext_button");
}

bool usable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

// The presses a control may keep the focus for as it moves within it: a date box walks its fields.
int parts(const QWidget* w)
{
    if (auto* d = qobject_cast<const QDateTimeEdit*>(w))
        return qMax(1, d->sectionCount());
    return 1;
}

QWidget* focusOf(QWidget* window)
{
    QWidget* f = window->focusWidget();
    return f ? owner(f) : nullptr;
}

// The enabled, shown toolbar buttons of the window, each toolbar's in its order.
QList<QWidget*> toolbarButtons(QWidget* window)
{
    QList<QWidget*> out;
    for (QToolBar* tb : window->findChildren<QToolBar*>()) {
        if (tb->window() != window || !tb->isVisible())
            continue;
        for (QAction* a : tb->actions())
            if (QWidget* b = tb->widgetForAction(a); b && isToolbarButton(b) && usable(b))
                out << b;
    }
    return out;
}

// An option button of an exclusive group: Tab goes to the chosen one, the arrow keys to the others.
const QObject* optionGroup(const QWidget* w)
{
    auto* r = qobject_cast<const QRadioButton*>(w);
    if (!r)
        return nullptr;
    if (r->group() && r->group()->exclusive())
        return r->group();
    return r->autoExclusive() ? r->parentWidget() : nullptr;
}

bool reached(const QWidget* c, const QList<QWidget*>& visits)
{
    if (visits.contains(c))
        return true;
    const QObject* g = optionGroup(c);
    return g && std::any_of(visits.cbegin(), visits.cend(), [g](const QWidget* w) { return w && optionGroup(w) == g; });
}

// Once round from the walk's first control: each control in the order of its first visit.
QList<QWidget*> round(const QList<QWidget*>& visits)
{
    QList<QWidget*> out;
    for (QWidget* w : visits) {
        if (!out.isEmpty() && w == out.last())
            continue;
        if (out.contains(w))
            break;
        out << w;
    }
    return out;
}

} // namespace

QWidget* owner(QWidget* w)
{
    QWidget* o = w;
    for (QWidget* p = w->parentWidget(); p && p->window() == w->window(); p = p->parentWidget()) {
        QWidget* f = p;
        while (f->focusProxy())
            f = f->focusProxy();
        if (f == w)
            o = p;
        if (p->isWindow())
            break;
    }
    return o;
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("no control");
    if (!w->objectName().isEmpty())
        return w->objectName();
    // A toolbar's button goes by its action, as the windows name them by position.
    if (auto* b = qobject_cast<const QToolButton*>(w);
        b && isToolbarButton(b) && b->defaultAction() && !b->defaultAction()->objectName().isEmpty())
        return b->defaultAction()->objectName() + QStringLiteral(" \"") + b->text().trimmed() + QLatin1Char('"');
    const QString name = QString::fromLatin1(w->metaObject()->className());
    return w->parentWidget() && !w->isWindow() ? name + QStringLiteral(" in ") + nameOf(w->parentWidget()) : name;
}

QList<QWidget*> controls(QWidget* window)
{
    const QList<QWidget*> napit = toolbarButtons(window);
    QList<QWidget*> out;
    // The focus order, from the window round to it again.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !usable(w) || w->focusProxy())
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || napit.contains(w))
            continue;
        if (QWidget* o = owner(w); !out.contains(o))
            out << o;
    }
    for (QWidget* b : napit)
        if (!out.contains(b))
            out << b;
    return out;
}

QList<QWidget*> walk(QWidget* window, bool forwards, int presses)
{
    QList<QWidget*> out;
    for (int i = 0; i < presses; ++i) {
        QWidget* kohde = window->focusWidget() ? window->focusWidget() : window;
        if (forwards)
            QTest::keyClick(kohde, Qt::Key_Tab);
        else
            QTest::keyClick(kohde, Qt::Key_Backtab, Qt::ShiftModifier);
        out << focusOf(window);
    }
    return out;
}

QStringList faults(QWidget* window)
{
    const QString ikkuna = nameOf(window);
    const QList<QWidget*> kaikki = controls(window);
    int painalluksia = 2;
    for (QWidget* c : kaikki)
        painalluksia += parts(c);
    QStringList out;
    for (const bool eteen : {true, false}) {
        const QString nappain = eteen ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
        QWidget* ennen = focusOf(window);
        const QList<QWidget*> kaynnit = walk(window, eteen, 2 * painalluksia);
        int pysyi = 0;
        QList<QWidget*> ansat;
        for (QWidget* w : kaynnit) {
            pysyi = w && w == ennen ? pysyi + 1 : 0;
            if (w && kaikki.size() > 1 && pysyi >= parts(w) && !ansat.contains(w)) {
                ansat << w;
                out << ikkuna + QStringLiteral(": ") + nameOf(w) + QStringLiteral(" keeps the focus over ") + nappain;
            }
            ennen = w;
        }
        for (QWidget* c : kaikki)
            if (!reached(c, kaynnit))
                out << ikkuna + QStringLiteral(": ") + nappain + QStringLiteral(" does not reach ") + nameOf(c);
        if (!eteen)
            continue;
        // The toolbar's buttons come one after another in their order, after the window's own
        // controls and before the walk is round to them again.
        const QList<QWidget*> napit = toolbarButtons(window);
        const QList<QWidget*> kierros = round(kaynnit);
        const qsizetype alku = napit.isEmpty() ? -1 : kierros.indexOf(napit.first());
        if (alku < 0)
            continue;
        QList<QWidget*> jono = kierros.mid(alku) + kierros.mid(0, alku);
        if (jono.mid(0, napit.size()) != napit) {
            QStringList nimet;
            for (QWidget* w : jono)
                nimet << nameOf(w);
            out << ikkuna + QStringLiteral(": the toolbar is not walked in its order after the controls: ") +
                    nimet.join(QStringLiteral(", "));
        }
    }
    return out;
}

} // namespace tabcycle
