// Names that look like markup, in every window that shows a name: a team saved as "<b>Ilves</b>"
// shows those very characters, never "Ilves" in bold, and "a&lt;b" shows as it is typed, never
// as "a<b". Each window is read as it draws: a label by its text format, a caption without its
// mnemonic marks, a tooltip as it pops up, a chart's legend by its lines.
#include "support/UiFixture.h"

#include "leagues_teams/frmJoukkueTiedot.h"
#include "leagues_teams/frmJoukkueTietojenMuutos.h"
#include "leagues_teams/frmKopioiJoukkue.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "leagues_teams/frmLiiganVaihto.h"
#include "leagues_teams/frmLiigat.h"
#include "app/frmMain.h"
#include "match_entry/frmLisaaOttelu.h"
#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "ottelut/OttelunTallennus.h"
#include "standings/frmKuntopuntari.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/KaavioNakyma.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "statistics/frmTilastoVertailu.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>

namespace {

// A text as Qt draws it where it reads text that looks like markup as markup (a label of
// Qt::AutoText, a tooltip).
QString piirretty(const QString& teksti, bool merkinnat)
{
    // Text drawn as plain text shows unchanged. Only text read as markup goes through a
    // QTextDocument, which turns "<b>Ilves</b>" into "Ilves" and "a&lt;b" into "a<b".
    if (!merkinnat)
        return teksti;
    QTextDocument d;
    d.setHtml(teksti);
    return d.toPlainText();
}

bool luetaanMerkintoina(const QLabel* l)
{
    // RichText always reads markup, and PlainText never does. AutoText reads markup only when
    // Qt::mightBeRichText guesses from the text that it is markup.
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// A caption as it shows: "&&" is one "&", a single "&" marks the key after it.
QString ilmanPikanappaimia(const QString& s)
{
    // An "&" with a character after it is dropped, and that next character is kept whatever it is.
    // So "a&&b" gives "a&b" (the second "&" is appended as text), and a trailing "&" stays.
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&') && i + 1 < s.size())
            ++i;
        r += s[i];
    }
    return r;
}

// A tool button with a default action is named by the action's object name. Any other control
// without an object name falls back to its class name.
QString nimiOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QToolButton*>(w); b && b->defaultAction())
        return b->defaultAction()->objectName();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What a look at a window found: which of its controls show one of the names (by object name; a
// tooltip, a window title and a legend with a suffix), and every one that shows a name otherwise
// than it stands.
struct Katsottu {
    // Made free of duplicates by Katsoja::katso, so one control showing several names counts once.
    QStringList missa;
    // Holds one line per control whose drawn text differs from its stored text, in the form
    // "control shows 'drawn' for 'stored'".
    QStringList viat;
};

// Holds the names to look for and gathers findings into k over every call, since katso never
// clears k. A second look at another window therefore adds to what the first one found.
struct Katsoja {
    QStringList nimet;
    Katsottu k;

    // A name counts when it stands anywhere in the text, so a caption that only quotes a name also
    // counts. An empty list of names matches nothing.
    bool sisaltaa(const QString& teksti) const
    {
        for (const QString& n : nimet)
            if (teksti.contains(n))
                return true;
        return false;
    }

    // `nimi` shows `naytetty`, stored as `tallennettu`.
    void nayttaa(const QString& nimi, const QString& tallennettu, const QString& naytetty)
    {
        // A text that holds no name, neither as stored nor as drawn, is left out of both lists.
        if (!sisaltaa(tallennettu) && !sisaltaa(naytetty))
            return;
        // A control is recorded as showing a name only when its drawn text still holds one. A name
        // changed beyond recognition shows up only as a mismatch below.
        if (sisaltaa(naytetty))
            k.missa << nimi;
        // Any difference counts as a mismatch. For example, an AutoText label holding
        // "<b>Ilves</b>" draws "Ilves".
        if (naytetty != tallennettu)
            k.viat << nimi + QStringLiteral(" shows '") + naytetty + QStringLiteral("' for '") + tallennettu +
                    QStringLiteral("'");
    }

    void tooltip(QWidget* w)
    {
        const QString vihje = w->toolTip();
        // Only a visible control whose tooltip holds a name is probed.
        if (!w->isVisible() || !sisaltaa(vihje))
            return;
        const QPoint keski = w->rect().center();
        // A ToolTip help event at the control's centre makes the control pop up its tooltip as a
        // hover would. The text that actually popped up is then read back from QToolTip.
        QHelpEvent e(QEvent::ToolTip, keski, w->mapToGlobal(keski));
        QApplication::sendEvent(w, &e);
        // If nothing popped up, the drawn text is empty. An empty text holds no name and differs
        // from the stored tooltip, so the control lands in viat and not in missa.
        const QString teksti = QToolTip::isVisible() ? QToolTip::text() : QString();
        nayttaa(nimiOf(w) + QStringLiteral(":tooltip"), vihje, piirretty(teksti, Qt::mightBeRichText(teksti)));
        // Hiding the tip stops a later probe from reading this tooltip's text as its own.
        QToolTip::hideText();
    }

    void katso(QWidget* ikkuna)
    {
        fixture::settle();
        QList<QWidget*> kaikki = ikkuna->findChildren<QWidget*>();
        // The window itself is prepended, so its own title and tooltip are checked along with its
        // children.
        kaikki.prepend(ikkuna);
        for (QWidget* w : kaikki) {
            // A window title is only recorded as found; its drawn form is never compared.
            if (w->isWindow() && sisaltaa(w->windowTitle()))
                k.missa << nimiOf(w) + QStringLiteral(":title");
            tooltip(w);
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // A label with a buddy draws "&" as a mnemonic, so its marks are removed before
                // the compare. Without a buddy the "&" is drawn as typed.
                const QString t = l->buddy() ? ilmanPikanappaimia(l->text()) : l->text();
                nayttaa(nimiOf(l), t, piirretty(t, luetaanMerkintoina(l)));
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // Buttons, group boxes and tab captions pass the same string as stored and drawn
                // text. They can only record where a name shows, never a mismatch.
                const QString t = ilmanPikanappaimia(b->text());
                nayttaa(nimiOf(b), t, t);
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                const QString t = ilmanPikanappaimia(g->title());
                nayttaa(nimiOf(g), t, t);
            } else if (auto* t = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < t->count(); ++i)
                    nayttaa(nimiOf(t), ilmanPikanappaimia(t->tabText(i)), ilmanPikanappaimia(t->tabText(i)));
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                // Items of combo boxes, list and table widgets, and the text of line and plain
                // text edits, are taken as plain text. Each item is checked on its own under its
                // control's name.
                for (int i = 0; i < c->count(); ++i)
                    nayttaa(nimiOf(c), c->itemText(i), c->itemText(i));
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                nayttaa(nimiOf(e), e->text(), e->text());
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                nayttaa(nimiOf(p), p->toPlainText(), p->toPlainText());
            } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
                for (int i = 0; i < lw->count(); ++i)
                    nayttaa(nimiOf(lw), lw->item(i)->text(), lw->item(i)->text());
            } else if (auto* tw = qobject_cast<QTableWidget*>(w)) {
                for (int r = 0; r < tw->rowCount(); ++r)
                    for (int s = 0; s < tw->columnCount(); ++s)
                        if (const QTableWidgetItem* i = tw->item(r, s))
                            nayttaa(nimiOf(tw), i->text(), i->text());
            } else if (auto* kv = qobject_cast<KaavioNakyma*>(w)) {
                // A short name stands on one line of the legend.
                for (const KaavioNakyma::Seliterivi& r : kv->selite())
                    nayttaa(nimiOf(kv) + QStringLiteral(":legend"), r.nimi, r.rivit.join(QString()));
            }
        }
        // missa is sorted and made unique. viat is only made unique, so it keeps the order in
        // which mismatches were found.
        k.missa.removeDuplicates();
        k.missa.sort();
        k.viat.removeDuplicates();
    }
};

