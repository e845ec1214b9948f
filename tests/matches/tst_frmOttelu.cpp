#include "support/StatsRows.h"
#include "support/UiFixture.h"

#include "../ottelut/OttelutTestiApu.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "ottelut/OttelunTallennus.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using otteluttesti::ottelu;
using otteluttesti::paiva;

namespace {

struct Pari {
    fixture::AppEnvironment& env;
    qint16 liiga, a, b;
    explicit Pari(fixture::AppEnvironment& e)
        : env(e),
          liiga(e.addLeague(QStringLiteral("Liiga"))),
          a(e.addTeam(liiga, QStringLiteral("Ässät"))),
          b(e.addTeam(liiga, QStringLiteral("Blues")))
    {
    }
    // A match saved by the program, statistics included, on the given day.
    qint32 tallenna(int H, int A, int paivaNro, bool harjoitus = false)
    {
        auto t = statsrows::entry(liiga, a, b, qint16(H), qint16(A));
        t.aika = QDateTime::fromString(paiva(paivaNro), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        t.harjoitusottelu = harjoitus;
        t.kommentti = QStringLiteral("ottelu %1").arg(paivaNro);
        return ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet()).peliId;
    }
};

QString sarake(fixture::AppEnvironment& env, const char* nimi, qint32 peli)
{
    const auto rs =
        env.db().query(QStringLiteral("SELECT %1 FROM Ottelut WHERE Peli_Id = ?").arg(QLatin1String(nimi)), {peli});
    return rs.rows.isEmpty() ? QStringLiteral("<ei riviä>") : rs.rows.first().first().toString();
}

bool nappi(frmOttelu& f, int i)
{
    return f.tbr[i - 1]->isEnabled();
}

} // namespace

class TestFrmOttelu : public QObject {
    Q_OBJECT
private slots:
    void showsTheMatch();
    void toolbarAndMenus();
    void neighboursEnableTheButtons();
    void equalTimesGoByEntryOrder();
    void movingStoresTheEditIntoTheShownMatch();
    void storeKeepsTheTimeOfDay();
    void commentOnlyStoreLeavesTheTime();
    void commentTexts_data();
    void commentTexts();
    void activationKeepsAnUnsavedEdit();
    void openerChoosingAnotherMatchStoresTheEditFirst();
    void matchDeletedElsewhere_data();
    void matchDeletedElsewhere();
    void dateButtonShowsTheMonthView();
    void logos();
    void deletionAnsweredNo();
    void deletionTakesTheStatisticsBack();
    void deletingTheNewestShowsTheOlder();
    void deletingTheOnlyMatchCloses();
    void deletingAPracticeMatch();
    void deletionWithAMissingStatisticsRowChangesNothing();
    void deletionDropsThePendingEdit();
    void silentDeletionTouchesNothingOfTheWindow();
    void busyReadingShowsTheProgressInstead();
    void programCloseStoresThePendingEdit();
};

void TestFrmOttelu::showsTheMatch()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(3, 2, 4);
    env.db().execute(QStringLiteral("UPDATE Ottelut SET Kommentit = '-' WHERE Peli_Id = ?"), {id});
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    auto* mw = qobject_cast<QMainWindow*>(f.widget());
    QCOMPARE(mw->windowTitle(), QStringLiteral("Ottelu"));
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    3 - 2  ( x-x,x-x,x-x )"));
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("05.01.2026"));
    QCOMPARE(f.mtvMuutaPvm->selectedDate(), QDate(2026, 1, 5));
    QCOMPARE(f.mtvMuutaPvm->isVisible(), false);
    QCOMPARE(f.txtLisatietoja->toPlainText(), QString());
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblLisatieto"))->toolTip(),
             QStringLiteral("Voit tehdä ottelun kommentteihin muutoksia (tallentuvat automaattisesti)"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblAika"))->text(), QStringLiteral("Ottelu lisätty / pelattu:"));
    // Showing the match is no edit: closing writes nothing.
    const QStringList ennen = statsrows::tableDump(env.db(), QStringLiteral("Ottelut"));
    QVERIFY(f.close());
    QCOMPARE(statsrows::tableDump(env.db(), QStringLiteral("Ottelut")), ennen);
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
}

