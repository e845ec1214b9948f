// The roads a user takes across windows written apart: each opened through the main window and
// driven by its controls, checked by what the database and the other windows see afterwards.
#include "support/StatsRows.h"
#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmAsetus.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "leagues_teams/frmJoukkueTiedot.h"
#include "leagues_teams/frmJoukkueTietojenMuutos.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "leagues_teams/frmLiigat.h"
#include "match_entry/frmLisaaOttelu.h"
#include "match_entry/frmNumeronSyotto.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::Answer;

namespace {

const QString kNolla = QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0");

// Clears the first-start flag so no greeting opens over the main window; the settle lets the work
// queued by show() finish before the caller clicks anything.
frmMain& avaaPaaikkuna(fixture::AppEnvironment& env)
{
    env.bas.gbEkaKaynnistys = false;
    auto& f = env.app.lomake<frmMain>();
    f.show();
    fixture::settle();
    return f;
}

// The name is read as UTF-8 because some button names, such as cmdNäytäJoukkueet, hold letters
// outside ASCII.
void klikkaa(Lomake& l, const char* nimi)
{
    QTest::mouseClick(fixture::find<QPushButton>(l, QString::fromUtf8(nimi)), Qt::LeftButton);
}

// Presses toolbar button n through its action, named tbr_n. The enabled check matters:
// QAction::trigger() does nothing on a disabled action, so a greyed-out button fails here instead
// of silently doing nothing.
void nappi(Lomake& l, int n)
{
    auto* a = l.widget()->findChild<QAction*>(QStringLiteral("tbr_%1").arg(n));
    QVERIFY2(a, qPrintable(QStringLiteral("tbr_%1").arg(n)));
    QVERIFY2(a->isEnabled(), qPrintable(QStringLiteral("tbr_%1").arg(n)));
    a->trigger();
}

// Replaces the box's text key by key; letters outside ASCII go as key events carrying their text.
void kirjoita(Lomake& l, const QString& nimi, const QString& teksti)
{
    auto* box = fixture::find<QLineEdit>(l, nimi);
    // Selecting all and sending Backspace clears the old text through key events, so the box
    // reacts as it would to typing. The asterisk in the window title checked later comes from this
    // path.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar c : teksti) {
        // QTest::keyClick with a char only maps ASCII to keys. Letters such as ä or Ä are sent as
        // Key_unknown events that carry the letter as their text.
        if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void valitse(Lomake& l, const char* nimi, const QString& teksti)
{
    auto* c = fixture::find<QComboBox>(l, QString::fromLatin1(nimi));
    // findText matches the whole text exactly. A missing entry fails with that text as the
    // message.
    const int i = c->findText(teksti);
    QVERIFY2(i >= 0, qPrintable(teksti));
    fixture::pick(c, i);
}

// Makes the grid row that holds the text in the column the current one.
void valitseRivi(Lomake& l, int sarake, const QString& teksti)
{
    auto* g = fixture::find<FlexGrid>(l, QStringLiteral("Taulu"));
    // Row 0 is the header, so the search starts at row 1. The first matching row wins; with no
    // match the test fails with the text it looked for.
    for (int r = 1; r < g->rows(); ++r)
        if (g->textMatrix(r, sarake) == teksti) {
            g->setCurrentRowIndex(r);
            return;
        }
    QFAIL(qPrintable(teksti));
}

QStringList sarake(Lomake& l, int s)
{
    auto* g = fixture::find<FlexGrid>(l, QStringLiteral("Taulu"));
    QStringList out;
    // Returns the column's texts in the grid's own row order, header skipped. Callers compare
    // whole lists, so both order and count are checked.
    for (int r = 1; r < g->rows(); ++r)
        out << g->textMatrix(r, s);
    return out;
}

frmJoukkueTietojenMuutos& viimeisinJoukkue(fixture::AppEnvironment& env)
{
    // Every opening of the team-change window adds another instance, as the counts 1 and then 2 in
    // the first test show. The last one in the list is the one just opened.
    return *env.app.lomakkeet<frmJoukkueTietojenMuutos>().last();
}

void tallennaUusiJoukkue(frmJoukkueTietojenMuutos& f, const QString& nimi, const QString& kaupunki)
{
    // Fills in league, name, city and founding year, then presses toolbar button 3, which saves.
    valitse(f, "cboLiiganNimi", QStringLiteral("SM-liiga"));
    kirjoita(f, QStringLiteral("textbox_0"), nimi);
    kirjoita(f, QStringLiteral("textbox_1"), kaupunki);
    kirjoita(f, QStringLiteral("textbox_2"), QStringLiteral("1946"));
    nappi(f, 3);
}

void pelaa(fixture::AppEnvironment& env, qint16 liiga, qint16 koti, qint16 vieras, qint16 H, qint16 A)
{
    // Stores a match straight into the database, bypassing any window. The test stops unless the
    // result is Written.
    const auto r = ottelut::TallennaOttelu(env.db(), statsrows::entry(liiga, koti, vieras, H, A), env.bas.pisteet());
    QCOMPARE(int(r.outcome), int(ottelut::SaveOutcome::Written));
}

} // namespace

class TestKayttopolut : public QObject {
    Q_OBJECT
private slots:
    // Settling after every test runs the events that test left queued, so they cannot act inside
    // the next test's environment.
    void cleanup() { fixture::settle(); }
    void newLeagueTeamsAndAMatch();
    void deletedTeamTakesItsMatchesAlong();
    void defaultLeagueFromSettingsToMatchEntryAndRename();
    void programCloseDropsUnsavedTeamEdits();
    void busyReadingKeepsWindowsStill();
};

void TestKayttopolut::newLeagueTeamsAndAMatch()
{
    fixture::AppEnvironment env;
    // With 3 points for a win and 0 for a loss, the 3-2 home win below gives Kärpät 3 points and
    // Ässät 0.
    env.bas.giVoittopisteet = 3;
    env.bas.giHaviopisteet = 0;
    auto& paa = avaaPaaikkuna(env);

    klikkaa(paa, "cmdLiigat");
    auto& liigat = env.app.lomake<frmLiigat>();
    QVERIFY(liigat.isLoaded());
    nappi(liigat, 2);
    auto& liiga = env.app.lomake<frmLiigaYllapito>();
    QVERIFY(liiga.isLoaded());
    // The league window opens in new-league mode. The league is in use by default, as the checkbox
    // check and the Kaytossa count then confirm.
    QVERIFY(liiga.pbUusi());
    kirjoita(liiga, QStringLiteral("txtLiiga"), QStringLiteral("SM-liiga"));
    QVERIFY(fixture::find<QCheckBox>(liiga, QStringLiteral("chkKaytossa"))->isChecked());
    nappi(liiga, 3);
    const qint16 l = env.bas.HaeLiigaId(QStringLiteral("SM-liiga"));
    QVERIFY(l > 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat WHERE Joukkuelista_Id = ? AND Kaytossa <> 0"), {l}),
             1);

    klikkaa(paa, "cmdNäytäJoukkueet");
    auto& joukkueet = env.app.lomake<frmJoukkueTiedot>();
    QVERIFY(joukkueet.isLoaded());
    // A league without teams tells so and opens the window of a new team.
    env.fakes.messages.expectOk(QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"));
    valitse(joukkueet, "cboLiigaValinta", QStringLiteral("SM-liiga"));
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Liigassa ei ollut yhtään joukkuetta!")});
    QCOMPARE(env.app.lomakkeet<frmJoukkueTietojenMuutos>().size(), 1);
    tallennaUusiJoukkue(viimeisinJoukkue(env), QStringLiteral("Kärpät"), QStringLiteral("Oulu"));
    nappi(joukkueet, 2);
    QCOMPARE(env.app.lomakkeet<frmJoukkueTietojenMuutos>().size(), 2);
    tallennaUusiJoukkue(viimeisinJoukkue(env), QStringLiteral("Ässät"), QStringLiteral("Pori"));
    const qint16 karpat = env.bas.HaeJoukkueId(QStringLiteral("Kärpät"), l);
    const qint16 assat = env.bas.HaeJoukkueId(QStringLiteral("Ässät"), l);
    QVERIFY(karpat > 0 && assat > 0);
    // A newly saved team has a stats row of all zeros.
    QCOMPARE(statsrows::rowText(env.db(), l, karpat), kNolla);

    klikkaa(paa, "cmdLisaaOttelu");
    auto& lisaa = env.app.lomake<frmLisaaOttelu>();
    QVERIFY(lisaa.isLoaded());
    valitse(lisaa, "cboKotiLiiga", QStringLiteral("SM-liiga"));
    valitse(lisaa, "cboVierasLiiga", QStringLiteral("SM-liiga"));
    valitse(lisaa, "cboKotiJoukkue", QStringLiteral("Kärpät"));
    valitse(lisaa, "cboVierasJoukkue", QStringLiteral("Ässät"));
    klikkaa(lisaa, "cmdAnnaLopputulos");
    auto& pad = env.app.lomake<frmNumeronSyotto>();
    QVERIFY(pad.isLoaded());
    // The pad fills the result boxes in turn: 3 goes to box 0 (home) and 2 to box 1 (away).
    klikkaa(pad, "cmdNumero_3");
    klikkaa(pad, "cmdNumero_2");
    QCOMPARE(lisaa.tulosruutu(0), QStringLiteral("3"));
    QCOMPARE(lisaa.tulosruutu(1), QStringLiteral("2"));
    // Clearing the match list's refresh flag first means the check after saving proves that the
    // save set it.
    env.app.lomake<frmOttelut>().pbVirkistysTarvitaan = false;
    env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));
    klikkaa(lisaa, "cmdLisaa");
    fixture::settle();

    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkue_Id = ? AND Vierasjoukkue_Id = ? "
                                      "AND Kotimaalit = 3 AND Vierasmaalit = 2"),
                       {karpat, assat}),
             1);
    // Traced: one match played, 3 points, 1 win, goals 3 for and 2 against. It appears in the
    // all-matches and home groups; the away group stays zero. Ässät's row mirrors this in its away
    // group, with 1 loss and goals 2 for, 3 against.
    QCOMPARE(statsrows::rowText(env.db(), l, karpat),
             QStringLiteral("1 3 1 0 0 3 2 0 0 0 | 1 3 1 0 0 3 2 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
    QCOMPARE(statsrows::rowText(env.db(), l, assat),
             QStringLiteral("1 0 0 0 1 2 3 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 1 0 0 0 1 2 3 0 0 0"));
    QVERIFY(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan);
    // Saving closed the number pad. No pending messages means every expected message was shown.
    QVERIFY(!pad.isLoaded());
    QCOMPARE(env.fakes.messages.pending(), 0);
}

void TestKayttopolut::deletedTeamTakesItsMatchesAlong()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 karpat = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 assat = env.addTeam(l, QStringLiteral("Ässät"));
    const qint16 hpk = env.addTeam(l, QStringLiteral("HPK"));
    // Both matches involve Kärpät, 3-1 against Ässät and 2-2 against HPK. Deleting Kärpät must
    // therefore leave no match at all.
    pelaa(env, l, karpat, assat, 3, 1);
    pelaa(env, l, hpk, karpat, 2, 2);
    // With a default league set, the team list opens on SM-liiga without a choice being made.
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& paa = avaaPaaikkuna(env);

    klikkaa(paa, "cmdNäytäJoukkueet");
    auto& joukkueet = env.app.lomake<frmJoukkueTiedot>();
    QCOMPARE(sarake(joukkueet, 3),
             (QStringList{QStringLiteral("HPK"), QStringLiteral("Kärpät"), QStringLiteral("Ässät")}));
    valitseRivi(joukkueet, 3, QStringLiteral("Kärpät"));
    nappi(joukkueet, 3);
    auto& f = viimeisinJoukkue(env);
    QCOMPARE(f.piJoukkue_Id, karpat);
    // The two confirmations are answered in the order they are asked. Toolbar button 6 of the team
    // window deletes the team.
    env.fakes.messages.answer(Answer::Yes,
                              QStringLiteral("Olet poistamassa joukkuetta 'Kärpät'.\r\n\r\n"
                                             "Joukkueen poistaminen liigasta poistaa myös kaikki \r\n"
                                             "joukkueen pelaamat ottelut ja joukkueen tilastotiedot.\r\n\r\n"
                                             "Haluatko varmasti poistaa?\r\n"));
    env.fakes.messages.answer(Answer::Yes, QStringLiteral("Oletko aivan varma?"));
    nappi(f, 6);
    fixture::settle();

    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkue_Id = ?"), {karpat}), 0);
    // Each opponent's only match was against Kärpät, so its stats row falls back to all zeros.
    QCOMPARE(statsrows::rowText(env.db(), l, assat), kNolla);
    QCOMPARE(statsrows::rowText(env.db(), l, hpk), kNolla);
    // Deleting only marks the team list for rereading. Opening it again from the main window
    // rereads the list and clears the flag.
    QVERIFY(joukkueet.pbLueTauluUudelleen);

    klikkaa(paa, "cmdNäytäJoukkueet");
    QVERIFY(!joukkueet.pbLueTauluUudelleen);
    QCOMPARE(sarake(joukkueet, 3), (QStringList{QStringLiteral("HPK"), QStringLiteral("Ässät")}));
    QCOMPARE(env.fakes.messages.pending(), 0);
}

