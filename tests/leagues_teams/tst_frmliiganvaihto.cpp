#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "leagues_teams/frmLiiganVaihto.h"

#include <QComboBox>
#include <QPushButton>

using platform::Icon;

namespace {

frmLiiganVaihto& avaa(fixture::AppEnvironment& env)
{
    auto& d = env.app.lomake<frmLiiganVaihto>();
    d.show();
    return d;
}

QComboBox* lista(Lomake& d)
{
    return fixture::find<QComboBox>(d, QStringLiteral("cboLiiga"));
}

void valitse(Lomake& d, int i)
{
    fixture::pick(lista(d), i);
}

void paina(Lomake& d, const char* nappi)
{
    QTest::mouseClick(fixture::find<QPushButton>(d, QLatin1String(nappi)), Qt::LeftButton);
}

} // namespace

class TestFrmLiiganVaihto : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fixture::settle(); }
    void listsLeaguesInUseTrimmed();
    void okHandsOverTheFirstTeamByName();
    void leagueStoredWithBlanksIsFound();
    void leagueWithoutTeams();
    void noLeagueInUse();
    void okWithNothingChosen();
    void cancelAfterAChoiceSetsNothing();
};

void TestFrmLiiganVaihto::listsLeaguesInUseTrimmed()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("SM-liiga"));
    env.addLeague(QStringLiteral("Vanha"), false);
    env.addLeague(QStringLiteral("Ässät-liiga"));
    env.addLeague(QStringLiteral("Mestis"));
    auto& d = avaa(env);
    QCOMPARE(d.widget()->windowTitle(), QStringLiteral("Liigan valinta"));
    QCOMPARE(lista(d)->count(), 3);
    QCOMPARE(lista(d)->itemText(0), QStringLiteral("SM-liiga"));
    QCOMPARE(lista(d)->itemText(1), QStringLiteral("Ässät-liiga"));
    QCOMPARE(lista(d)->itemText(2), QStringLiteral("Mestis"));
    QCOMPARE(d.psLiiga, QString());
    valitse(d, 2);
    QCOMPARE(d.psLiiga, QStringLiteral("Mestis"));
}

void TestFrmLiiganVaihto::okHandsOverTheFirstTeamByName()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Ässät"));
    env.addTeam(sm, QStringLiteral("HIFK"));
    const qint16 blues = env.addTeam(sm, QStringLiteral("Blues"));
    auto& d = avaa(env);
    valitse(d, 1);
    paina(d, "cmdOK");
    auto& tilastot = env.app.lomake<frmJoukkueTilastot>();
    QCOMPARE(tilastot.piJoukkuelista_Id, sm);
    QCOMPARE(tilastot.piJoukkue_Id, blues);
    QCOMPARE(d.isLoaded(), false);
    QCOMPARE(d.psLiiga, QString());
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmLiiganVaihto::leagueStoredWithBlanksIsFound()
{
    fixture::AppEnvironment env;
    const qint16 vanha = env.addLeague(QStringLiteral("  Vanha liiga "));
    const qint16 t = env.addTeam(vanha, QStringLiteral("Reipas"));
    auto& d = avaa(env);
    QCOMPARE(lista(d)->itemText(0), QStringLiteral("Vanha liiga"));
    valitse(d, 0);
    paina(d, "cmdOK");
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, vanha);
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id, t);
}

void TestFrmLiiganVaihto::leagueWithoutTeams()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Tyhjä"));
    auto& tilastot = env.app.lomake<frmJoukkueTilastot>();
    tilastot.piJoukkuelista_Id = 7;
    tilastot.piJoukkue_Id = 9;
    auto& d = avaa(env);
    valitse(d, 0);
    env.fakes.messages.expectOk(QStringLiteral("Liigassa ei ollut yhtään joukkuetta. Valitse toinen liiga"));
    paina(d, "cmdOK");
    QCOMPARE(env.fakes.messages.texts(),
             QStringList{QStringLiteral("Liigassa ei ollut yhtään joukkuetta. Valitse toinen liiga")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    QCOMPARE(d.isLoaded(), true);
    QCOMPARE(tilastot.piJoukkuelista_Id, qint16(7));
    QCOMPARE(tilastot.piJoukkue_Id, qint16(9));
}

void TestFrmLiiganVaihto::noLeagueInUse()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Vanha"), false);
    env.fakes.messages.expectOk(QStringLiteral("Yhtään liigaa ei löytynyt!\r\nLuo uusi liiga."));
    auto& d = avaa(env);
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Yhtään liigaa ei löytynyt!\r\nLuo uusi liiga.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(lista(d)->count(), 0);
    paina(d, "cmdOK");
    QCOMPARE(d.isLoaded(), true);
    QCOMPARE(env.fakes.messages.shown().size(), 1);
}

void TestFrmLiiganVaihto::okWithNothingChosen()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& d = avaa(env);
    paina(d, "cmdOK");
    QCOMPARE(d.isLoaded(), true);
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, qint16(0));
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmLiiganVaihto::cancelAfterAChoiceSetsNothing()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& d = avaa(env);
    valitse(d, 0);
    paina(d, "cmdPeruuta");
    QCOMPARE(d.isLoaded(), false);
    QCOMPARE(d.psLiiga, QString());
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, qint16(0));
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id, qint16(0));
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmLiiganVaihto)
#include "tst_frmliiganvaihto.moc"
