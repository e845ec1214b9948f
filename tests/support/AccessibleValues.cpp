/*
 * Checks what assistive tools are offered by a window's number boxes and by the descriptions of a
 * few named windows and controls, returning one line per fault. spinBoxFaults checks each visible
 * box of the window for its role, focus stops, bounds, shown value and stepping. Stepping uses a
 * real Up key press, and the value is restored through the accessibility value interface.
 * promptFaults and resultFaults compare accessible descriptions with the texts of named labels.
 * valueFaults joins all three lists.
 */
#include "AccessibleValues.h"

#include "platform/ui/Ohjaimet.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace accessible {
namespace {

// Falls back to the class name, so an unnamed box is still reported by something.
QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Roles with no wording here are reported by their number.
QString roleName(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::Client:
        return QStringLiteral("a filler");
    case QAccessible::Grouping:
        return QStringLiteral("a group");
    case QAccessible::EditableText:
        return QStringLiteral("a text");
    case QAccessible::Dialog:
        return QStringLiteral("a dialog");
    case QAccessible::Window:
        return QStringLiteral("a window");
    case QAccessible::SpinBox:
        return QStringLiteral("a spin box");
    default:
        return QStringLiteral("role %1").arg(int(r));
    }
}

// A box that shows a whole number: the program's spinner, or a Qt spin box.
bool numberBox(const QWidget* w)
{
    return qobject_cast<const UpDownBox*>(w) || qobject_cast<const QSpinBox*>(w);
}

// The static_cast holds only for widgets that already passed numberBox. For the program's spinner,
// the value lives in its buddy text box.
QString shownText(QWidget* w)
{
    if (auto* u = qobject_cast<UpDownBox*>(w))
        return u->buddy()->text();
    return static_cast<QSpinBox*>(w)->text();
}

// The box's own bounds and step.
struct Bounds {
    int min, max, step;
};

// Has the same precondition as shownText: the widget must have passed numberBox.
Bounds boundsOf(QWidget* w)
{
    if (auto* u = qobject_cast<UpDownBox*>(w))
        return {u->minimum(), u->maximum(), u->step()};
    auto* s = static_cast<QSpinBox*>(w);
    return {s->minimum(), s->maximum(), s->singleStep()};
}

// The parts of a box that could take the focus apart from it.
QList<QWidget*> partsOf(QWidget* w)
{
    // A Qt spin box keeps its line edit out of the tree, so only the spinner's parts can become
    // separate focus stops.
    if (auto* u = qobject_cast<UpDownBox*>(w))
        return {u->buddy(), u->upButton(), u->downButton()};
    return {};
}

// Values are compared as text, so "5" and the shown text "05" would differ.
QString valueText(QAccessibleValueInterface* v)
{
    return v->currentValue().toString();
}

// A missing widget reads as an empty description, which the callers count as a fault wherever they
// require text.
QString descriptionOf(QWidget* w)
{
    QAccessibleInterface* i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return i ? i->text(QAccessible::Description) : QString();
}

QString textOf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return {};
}

// A missing child or a widget of another kind gives an empty text.
QString childText(QWidget* window, const char* name)
{
    const QWidget* w = window->findChild<QWidget*>(QLatin1String(name));
    return w ? textOf(w) : QString();
}

// A description read as a tool reads it: its blanks and line breaks as single blanks.
bool carries(const QString& description, const QString& text)
{
    // An empty text is always carried, so an absent label never faults here by itself.
    return description.simplified().contains(text.simplified());
}

} // namespace

QStringList spinBoxFaults(QWidget* window)
{
    QStringList out;
    const QString ikkuna = window->objectName();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The `window()` test skips boxes in tool windows the window shows over itself, since
        // those belong to another window.
        if (!numberBox(w) || !w->isVisible() || w->window() != window)
            continue;
        const QString nimi = ikkuna + QStringLiteral(": ") + nameOf(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (!i) {
            out << nimi + QStringLiteral(" is not offered to assistive tools");
            continue;
        }
        if (i->role() != QAccessible::SpinBox)
            out << nimi + QStringLiteral(" is read as ") + roleName(i->role()) + QStringLiteral(", not as a spin box");
        if (!(w->focusPolicy() & Qt::TabFocus))
            out << nimi + QStringLiteral(" is no focus stop of its own");
        for (QWidget* osa : partsOf(w))
            if (osa->focusPolicy() & Qt::TabFocus)
                out << nimi + QStringLiteral(": its part ") + nameOf(osa) +
                        QStringLiteral(" is a focus stop apart from it");
        QAccessibleValueInterface* v = i->valueInterface();
        if (!v) {
            out << nimi + QStringLiteral(" offers no value");
            continue;
        }
        const Bounds b = boundsOf(w);
        // Qt's own spin box offers no step; a step offered must be the box's.
        const int askel = v->minimumStepSize().toInt();
        if (v->minimumValue().toInt() != b.min || v->maximumValue().toInt() != b.max || (askel != 0 && askel != b.step))
            out << nimi +
                    QStringLiteral(" offers the bounds %1 to %2 in steps of %3, and takes %4 to %5 in steps of %6")
                        .arg(v->minimumValue().toInt())
                        .arg(v->maximumValue().toInt())
                        .arg(askel)
                        .arg(b.min)
                        .arg(b.max)
                        .arg(b.step);
        const QString naytetty = shownText(w);
        if (valueText(v) != naytetty)
            out << nimi + QStringLiteral(" offers the value \"") + valueText(v) + QStringLiteral("\" and shows \"") +
                    naytetty + QLatin1Char('"');
        // A disabled box would ignore the key, so its stepping is not tested.
        if (!w->isEnabled())
            continue;
        const int ennen = v->currentValue().toInt();
        // The expected value clamps at the maximum: at 9 with step 5 and maximum 10 it is 10.
        const int odotettu = qMin(ennen + b.step, b.max);
        QTest::keyClick(w, Qt::Key_Up);
        const QString odotettuTeksti = QString::number(odotettu);
        if (valueText(v) != odotettuTeksti || shownText(w) != odotettuTeksti)
            out << nimi + QStringLiteral(" does not step from ") + QString::number(ennen) + QStringLiteral(" to ") +
                    odotettuTeksti + QStringLiteral(" with Up: it offers \"") + valueText(v) +
                    QStringLiteral("\" and shows \"") + shownText(w) + QLatin1Char('"');
        // Puts the box back so later checks and the test see its former value, and also checks
        // that a tool can set the value.
        v->setCurrentValue(ennen);
        if (v->currentValue().toInt() != ennen)
            out << nimi + QStringLiteral(" does not take its value back from a tool");
    }
    return out;
}