void TestKayttopolut::defaultLeagueFromSettingsToMatchEntryAndRename()
{
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    env.addTeam(mestis, QStringLiteral("Jokipojat"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& paa = avaaPaaikkuna(env);

    bool valittu = false;
    // Runs inside the settings window's modal loop, behind its queued activation.
    QTimer::singleShot(0, &paa, [&] {
        QTimer::singleShot(0, &paa, [&] {
            auto& asetus = env.app.lomake<frmAsetus>();
            valitse(asetus, "cboOletusLiiga", QStringLiteral("Mestis"));
            // The settings toolbar's first action stores the choice and closes the window, ending
            // the modal loop.
            asetus.tbr().at(0)->trigger();
            valittu = true;
        });
    });
    fixture::find<QAction>(paa, QStringLiteral("mnuSiirryAsetukset"))->trigger();
    // The flag is already true when trigger() returns, which shows both queued lambdas ran inside
    // the settings window's modal loop.
    QVERIFY(valittu);
    QVERIFY(!env.app.lomake<frmAsetus>().isLoaded());
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("Mestis"));

    klikkaa(paa, "cmdLisaaOttelu");
    auto& lisaa = env.app.lomake<frmLisaaOttelu>();
    QCOMPARE(fixture::find<QComboBox>(lisaa, QStringLiteral("cboKotiLiiga"))->currentText(), QStringLiteral("Mestis"));
    QCOMPARE(fixture::find<QComboBox>(lisaa, QStringLiteral("cboVierasLiiga"))->currentText(),
             QStringLiteral("Mestis"));
    // The chosen default league reaches the add-match window's league id, not only the text of its
    // lists.
    QCOMPARE(lisaa.miKotiLiiga, mestis);

    klikkaa(paa, "cmdLiigat");
    auto& liigat = env.app.lomake<frmLiigat>();
    // In the leagues list, column 2 holds the names; in the teams list, column 3.
    valitseRivi(liigat, 2, QStringLiteral("Mestis"));
    nappi(liigat, 3);
    auto& liiga = env.app.lomake<frmLiigaYllapito>();
    QCOMPARE(liiga.piLiiga_Id(), mestis);
    kirjoita(liiga, QStringLiteral("txtLiiga"), QStringLiteral("Mestis-sarja"));
    nappi(liiga, 3);
    QCOMPARE(env.bas.HaeLiiganNimi(mestis), QStringLiteral("Mestis-sarja"));
    // Renaming the league that is the default also renames the default setting.
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("Mestis-sarja"));
    QCOMPARE(env.fakes.messages.pending(), 0);
}