void TestFrmOttelu::toolbarAndMenus()
{
    fixture::AppEnvironment env;
    Pari p(env);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(1, 0, 1));
    const QStringList tekstit{QStringLiteral("Sulje       "), QStringLiteral("Edellinen  "),
                              QStringLiteral("Seuraava "), QStringLiteral("Vaihda pvm"),
                              QStringLiteral("Poista      ")};
    const QStringList vihjeet{
        QStringLiteral("Sulkee ikkunan ja tallentaa muutokset"), QStringLiteral("Avaa edellisen ottelun tiedot"),
        QStringLiteral("Avaa seuraavan ottelun tiedot"), QString(), QStringLiteral("Poistaa valitun ottelun")};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.tbr[i]->text(), tekstit[i]);
    // Button 4 has no tip of its own.
    for (int i : {0, 1, 2, 4})
        QCOMPARE(f.tbr[i]->toolTip(), vihjeet[i]);
    QCOMPARE(f.tbr[3]->isCheckable(), true);
    auto* mw = qobject_cast<QMainWindow*>(f.widget());
    // The shared navigation menu, with its own spelling of F2.
    QCOMPARE(mw->findChild<QAction*>(QStringLiteral("mnuSiirryLisaaOttelu"))->text(),
             QStringLiteral("Lis&ää uusi ottelu"));
    QCOMPARE(mw->findChild<QAction*>(QStringLiteral("mnuTiedostoSulje"))->text(), QStringLiteral("&Sulje"));
    QCOMPARE(mw->minimumSize(), mw->maximumSize());
}

void TestFrmOttelu::neighboursEnableTheButtons()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanhin = p.tallenna(1, 0, 1), keski = p.tallenna(2, 0, 2), uusin = p.tallenna(3, 0, 3, true);
    // Another pairing is not among the neighbours.
    const qint16 muu = env.addLeague(QStringLiteral("Cup"));
    ottelu(env, muu, p.a, p.liiga, p.b, 1, 1, paiva(2));
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusin);
    QCOMPARE(nappi(f, 2), true);
    QCOMPARE(nappi(f, 3), false);
    f.tbr[1]->trigger();
    QCOMPARE(f.piPeli_Id, keski);
    QCOMPARE(nappi(f, 2), true);
    QCOMPARE(nappi(f, 3), true);
    f.tbr[1]->trigger();
    QCOMPARE(f.piPeli_Id, vanhin);
    QCOMPARE(nappi(f, 2), false);
    QCOMPARE(nappi(f, 3), true);
    f.tbr[2]->trigger();
    QCOMPARE(f.piPeli_Id, keski);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    2 - 0  ( x-x,x-x,x-x )"));
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 2"));
    // Moving without an edit marks nothing stale.
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
    // A pairing of one match disables both.
    const qint16 yksin = env.addTeam(muu, QStringLiteral("Cupjoukkue"));
    f.avaaOttelu(ottelu(env, muu, yksin, muu, yksin, 1, 1, paiva(9)));
    f.aktivoi();
    QCOMPARE(nappi(f, 2), false);
    QCOMPARE(nappi(f, 3), false);
}

void TestFrmOttelu::equalTimesGoByEntryOrder()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 eka = p.tallenna(1, 0, 5), toka = p.tallenna(2, 0, 5);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(eka);
    QCOMPARE(nappi(f, 3), true);
    f.tbr[2]->trigger();
    QCOMPARE(f.piPeli_Id, toka);
}

void TestFrmOttelu::movingStoresTheEditIntoTheShownMatch()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1), uusi = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusi);
    f.txtLisatietoja->setPlainText(QStringLiteral("hieno peli"));
    f.tbr[1]->trigger();
    QCOMPARE(sarake(env, "Kommentit", uusi), QStringLiteral("hieno peli"));
    QCOMPARE(sarake(env, "Kommentit", vanha), QStringLiteral("ottelu 1"));
    QCOMPARE(f.piPeli_Id, vanha);
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 1"));
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
}

void TestFrmOttelu::storeKeepsTheTimeOfDay()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.tbr[3]->trigger();
    QTest::mouseClick(f.mtvMuutaPvm, Qt::LeftButton); // focus only
    emit f.mtvMuutaPvm->clicked(QDate(2026, 2, 14));
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("14.02.2026"));
    QCOMPARE(sarake(env, "TapahtumaAika", id), QStringLiteral("2026-01-02 18:30:00"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "TapahtumaAika", id), QStringLiteral("2026-02-14 18:30:00"));
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("ottelu 1"));
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
}

void TestFrmOttelu::commentOnlyStoreLeavesTheTime()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.txtLisatietoja->setPlainText(QStringLiteral("uusi"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "TapahtumaAika", id), QStringLiteral("2026-01-02 18:30:00"));
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("uusi"));
}

