#pragma once
// The ways a user changes a choice in a chart window: the mouse, the keyboard (an arrow key moves
// the choice to the next option in its frame; the space bar ticks a box), a program that sets it,
// and an assistive tool through the accessibility interface, whose toggle gives no click. A
// window acts on the choice's toggled state, so each of them redraws.
#include "support/UiFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <cstdlib>

namespace tilastotesti {

enum class Tapa { Hiiri, Nappaimisto, Ohjelma, Saavutettavuus };

// The data table of a test run once for each way.
inline void lisaaTavat()
{
    QTest::addColumn<int>("tapa");
    QTest::newRow("mouse") << int(Tapa::Hiiri);
    QTest::newRow("keyboard") << int(Tapa::Nappaimisto);
    QTest::newRow("program") << int(Tapa::Ohjelma);
    QTest::newRow("accessibility") << int(Tapa::Saavutettavuus);
}

// Chooses `uusi` the given way; `nyt` is the option chosen now in its frame, from which the arrow
// key moves (none for a check box, which the space bar ticks).
inline void vaihda(Lomake& f, const char* nyt, const char* uusi, Tapa tapa)
{
    QAbstractButton* o = fixture::find<QAbstractButton>(f, QLatin1String(uusi));
    switch (tapa) {
    case Tapa::Hiiri:
        QTest::mouseClick(o, Qt::LeftButton);
        break;
    case Tapa::Nappaimisto:
        if (nyt) {
            auto* edellinen = fixture::find<QAbstractButton>(f, QLatin1String(nyt));
            f.widget()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.widget()));
            edellinen->setFocus(Qt::TabFocusReason);
            const QPoint d = o->geometry().center() - edellinen->geometry().center();
            const Qt::Key nuoli = std::abs(d.y()) >= std::abs(d.x()) ? (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up)
                : d.x() > 0                                          ? Qt::Key_Right
                                                                     : Qt::Key_Left;
            QTest::keyClick(edellinen, nuoli);
        } else {
            QTest::keyClick(o, Qt::Key_Space);
        }
        break;
    case Tapa::Ohjelma:
        o->setChecked(true);
        break;
    case Tapa::Saavutettavuus: {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        QVERIFY(a && a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
    QCOMPARE(o->isChecked(), true);
}

} // namespace tilastotesti