void TestKayttopolut::programCloseDropsUnsavedTeamEdits()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 hpk = env.addTeam(l, QStringLiteral("HPK"));
    // The city and founding year are written straight to the database, giving a known stored value
    // to compare against after closing.
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET Kaupunki = ?, PerustamisVuosi = 1929 WHERE Joukkue_Id = ?"),
                     {QStringLiteral("Hämeenlinna"), hpk});
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& paa = avaaPaaikkuna(env);
    klikkaa(paa, "cmdNäytäJoukkueet");
    auto& joukkueet = env.app.lomake<frmJoukkueTiedot>();
    valitseRivi(joukkueet, 3, QStringLiteral("HPK"));
    nappi(joukkueet, 3);
    auto& f = viimeisinJoukkue(env);
    QVERIFY(f.isLoaded());
    // Changing the city without saving puts an asterisk in front of the window title.
    kirjoita(f, QStringLiteral("textbox_1"), QStringLiteral("Lahti"));
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("*Tietojen muutos (HPK)"));
    // This setting is changed only in memory. After closing, the database holds 3 here, while the
    // team's unsaved city does not.
    env.bas.giVoittopisteet = 3;

    // Ok answers the single close question, which the messages check below confirms was the only
    // one shown.
    env.fakes.messages.answer(Answer::Ok);
    klikkaa(paa, "cmdQuit");
    fixture::settle();

    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Suljetaanko Tarvanti?")});
    QVERIFY(paa.suljettuJarjestyksessa());
    QVERIFY(env.app.ikkunat().ladatut().isEmpty());
    QVERIFY(!env.bas.goYhteys);
    // A new connection to the same folder reads what closing left in the database, since the
    // program's own connection is gone.
    auto c = env.folder.connect();
    QCOMPARE(c->query(QStringLiteral("SELECT Voittopisteet FROM Asetukset")).rows.value(0).value(0).toInt(), 3);
    QCOMPARE(c->query(QStringLiteral("SELECT Kaupunki FROM Joukkueet WHERE Joukkue_Id = ?"), {hpk})
                 .rows.value(0)
                 .value(0)
                 .toString(),
             QStringLiteral("Hämeenlinna"));
    c->close();
}