void TestFrmOttelu::commentTexts_data()
{
    QTest::addColumn<QString>("laatikko");
    QTest::addColumn<QString>("tallennettu");
    QTest::newRow("empty is a dash") << QString() << QStringLiteral("-");
    QTest::newRow("blanks stay") << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::newRow("text") << QStringLiteral("Jatkoajalla ratkesi") << QStringLiteral("Jatkoajalla ratkesi");
}

void TestFrmOttelu::commentTexts()
{
    QFETCH(QString, laatikko);
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.txtLisatietoja->setPlainText(QStringLiteral("x"));
    f.txtLisatietoja->setPlainText(laatikko);
    QVERIFY(f.close());
    QTEST(sarake(env, "Kommentit", id), "tallennettu");
}

void TestFrmOttelu::activationKeepsAnUnsavedEdit()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.txtLisatietoja->setPlainText(QStringLiteral("kesken"));
    f.aktivoi();
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("kesken"));
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("ottelu 1"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("kesken"));
}

void TestFrmOttelu::openerChoosingAnotherMatchStoresTheEditFirst()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 eka = p.tallenna(1, 0, 1), toka = p.tallenna(2, 0, 7);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(eka);
    f.txtLisatietoja->setPlainText(QStringLiteral("ensimmäisen kommentti"));
    emit f.mtvMuutaPvm->clicked(QDate(2026, 3, 1));
    f.avaaOttelu(toka);
    f.aktivoi();
    QCOMPARE(sarake(env, "Kommentit", eka), QStringLiteral("ensimmäisen kommentti"));
    QCOMPARE(sarake(env, "TapahtumaAika", eka), QStringLiteral("2026-03-01 18:30:00"));
    QCOMPARE(sarake(env, "Kommentit", toka), QStringLiteral("ottelu 7"));
    QCOMPARE(sarake(env, "TapahtumaAika", toka), QStringLiteral("2026-01-08 18:30:00"));
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 7"));
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("08.01.2026"));
}

void TestFrmOttelu::matchDeletedElsewhere_data()
{
    QTest::addColumn<int>("toimi"); // 0 activation, 1 move, 2 close with an edit, 3 delete
    QTest::newRow("activation") << 0;
    QTest::newRow("move") << 1;
    QTest::newRow("close with an edit") << 2;
    QTest::newRow("delete") << 3;
}

void TestFrmOttelu::matchDeletedElsewhere()
{
    QFETCH(int, toimi);
    fixture::AppEnvironment env;
    Pari p(env);
    p.tallenna(1, 0, 1);
    const qint32 id = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    env.db().execute(QStringLiteral("DELETE FROM Ottelut WHERE Peli_Id = ?"), {id});
    const QStringList ennen = statsrows::databaseDump(env.db());
    const std::function<void()> toimet[] = {
        [&] { f.aktivoi(); },
        [&] { f.tbr[1]->trigger(); },
        [&] {
            f.txtLisatietoja->setPlainText(QStringLiteral("myöhässä"));
            f.tbr[0]->trigger();
        },
        [&] {
            env.fakes.messages.answer(platform::Answer::Yes);
            f.tbr[4]->trigger();
        },
    };
    toimet[toimi]();
    QCOMPARE(env.fakes.messages.shown().isEmpty(), false);
    QCOMPARE(env.fakes.messages.shown().last().text, QStringLiteral("Kyseinen ottelu on poistettu."));
    QCOMPARE(env.fakes.messages.shown().last().icon, platform::Icon::Information);
    QVERIFY(!f.isLoaded());
    QCOMPARE(statsrows::databaseDump(env.db()), ennen);
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
}

void TestFrmOttelu::dateButtonShowsTheMonthView()
{
    fixture::AppEnvironment env;
    Pari p(env);
    p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(2, 0, 2));
    f.tbr[3]->trigger();
    QCOMPARE(f.mtvMuutaPvm->isVisible(), true);
    QCOMPARE(nappi(f, 5), false);
    // The month view stays open over a move, with the new match's date.
    f.tbr[1]->trigger();
    QCOMPARE(f.mtvMuutaPvm->isVisible(), true);
    QCOMPARE(f.mtvMuutaPvm->selectedDate(), QDate(2026, 1, 2));
    f.tbr[3]->trigger();
    QCOMPARE(f.mtvMuutaPvm->isVisible(), false);
    QCOMPARE(nappi(f, 5), true);
}