// A comment stored with the matches.
const QString kKommentti = QStringLiteral("<i>Kotiottelu</i> &amp; paluu");

// A league of the two teams with a match at each's home, the default league; and a second league
// of one team, to copy from and to switch to.
struct Ymparisto {
    // Everything is set up before any look: the main window is shown first, then the two leagues,
    // their teams and both matches are saved.
    Ymparisto(const QString& liigaNimi, const QString& kotiNimi, const QString& vierasNimi)
    {
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
        // With gbEkaKaynnistys false, the main window is shown without its first-start greeting.
        env.bas.gbEkaKaynnistys = false;
        env.app.lomake<frmMain>().show();
        liiga = env.addLeague(liigaNimi);
        koti = env.addTeam(liiga, kotiNimi);
        vieras = env.addTeam(liiga, vierasNimi);
        mestis = env.addLeague(QStringLiteral("Mestis"));
        env.addTeam(mestis, QStringLiteral("Jokerit"));
        // The default league is held by its name, here the name under test, markup included.
        env.bas.gsOletusliiga = liigaNimi;
        ottelut::OttelunTiedot t;
        t.miKotiLiiga = t.miVierasLiiga = liiga;
        t.miKotiJoukkue = koti;
        t.miVierasJoukkue = vieras;
        t.giKotiTulos = {3, 1, 1, 1, -1};
        t.giVierasTulos = {2, 0, 1, 1, -1};
        t.aika = QDateTime(QDate(2025, 12, 20), QTime(18, 30));
        // The comment carries markup and an entity too. It is one of the names searched for, so
        // the match window's comment box is checked like a name.
        t.kommentti = kKommentti;
        const auto r = ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet());
        // ottelu keeps the id of the first match, the one the match window opens.
        ottelu = r.peliId;
        // The return match: each team has a home and an away match in the form table.
        std::swap(t.miKotiJoukkue, t.miVierasJoukkue);
        // The return match is a week later, so the two saves differ in time.
        t.aika = t.aika.addDays(7);
        const auto paluu = ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet());
        // Only when both saves report Written is the setup usable. The test checks this before any
        // look.
        tallennettu = r.outcome == ottelut::SaveOutcome::Written && paluu.outcome == ottelut::SaveOutcome::Written;
        // The names searched for are the stored strings, markup and entities included, as they
        // were typed.
        katsoja.nimet = {liigaNimi, kotiNimi, vierasNimi, kKommentti};
    }

    frmMain& paa() { return env.app.lomake<frmMain>(); }

    Katsottu katso(Lomake& l)
    {
        // A window that did not load yields one mismatch naming its class and no places, and is
        // never searched.
        if (!l.isLoaded())
            return {{}, {l.luokka() + QStringLiteral(": the window did not open")}};
        katsoja.katso(l.widget());
        return katsoja.k;
    }

    // A modal window: opened by `avaa`, looked at while it runs, then closed.
    Katsottu modaalina(Lomake& ikkuna, const std::function<void()>& avaa)
    {
        // avaa runs a modal loop, so the look has to happen from inside it. A 10 ms timer polls
        // until the window is both modal-open and visible, looks at it, and then closes it.
        bool katsottu = false;
        QElapsedTimer kello;
        kello.start();
        QTimer odotus;
        odotus.setInterval(10);
        QObject::connect(&odotus, &QTimer::timeout, [&] {
            if (!ikkuna.isModalOpen() || !ikkuna.widget()->isVisible()) {
                // After 5000 ms without the window, the timer stops polling and the look never
                // happens.
                if (kello.elapsed() > 5000)
                    odotus.stop();
                return;
            }
            katsottu = true;
            odotus.stop();
            katso(ikkuna);
            // Rejecting the dialog ends the modal loop so avaa can return; a window that is not a
            // QDialog is left open.
            if (auto* d = qobject_cast<QDialog*>(ikkuna.widget()))
                d->reject();
        });
        odotus.start();
        avaa();
        fixture::settle();
        // If katsottu is still false, the timer never saw the window open, and this is recorded as
        // a mismatch.
        if (!katsottu)
            katsoja.k.viat << ikkuna.luokka() + QStringLiteral(": the dialog did not open");
        return katsoja.k;
    }

    fixture::AppEnvironment env;
    // liiga, koti, vieras and mestis hold the ids that addLeague and addTeam returned.
    qint16 liiga = 0, koti = 0, vieras = 0, mestis = 0;
    qint32 ottelu = 0;
    bool tallennettu = false;
    Katsoja katsoja;
};