void TestKayttopolut::busyReadingKeepsWindowsStill()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 hpk = env.addTeam(l, QStringLiteral("HPK"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& paa = avaaPaaikkuna(env);

    klikkaa(paa, "cmdNäytäJoukkueet");
    auto& joukkueet = env.app.lomake<frmJoukkueTiedot>();
    valitseRivi(joukkueet, 3, QStringLiteral("HPK"));
    nappi(joukkueet, 3);
    auto& joukkue = viimeisinJoukkue(env);
    klikkaa(paa, "cmdLiigat");
    valitseRivi(env.app.lomake<frmLiigat>(), 2, QStringLiteral("SM-liiga"));
    nappi(env.app.lomake<frmLiigat>(), 3);
    auto& liiga = env.app.lomake<frmLiigaYllapito>();
    QCOMPARE(fixture::find<QLineEdit>(liiga, QStringLiteral("txtLiiga"))->text(), QStringLiteral("SM-liiga"));
    auto& asetus = env.app.lomake<frmAsetus>();
    asetus.load();
    fixture::settle();

    auto& lataus = env.app.lomake<frmOtteluLataus>();
    // Marks match reading as busy, with a progress of 5 steps, and shows the progress window as
    // the one in front.
    lataus.pbOtteluidenLukuKesken = true;
    env.bas.lukuEdistys.start(5);
    lataus.show();
    fixture::settle();

    // What each window's own activation would change.
    joukkueet.pbLueTauluUudelleen = true;
    // Each of these would show up if an activation handler ran: a new team for the team list to
    // reread, the Mestis id for the league window to reload, and tbr_5's text, captured here, for
    // the team window to rename.
    env.addTeam(l, QStringLiteral("Ilves"));
    liiga.asetaPiLiiga_Id(mestis);
    auto* seuraava = joukkue.widget()->findChild<QAction*>(QStringLiteral("tbr_5"));
    const QString seuraavaEnnen = seuraava->text();

    // While reading is busy, opening windows from the main window's buttons or menu does nothing,
    // and the progress window stays the active one.
    klikkaa(paa, "cmdLisaaOttelu");
    fixture::find<QAction>(paa, QStringLiteral("mnuSiirryLiigat"))->trigger();
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
    QCOMPARE(env.app.ikkunat().aktiivinen(), static_cast<Lomake*>(&lataus));

    // Each activation, as the tracker raises it, ends with the progress window the active one.
    auto& rekisteri = env.app.ikkunat();
    for (Lomake* ikkuna : QList<Lomake*>{&paa, &joukkueet, &joukkue, &liiga, &asetus}) {
        // The busy check stands before every window's handler, the main window's included.
        rekisteri.aktivoitui(&paa);
        QCOMPARE(rekisteri.aktiivinen(), static_cast<Lomake*>(&lataus));
        rekisteri.aktivoitui(ikkuna);
        QCOMPARE(rekisteri.aktiivinen(), static_cast<Lomake*>(&lataus));
    }
    fixture::settle();
    // None of the handlers ran: the reread flag is still set, the texts are unchanged, the
    // settings list was never filled, no message was shown, and the team window still holds HPK.
    QVERIFY(joukkueet.pbLueTauluUudelleen);
    QCOMPARE(seuraava->text(), seuraavaEnnen);
    QCOMPARE(fixture::find<QLineEdit>(liiga, QStringLiteral("txtLiiga"))->text(), QStringLiteral("SM-liiga"));
    QCOMPARE(fixture::find<QComboBox>(asetus, QStringLiteral("cboOletusLiiga"))->count(), 0);
    QVERIFY(env.fakes.messages.shown().isEmpty());
    QCOMPARE(joukkue.piJoukkue_Id, hpk);
    // The busy flag is cleared before the environment is torn down.
    lataus.pbOtteluidenLukuKesken = false;
}

TARVANTI_WINDOW_TEST_MAIN(TestKayttopolut)
#include "tst_kayttopolut.moc"