void TestFrmOttelu::logos()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint16 dov = env.addTeam(p.liiga, QStringLiteral("DoVeri"));
    env.bas.gsOhjelmanKansio = env.folder.path();
    QDir(env.folder.path()).mkpath(QStringLiteral("kuvat"));
    QImage kuva(8, 8, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    QVERIFY(kuva.save(env.folder.path() + QStringLiteral("/kuvat/Ässät.gif"), "PNG") ||
            kuva.save(env.folder.path() + QStringLiteral("/kuvat/Ässät.gif")));
    QVERIFY(kuva.save(env.folder.path() + QStringLiteral("/kuvat/DoVeri.png")));
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET Logo = ? WHERE Joukkue_Id = ?"),
                     {env.folder.path() + QStringLiteral("/kuvat/DoVeri.png"), dov});
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(ottelu(env, p.liiga, p.a, p.liiga, dov, 1, 0, paiva(1)));
    QCOMPARE(f.imgKoti->pixmap().isNull(), false);
    QCOMPARE(f.imgVieras->pixmap().isNull(), true);
    // The away team without a picture of its own shows none.
    f.avaaOttelu(ottelu(env, p.liiga, p.a, p.liiga, p.b, 1, 0, paiva(2)));
    f.aktivoi();
    QCOMPARE(f.imgKoti->pixmap().isNull(), false);
    QCOMPARE(f.imgVieras->pixmap().isNull(), true);
}

void TestFrmOttelu::deletionAnsweredNo()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(3, 1, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    const QStringList ennen = statsrows::databaseDump(env.db());
    env.fakes.messages.answer(platform::Answer::No);
    f.tbr[4]->trigger();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    const auto& kysymys = env.fakes.messages.shown()[0];
    QCOMPARE(kysymys.text,
             QStringLiteral("Olet poistamassa ottelua!\r\n\r\nOttelun lisäksi joukkueiden tilastoista poistetaan pelin "
                            "olemassaolo.\r\nHaluatko jatkaa?"));
    QCOMPARE(kysymys.icon, platform::Icon::Information);
    QCOMPARE(kysymys.buttons, platform::Buttons::YesNo);
    QCOMPARE(kysymys.title, QString());
    QCOMPARE(f.tila(), QStringLiteral("Ottelun poisto peruutettu."));
    QCOMPARE(statsrows::databaseDump(env.db()), ennen);
    QVERIFY(f.isLoaded());
}

void TestFrmOttelu::deletionTakesTheStatisticsBack()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 1, 1);
    const qint32 uusi = p.tallenna(0, 2, 3);
    const QString koti = statsrows::rowText(env.db(), p.liiga, p.a),
                  vieras = statsrows::rowText(env.db(), p.liiga, p.b);
    const qint32 poistettava = p.tallenna(3, 2, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(poistettava);
    env.fakes.messages.answer(platform::Answer::Yes);
    f.tbr[4]->trigger();
    QCOMPARE(env.fakes.messages.texts().last(), QStringLiteral("Ottelu poistettu!"));
    QCOMPARE(env.fakes.messages.shown().last().icon, platform::Icon::None);
    QCOMPARE(env.fakes.messages.shown().last().buttons, platform::Buttons::Ok);
    QCOMPARE(sarake(env, "Peli_Id", poistettava), QStringLiteral("<ei riviä>"));
    // The rows are as if only the other two matches had been saved.
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.a), koti);
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.b), vieras);
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
    // The newer neighbour is shown, with its own neighbours found anew.
    QCOMPARE(f.piPeli_Id, uusi);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    0 - 2  ( x-x,x-x,x-x )"));
    QCOMPARE(nappi(f, 2), true);
    QCOMPARE(nappi(f, 3), false);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    f.tbr[1]->trigger();
    QCOMPARE(f.piPeli_Id, vanha);
}

void TestFrmOttelu::deletingTheNewestShowsTheOlder()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1);
    const QString koti = statsrows::rowText(env.db(), p.liiga, p.a),
                  vieras = statsrows::rowText(env.db(), p.liiga, p.b);
    const qint32 uusin = p.tallenna(4, 3, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusin);
    env.fakes.messages.answer(platform::Answer::Yes);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    f.tbr[4]->trigger();
    QCOMPARE(f.piPeli_Id, vanha);
    QCOMPARE(nappi(f, 2), false);
    QCOMPARE(nappi(f, 3), false);
    // Both statistics rows are back where they stood before the deleted match.
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.a), koti);
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.b), vieras);
}

void TestFrmOttelu::deletingTheOnlyMatchCloses()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const QString koti = statsrows::rowText(env.db(), p.liiga, p.a);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(0, 0, 1));
    env.fakes.messages.answer(platform::Answer::Yes);
    f.tbr[4]->trigger();
    QCOMPARE(env.fakes.messages.texts().last(), QStringLiteral("Ottelu poistettu!"));
    QVERIFY(!f.isLoaded());
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.a), koti);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
}

