// What an assistive tool is told of the focus as a window opens: of no control that does not
// show, and last of the control the window gives the focus to. Qt's table view tells a tool of
// its new current cell as the focus whether it shows or not, so a month view's days, hidden in a
// date box's pop-up or in a window not shown, would make a screen reader speak of a day the user
// never sees, after the real focus, whenever a date is set into them.
#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "match_entry/frmLisaaOttelu.h"
#include "ottelut/OttelunTallennus.h"
#include "platform/ui/FlexGrid.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// The focus events a tool would be sent while the recorder lives, by the object's name, each
// with whether its widget showed when it was told. Only a platform with an accessibility bridge
// sends them (the test run on an X display with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1); offscreen
// none is sent, and the test sees the cause instead: a hidden table that still hears of its
// current cell.
struct Kohdistukset {
    Kohdistukset()
    {
        s_tapahtumat.clear();
        m_edellinen = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            if (e->type() != QAccessible::Focus || !e->object())
                return;
            auto* w = qobject_cast<QWidget*>(e->object());
            s_tapahtumat << std::make_pair(e->object()->objectName(), w && w->isVisible());
        });
    }
    ~Kohdistukset() { QAccessible::installUpdateHandler(m_edellinen); }
    QStringList piilossa() const
    {
        QStringList out;
        for (const auto& [nimi, nakyva] : s_tapahtumat)
            if (!nakyva)
                out << nimi;
        return out;
    }
    QString viimeinen() const { return s_tapahtumat.isEmpty() ? QString() : s_tapahtumat.last().first; }
    QAccessible::UpdateHandler m_edellinen = nullptr;
    static inline QList<std::pair<QString, bool>> s_tapahtumat;
};

// A table by its name and the nearest name above it.
QString paikka(const QWidget* v)
{
    const QWidget* ylempi = v->parentWidget();
    while (ylempi && ylempi->objectName().isEmpty())
        ylempi = ylempi->parentWidget();
    return v->objectName() + QStringLiteral(" in ") + (ylempi ? ylempi->objectName() : QString());
}

// The tables under `ikkuna` (its pop-ups' too) that do not show and still hear of a new current
// cell from their selection, where Qt's table view tells a tool of it. The flexible grid tells a
// tool of its cells only while it has the focus. The look leaves each as it found it.
QStringList piilossaKuulevat(QWidget* ikkuna)
{
    QStringList out;
    for (QTableView* v : ikkuna->findChildren<QTableView*>()) {
        if (v->isVisible() || qobject_cast<FlexGrid*>(v) || !v->selectionModel())
            continue;
        const char* signaali = SIGNAL(currentChanged(QModelIndex, QModelIndex));
        const char* vastaanotin = SLOT(currentChanged(QModelIndex, QModelIndex));
        if (QObject::disconnect(v->selectionModel(), signaali, v, nullptr)) {
            out << paikka(v);
            QObject::connect(v->selectionModel(), signaali, v, vastaanotin);
        }
    }
    return out;
}

// A league of two teams and one match between them.
struct Ottelu {
    fixture::AppEnvironment env;
    qint32 peli = 0;
    Ottelu()
    {
        const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
        ottelut::OttelunTiedot t;
        t.miKotiLiiga = t.miVierasLiiga = liiga;
        t.miKotiJoukkue = env.addTeam(liiga, QStringLiteral("Tappara"));
        t.miVierasJoukkue = env.addTeam(liiga, QStringLiteral("HIFK"));
        t.giKotiTulos = {3, 1, 1, 1, -1};
        t.giVierasTulos = {2, 0, 1, 1, -1};
        t.aika = QDateTime(QDate(2026, 1, 12), QTime(18, 30));
        peli = ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet()).peliId;
    }
};

using Avaa = std::function<QWidget*(Ottelu&)>;

} // namespace

Q_DECLARE_METATYPE(Avaa)

class TestKohdistus : public QObject {
    Q_OBJECT
private slots:
    void onlyShownControlsAreToldAsFocused_data();
    void onlyShownControlsAreToldAsFocused();
};

void TestKohdistus::onlyShownControlsAreToldAsFocused_data()
{
    QTest::addColumn<Avaa>("avaa");
    QTest::addColumn<QString>("kohdistus"); // the control the window gives the focus to
    QTest::addColumn<QStringList>("kuukausinakymat"); // the month views' days, hidden as it opens

    QTest::newRow("the match window") << Avaa([](Ottelu& o) -> QWidget* {
        auto& f = o.env.app.lomake<frmOttelu>();
        f.avaaOttelu(o.peli);
        return f.widget();
    }) << QStringLiteral("txtLisatietoja")
                                      << QStringList{QStringLiteral("qt_calendar_calendarview in mtvMuutaPvm")};
    QTest::newRow("the add-match window") << Avaa([](Ottelu& o) -> QWidget* {
        auto& f = o.env.app.lomake<frmLisaaOttelu>();
        f.show();
        return f.widget();
    }) << QStringLiteral("cboKotiLiiga")
                                          << QStringList{QStringLiteral("qt_calendar_calendarview in qt_datetimedit_calendar")};
}

void TestKohdistus::onlyShownControlsAreToldAsFocused()
{
    QFETCH(Avaa, avaa);
    QFETCH(QString, kohdistus);
    QFETCH(QStringList, kuukausinakymat);
    Ottelu o;
    Kohdistukset kohdistukset;
    QWidget* ikkuna = avaa(o);
    QVERIFY(ikkuna);
    QVERIFY(QTest::qWaitForWindowActive(ikkuna));
    QTRY_VERIFY(ikkuna->focusWidget());
    fixture::settle();
    QCOMPARE(ikkuna->focusWidget()->objectName(), kohdistus);
    QCOMPARE(kohdistukset.piilossa(), QStringList());
    QCOMPARE(kohdistukset.viimeinen(), QAccessible::isActive() ? kohdistus : QString());
    // What offscreen sees of the same: the hidden days are there, and none hears of its day.
    QStringList paivat;
    for (QTableView* v : ikkuna->findChildren<QTableView*>())
        if (!v->isVisible() && !qobject_cast<FlexGrid*>(v))
            paivat << paikka(v);
    QCOMPARE(paivat, kuukausinakymat);
    QCOMPARE(piilossaKuulevat(ikkuna), QStringList());
}

TARVANTI_WINDOW_TEST_MAIN(TestKohdistus)
#include "tst_kohdistus.moc"