QStringList promptFaults(QWidget* window)
{
    QStringList out;
    const QString ikkuna = window->objectName();
    // This is the window of the widget that owns this window, or none for a top-level window.
    QWidget* omistaja = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (ikkuna == QLatin1String("frmNumeronSyotto")) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(window);
        if (i && i->role() != QAccessible::Dialog)
            out << ikkuna + QStringLiteral(" is read as ") + roleName(i->role()) + QStringLiteral(", not as a dialog");
        const QString tila = omistaja ? childText(omistaja, "stb_panel1") : QString();
        const QString kuvaus = descriptionOf(window);
        // The pad's description must equal the status bar's text exactly, and an empty status text
        // is itself a fault.
        if (kuvaus != tila || tila.isEmpty())
            out << ikkuna + QStringLiteral(": the pad's description \"") + kuvaus +
                    QStringLiteral("\" is not the status bar's question \"") + tila + QLatin1Char('"');
    }
    if (ikkuna == QLatin1String("frmIsoMaali")) {
        const QString kysymys = descriptionOf(omistaja);
        const QString kuvaus = descriptionOf(window);
        if (kysymys.isEmpty() || !carries(kuvaus, kysymys))
            out << ikkuna + QStringLiteral(": the description \"") + kuvaus +
                    QStringLiteral("\" does not carry the pad's question \"") + kysymys + QLatin1Char('"');
    }
    return out;
}

QStringList resultFaults(QWidget* window)
{
    QStringList out;
    const QString ikkuna = window->objectName();
    if (ikkuna == QLatin1String("frmLisaaOttelu")) {
        const QString koti = childText(window, "txtTulos_0"), vieras = childText(window, "txtTulos_1");
        const QString erat = childText(window, "lblEraTulokset");
        // The score is "home - away" once either side is entered. If only the home side is 3, it
        // reads "3 - ", and it is trimmed to "3 -" before the check.
        const QString tulos = koti.isEmpty() && vieras.isEmpty() ? QString() : koti + QStringLiteral(" - ") + vieras;
        const QString ottelu = childText(window, "lblValittuKotiJoukkue") + QLatin1Char(' ') +
            childText(window, "lblJoukkueValiViiva") + QLatin1Char(' ') + childText(window, "lblValittuVierasJoukkue");
        for (const char* nimi : {"cmdLisaa", "txtKommentti"}) {
            const QString kuvaus = descriptionOf(window->findChild<QWidget*>(QLatin1String(nimi)));
            const QString missa = ikkuna + QStringLiteral(": ") + QLatin1String(nimi) +
                QStringLiteral("'s description \"") + kuvaus + QLatin1Char('"');
            // The match line is only required once a score is entered.
            if (!tulos.isEmpty() && !carries(kuvaus, ottelu))
                out << missa + QStringLiteral(" lacks the match \"") + ottelu.simplified() + QLatin1Char('"');
            if (!carries(kuvaus, tulos.trimmed()))
                out << missa + QStringLiteral(" lacks the score \"") + tulos + QLatin1Char('"');
            if (!carries(kuvaus, erat))
                out << missa + QStringLiteral(" lacks the periods \"") + erat + QLatin1Char('"');
            // When neither a score nor periods are entered, the description must be empty.
            if (tulos.isEmpty() && erat.isEmpty() && !kuvaus.isEmpty())
                out << missa + QStringLiteral(" tells a result where none is entered");
        }
    }
    if (ikkuna == QLatin1String("frmOttelu")) {
        const QString rivi = childText(window, "lblOttelu"), pvm = childText(window, "lblPelattuAika");
        const QString kuvaus = descriptionOf(window);
        const QString missa = ikkuna + QStringLiteral("'s description \"") + kuvaus + QLatin1Char('"');
        // Empty labels count as faults here, unlike in carries alone.
        if (rivi.isEmpty() || !carries(kuvaus, rivi))
            out << missa + QStringLiteral(" lacks the match line \"") + rivi + QLatin1Char('"');
        if (pvm.isEmpty() || !carries(kuvaus, pvm))
            out << missa + QStringLiteral(" lacks the date \"") + pvm + QLatin1Char('"');
    }
    return out;
}

QStringList valueFaults(QWidget* window)
{
    return spinBoxFaults(window) + promptFaults(window) + resultFaults(window);
}

} // namespace accessible