frmLiigaYllapito& liigaIkkuna(Ymparisto& y)
{
    auto& f = y.env.app.lomake<frmLiigaYllapito>();
    // The league id is set before show.
    f.asetaPiLiiga_Id(y.liiga);
    f.show();
    fixture::settle();
    return f;
}

using Tila = std::function<Katsottu(Ymparisto&)>;

// The names of a row: the league, the home team and the away team; and the button of the team
// window's toolbar that names the away team, the home team's neighbour.
struct Nimet {
    // kuvaus is a C string because it goes into addRow's %s in each row name.
    const char* kuvaus;
    QString liiga, koti, vieras;
    QString naapuri;
};

} // namespace

// Both types are declared as metatypes so QTest can hold them in data columns.
Q_DECLARE_METATYPE(Tila)
Q_DECLARE_METATYPE(Nimet)

class TestNimetSellaisenaan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nameShowsAsItStands_data();
    void nameShowsAsItStands();
};

void TestNimetSellaisenaan::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
}

void TestNimetSellaisenaan::nameShowsAsItStands_data()
{
    QTest::addColumn<Nimet>("nimet");
    QTest::addColumn<Tila>("tila");
    // The controls that must show a name, among any others that do.
    QTest::addColumn<QStringList>("nayttavat");

    // The first set puts markup in the home team's name and an entity in the away team's name; the
    // second set swaps these. The league's name changes along with them, and naapuri changes with
    // the away team's name.
    const QVector<Nimet> nimistot{
        {"bold home team", QStringLiteral("<b>Liiga</b>"), QStringLiteral("<b>Ilves</b>"), QStringLiteral("a&lt;b"),
         QStringLiteral("tbr_5")},
        {"entity home team", QStringLiteral("a&lt;b"), QStringLiteral("a&lt;b"), QStringLiteral("<b>Ilves</b>"),
         QStringLiteral("tbr_4")},
    };
    for (const Nimet& n : nimistot) {
        QTest::addRow("team window, %s", n.kuvaus)
            << n << Tila([](Ymparisto& y) {
                   AvaaJoukkueenMuutos(y.env.app, y.koti, y.liiga);
                   fixture::settle();
                   // Several team windows may exist, so the last one opened is looked at.
                   return y.katso(*y.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last());
               })
            << QStringList{QStringLiteral("lblOtsikko"), QStringLiteral("textbox_0"),
                           QStringLiteral("cmdSiirry:tooltip"), n.naapuri, n.naapuri + QStringLiteral(":tooltip")};
        // Each tab is its own row, with its own fresh setup.
        for (int i = 0; i < 4; ++i)
            QTest::addRow("team statistics, tab %d, %s", i + 1, n.kuvaus)
                << n << Tila([i](Ymparisto& y) {
                       y.env.app.SiirryNakymaan(3, &y.paa());
                       auto& f = y.env.app.lomake<frmJoukkueTilastot>();
                       fixture::chooseTab(f, "tbs", i);
                       return y.katso(f);
                   })
                << QStringList{QStringLiteral("lblOtsikko"), QStringLiteral("lblOtsikko_k"),
                               QStringLiteral("lblOtsikko_v"), QStringLiteral("lblOtsikko_l"),
                               QStringLiteral("tbs_Joukkue")};
        QTest::addRow("add match, %s", n.kuvaus)
            << n << Tila([n](Ymparisto& y) {
                   y.env.app.SiirryNakymaan(2, &y.paa());
                   auto& f = y.env.app.lomake<frmLisaaOttelu>();
                   // Both teams are chosen by their stored names before the look, so the labels of
                   // the chosen teams are filled.
                   fixture::choose(f, "cboKotiJoukkue", n.koti);
                   fixture::choose(f, "cboVierasJoukkue", n.vieras);
                   return y.katso(f);
               })
            << QStringList{QStringLiteral("lblValittuKotiJoukkue"), QStringLiteral("lblValittuVierasJoukkue"),
                           QStringLiteral("cboKotiJoukkue"), QStringLiteral("cboVierasJoukkue"),
                           QStringLiteral("cboKotiLiiga")};
        QTest::addRow("match, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            auto& f = y.env.app.lomake<frmOttelu>();
            // The first match is opened by its id, and its comment box must show kKommentti as
            // stored.
            f.avaaOttelu(y.ottelu);
            return y.katso(f);
        }) << QStringList{QStringLiteral("lblOttelu"), QStringLiteral("txtLisatietoja")};
        QTest::addRow("played matches, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            y.env.app.SiirryNakymaan(5, &y.paa());
            auto& f = y.env.app.lomake<frmOttelut>();
            fixture::trigger(f, "tbr_6");
            fixture::settle();
            return y.katso(f);
        }) << QStringList{QStringLiteral("Taulu"), QStringLiteral("cboKotiJoukkue")};
        for (int i = 0; i < 3; ++i)
            QTest::addRow("standings, tab %d, %s", i + 1, n.kuvaus) << n << Tila([i](Ymparisto& y) {
                y.env.app.SiirryNakymaan(4, &y.paa());
                auto& f = y.env.app.lomake<frmSarjataulukko>();
                fixture::chooseTab(f, "tbs", i);
                return y.katso(f);
            }) << QStringList{QStringLiteral("Sarjataulu"), QStringLiteral("cboLiiga")};
        for (int i = 0; i < 3; ++i)
            QTest::addRow("form table, tab %d, %s", i + 1, n.kuvaus) << n << Tila([i, n](Ymparisto& y) {
                y.env.app.SiirryNakymaan(4, &y.paa());
                fixture::trigger(y.env.app.lomake<frmSarjataulukko>(), "tbr_5");
                fixture::settle();
                auto& f = y.env.app.lomake<frmKuntopuntari>();
                fixture::choose(f, "cboLiiga", n.liiga);
                fixture::chooseTab(f, "tbs", i);
                return y.katso(f);
            }) << QStringList{QStringLiteral("Sarjataulu"), QStringLiteral("cboLiiga")};
        QTest::addRow("teams, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            y.env.app.SiirryNakymaan(6, &y.paa());
            return y.katso(y.env.app.lomake<frmJoukkueTiedot>());
        }) << QStringList{QStringLiteral("Taulu"), QStringLiteral("cboLiigaValinta")};
        QTest::addRow("leagues, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            y.env.app.SiirryNakymaan(7, &y.paa());
            return y.katso(y.env.app.lomake<frmLiigat>());
        }) << QStringList{QStringLiteral("Taulu")};
        // "Mestis" follows the league by name: the toolbar names it, and the league's name is
        // in the name box.
        QTest::addRow("league window, %s", n.kuvaus) << n << Tila([](Ymparisto& y) { return y.katso(liigaIkkuna(y)); })
                                                     << QStringList{QStringLiteral("txtLiiga")};
        // The league window on "Mestis" names the league before it.
        QTest::addRow("league window, the league before, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            auto& f = y.env.app.lomake<frmLiigaYllapito>();
            // Unlike liigaIkkuna, no settle follows show here; katso settles before it reads.
            f.asetaPiLiiga_Id(y.mestis);
            f.show();
            return y.katso(f);
        }) << QStringList{QStringLiteral("tbr_4"), QStringLiteral("tbr_4:tooltip")};
        // Deleting the league leaves the window on "Mestis" after it, and the status line names
        // the league deleted.
        QTest::addRow("league window, deleted, %s", n.kuvaus) << n << Tila([n](Ymparisto& y) {
            auto& f = liigaIkkuna(y);
            // Two OK answers are queued before tbr_6 is triggered. The first is given with a text
            // that quotes n.liiga as stored.
            y.env.fakes.messages.answer(
                platform::Answer::Ok,
                QStringLiteral("Olet poistamassa liigaa (") + n.liiga +
                    QStringLiteral(") järjestelmästä.\r\nTällöin kaikki liigan joukkueet tilastoinen ja otteluineen "
                                   "poistetaan pysyvästi.\r\n\r\nJos haluat tehdä uuden samannimisen liigan, niin "
                                   "vanhan liigan voi nimetä uudelleen, jolloin haluamasi nimi vapautuu."));
            y.env.fakes.messages.answer(platform::Answer::Ok, QStringLiteral("Liiga lähtee nyt, oletko aivan varma?"));
            fixture::trigger(f, "tbr_6");
            fixture::settle();
            return y.katso(f);
        }) << QStringList{QStringLiteral("stb_panel1")};
        QTest::addRow("copy teams, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            auto& liiga = y.env.app.lomake<frmLiigaYllapito>();
            liiga.asetaPiLiiga_Id(y.mestis);
            liiga.show();
            fixture::settle();
            y.env.fakes.messages.expectOk(
                QStringLiteral("Vain joukkueet kopioidaan, tilastoja ja pelattuja pelejä EI kopioida."));
            // The copy window is modal, so it is looked at through modaalina, while cmdKopioi is
            // clicked on the league window opened on Mestis.
            return y.modaalina(y.env.app.lomake<frmKopioiJoukkue>(), [&liiga] { fixture::click(liiga, "cmdKopioi"); });
        }) << QStringList{QStringLiteral("cboLiigat")};
        QTest::addRow("choose league, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            y.env.app.SiirryNakymaan(3, &y.paa());
            auto& f = y.env.app.lomake<frmJoukkueTilastot>();
            // The league chooser is modal and is opened by triggering tbr_7 on the team statistics
            // window.
            return y.modaalina(y.env.app.lomake<frmLiiganVaihto>(), [&f] {
                fixture::trigger(f, "tbr_7");
                fixture::settle();
            });
        }) << QStringList{QStringLiteral("cboLiiga")};
        QTest::addRow("comparison, %s", n.kuvaus) << n << Tila([](Ymparisto& y) {
            auto& v = y.env.app.lomake<frmTilastoVertailu>();
            // piLiiga_Id is set before show, so the window is shown for the league under test.
            v.piLiiga_Id = y.liiga;
            v.show();
            return y.katso(v);
        }) << QStringList{QStringLiteral("msc1:legend")};
        // Each chart type gets its own row, and in each row the type's button is clicked after
        // cmdValitseKaikki.
        for (const char* tyyppi : {"optPisteet", "optEdistys"})
            QTest::addRow("charts, %s, %s", tyyppi, n.kuvaus) << n << Tila([tyyppi](Ymparisto& y) {
                auto& g = y.env.app.lomake<frmGrafiikka>();
                g.piLiiga_Id = y.liiga;
                g.show();
                fixture::settle();
                fixture::click(g, "cmdValitseKaikki");
                fixture::click(g, tyyppi);
                return y.katso(g);
            }) << QStringList{QStringLiteral("lstJoukkueet")};
    }
}

void TestNimetSellaisenaan::nameShowsAsItStands()
{
    QFETCH(Nimet, nimet);
    QFETCH(Tila, tila);
    QFETCH(QStringList, nayttavat);
    // Each row builds its own Ymparisto from its row's names.
    Ymparisto y(nimet.liiga, nimet.koti, nimet.vieras);
    // Without both matches saved the row stops here, before any window is looked at.
    QVERIFY(y.tallennettu);
    const Katsottu k = tila(y);
    // A control listed in nayttavat but not found in missa is missing. Further controls in missa
    // that also show a name are allowed.
    QStringList puuttuvat = nayttavat;
    for (const QString& m : k.missa)
        puuttuvat.removeAll(m);
    // Each on a line of its own: a failure message is cut at its length.
    for (const QString& v : k.viat + puuttuvat)
        qInfo().noquote() << v;
    // Mismatches are compared first, so a name shown changed fails the row before a name not shown
    // at all.
    QCOMPARE(k.viat, QStringList());
    QCOMPARE(puuttuvat, QStringList());
}

TARVANTI_WINDOW_TEST_MAIN(TestNimetSellaisenaan)
#include "tst_nimet_sellaisenaan.moc"