void TestFrmOttelu::deletingAPracticeMatch()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1);
    const qint32 harj = p.tallenna(5, 0, 2, true);
    const QStringList tiedot = statsrows::tableDump(env.db(), QStringLiteral("Tiedot"));
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(harj);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    5 - 0  ( x-x,x-x,x-x ) harj."));
    env.fakes.messages.answer(platform::Answer::Yes);
    f.tbr[4]->trigger();
    QCOMPARE(statsrows::tableDump(env.db(), QStringLiteral("Tiedot")), tiedot);
    QCOMPARE(env.fakes.messages.texts().last(), QStringLiteral("Ottelu poistettu!"));
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
    QCOMPARE(f.piPeli_Id, vanha);
}

void TestFrmOttelu::deletionWithAMissingStatisticsRowChangesNothing()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(2, 1, 1);
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {p.b});
    const QStringList ennen = statsrows::databaseDump(env.db());
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    env.fakes.messages.answer(platform::Answer::Yes);
    f.tbr[4]->trigger();
    QCOMPARE(statsrows::databaseDump(env.db()), ennen);
    QCOMPARE(env.fakes.messages.shown().last().icon, platform::Icon::Critical);
    QVERIFY(env.fakes.messages.shown().last().text.startsWith(QStringLiteral("Virhe: ")));
    QVERIFY(f.isLoaded());
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
}

void TestFrmOttelu::deletionDropsThePendingEdit()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1), uusi = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusi);
    f.txtLisatietoja->setPlainText(QStringLiteral("ei tallenneta"));
    emit f.mtvMuutaPvm->clicked(QDate(2026, 5, 5));
    env.fakes.messages.answer(platform::Answer::Yes);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    f.tbr[4]->trigger();
    QCOMPARE(f.piPeli_Id, vanha);
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 1"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "Kommentit", vanha), QStringLiteral("ottelu 1"));
    QCOMPARE(sarake(env, "TapahtumaAika", vanha), QStringLiteral("2026-01-02 18:30:00"));
}

void TestFrmOttelu::silentDeletionTouchesNothingOfTheWindow()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 naytetty = p.tallenna(1, 0, 1), toinen = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(naytetty);
    f.txtLisatietoja->setPlainText(QStringLiteral("oma"));
    f.asetaTila(QStringLiteral("tila"));
    f.piPeli_Id = toinen;
    f.PoistaTiedot(true);
    f.piPeli_Id = naytetty;
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(f.tila(), QStringLiteral("tila"));
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
    QCOMPARE(sarake(env, "Peli_Id", toinen), QStringLiteral("<ei riviä>"));
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("oma"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "Kommentit", naytetty), QStringLiteral("oma"));
    // It needs no loaded window.
    const qint32 kolmas = p.tallenna(3, 0, 3);
    f.piPeli_Id = kolmas;
    f.PoistaTiedot(true);
    QVERIFY(!f.isLoaded());
    QCOMPARE(sarake(env, "Peli_Id", kolmas), QStringLiteral("<ei riviä>"));
}

void TestFrmOttelu::busyReadingShowsTheProgressInstead()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 eka = p.tallenna(1, 0, 1), toka = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(eka);
    auto& lataus = env.app.lomake<frmOtteluLataus>();
    lataus.pbOtteluidenLukuKesken = true;
    f.avaaOttelu(toka);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    1 - 0  ( x-x,x-x,x-x )"));
    lataus.pbOtteluidenLukuKesken = false;
    f.aktivoi();
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    2 - 0  ( x-x,x-x,x-x )"));
}

void TestFrmOttelu::programCloseStoresThePendingEdit()
{
    fixture::AppEnvironment env;
    env.bas.gbEkaKaynnistys = false;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& paa = env.app.lomake<frmMain>();
    paa.show();
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.txtLisatietoja->setPlainText(QStringLiteral("viimeinen sana"));
    env.fakes.messages.answer(platform::Answer::Ok);
    paa.widget()->close();
    fixture::settle();
    QVERIFY(!f.isLoaded());
    QVERIFY(!env.bas.goYhteys);
    const auto c = env.folder.connect();
    c->open();
    QCOMPARE(c->query(QStringLiteral("SELECT Kommentit FROM Ottelut WHERE Peli_Id = ?"), {id})
                 .rows.first()
                 .first()
                 .toString(),
             QStringLiteral("viimeinen sana"));
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmOttelu)
#include "tst_frmOttelu.moc"
