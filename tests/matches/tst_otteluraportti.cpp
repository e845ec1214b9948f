/*
 * Qt tests for the match report, from the stored matches to the finished XML and the dialog order
 * around it. Pari fills a fixture database with two leagues, four teams and five matches, then
 * edits their period, shootout and comment columns with raw SQL. The reading tests send the
 * fixture's queries through lueRaportinOttelut. runko writes the report body to memory so single
 * lines can be checked. Kirjaus turns window callbacks and message boxes into an ordered event
 * list, so the tests can check when the question, status, hourglass and main window change, both
 * in valmisteleRaportti and in the full TeeRaportti sequence.
 */
#include "support/Fixture.h"
#include "support/Golden.h"
#include "support/StoredMatch.h"

#include "matches/Otteluraportti.h"
#include "ottelut/OttelunLukija.h"
#include "reports/TeeRaportti.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

#include <algorithm>

// Registers platform::Answer as a metatype, so the QList<platform::Answer> column of
// questionBeforeTheStart_data can be held in QVariant.
Q_DECLARE_METATYPE(platform::Answer)

namespace {

// Gives a timestamp string at 18:30, paiva days after a fixed base day. The matches get days 1 to
// 5, so their stored order is also their age order.
QString aika(int paiva)
{
    return QDateTime(QDate(2026, 1, 1).addDays(paiva), QTime(18, 30)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A pairing of two leagues whose names must be escaped and encoded, five matches of every kind
// of result and comment, and one match whose away team has since moved to the home league.
struct Pari {
    fixture::Environment env;
    // The league and team names hold &, <, > and quotes, which the XML must escape, and letters
    // outside ASCII, which it must encode.
    qint16 koti = env.addLeague(QStringLiteral("Ässät & <Liiga>"));
    qint16 vieras = env.addLeague(QStringLiteral("Mestis \"M\""));
    qint16 karpat = env.addTeam(koti, QStringLiteral("Kärpät"));
    qint16 hifk = env.addTeam(koti, QStringLiteral("HIFK & Co"));
    qint16 jokerit = env.addTeam(vieras, QStringLiteral("Jokerit <J>"));
    qint16 skoda = env.addTeam(vieras, QString::fromUtf8("Škoda"));
    QVector<qint32> idt;

    Pari()
    {
        // The seven flags of each list are passed to insertStoredMatch unchanged. jatko is koti_
        // with one more flag set, and rl is vieras_ with one more, which gives the overtime and
        // shootout rows checked in matchesOfTheQuery.
        const QVariantList koti_{true, false, false, false, true, false, false},
            vieras_{false, true, false, true, false, false, false};
        const QVariantList jatko{true, false, false, false, true, true, false},
            rl{false, true, false, true, false, false, true};
        // Oldest first: regulation with periods, overtime, shootout with its score, practice, moved.
        idt << fixture::insertStoredMatch(env.db(), koti, karpat, vieras, jokerit, 4, 1, koti_, false, aika(1));
        // From the away league's side, hifk is used as a home team and skoda as an away team.
        idt << fixture::insertStoredMatch(env.db(), koti, hifk, vieras, skoda, 3, 2, jatko, false, aika(2));
        idt << fixture::insertStoredMatch(env.db(), koti, karpat, vieras, skoda, 2, 3, rl, false, aika(3));
        // The only match stored with the practice flag set; the report marks it "harj.".
        idt << fixture::insertStoredMatch(env.db(), koti, hifk, vieras, jokerit, 1, 5, vieras_, true, aika(4));
        // hifk belongs to the home league but is stored as the away team of the away league.
        // Looking the team up in the away league therefore finds nothing, and the report gets an
        // empty away name.
        idt << fixture::insertStoredMatch(env.db(), koti, karpat, vieras, hifk, 2, 0, koti_, false, aika(5));
        aseta(idt[0],
              QStringLiteral("EkaEraKoti = 1, EkaEraVieras = 0, TokaEraKoti = 2, TokaEraVieras = 1, KolmasEraKoti = 1, "
                             "KolmasEraVieras = 0, Kommentit = ''"));
        // The comment keeps its leading and trailing blanks. commentRule checks that such text is
        // written untouched.
        aseta(idt[1], QStringLiteral("Kommentit = '  ei trimmata  '"));
        aseta(idt[2],
              QStringLiteral("EkaEraKoti = 1, EkaEraVieras = 1, TokaEraKoti = 0, TokaEraVieras = 1, KolmasEraKoti = 1, "
                             "KolmasEraVieras = 0, RankkariKoti = 2, RankkariVieras = 3, Kommentit = NULL"));
        aseta(idt[3], QStringLiteral("Kommentit = '   '"));
        aseta(idt[4], QStringLiteral("Kommentit = 'Hyvä <peli> & \"yleisö\"'"));
    }
    // Splices sarakkeet into the SQL text as it stands, and binds only the match id. It is meant
    // for the fixed SET clauses above, not for values from outside.
    void aseta(qint32 peli, const QString& sarakkeet)
    {
        env.db().execute(QStringLiteral("UPDATE Ottelut SET ") + sarakkeet + QStringLiteral(" WHERE Peli_Id = ?"),
                         {peli});
    }
    // Filter for the home and away leagues of the pairing. lkm limits how many matches are read,
    // and 0 means no limit.
    ottelut::LukuEhdot ehdot(qint16 lkm = 0) const
    {
        ottelut::LukuEhdot e;
        e.kotiLiiga = koti;
        e.vierasLiiga = vieras;
        e.lkm = lkm;
        return e;
    }
};

// Writes one report body for the given limits and matches into an in-memory buffer and returns its
// bytes. The tests split the result on '\n', and each line keeps its trailing '\r'.
QByteArray runko(const matches::RaportinRajaukset& r, const QVector<matches::RaportinOttelu>& o)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    raportti::XmlOut out(b);
    matches::kirjoitaOtteluraportti(out, r, o);
    return b.data();
}

} // namespace

class TestOtteluraportti : public QObject {
    Q_OBJECT
private slots:
    void reportOfALimitedList();
    void matchesOfTheQuery();
    void commentRule_data();
    void commentRule();
    void teamAttribute_data();
    void teamAttribute();
    void limitedLine_data();
    void limitedLine();
    void matchNumbersPastA16BitCount();
    void question_data();
    void question();
    void pairingCountTakesEveryMatch();
    void questionBeforeTheStart_data();
    void questionBeforeTheStart();
    void reportSequenceStartsAfterTheQuestion();
    void emptyFilterGivesEmptyMatchList();
};

void TestOtteluraportti::reportOfALimitedList()
{
    Pari p;
    // The list read four of the five matches of the filter.
    const auto k = ottelut::raporttikysely(p.env.db(), p.ehdot(4));
    matches::RaportinRajaukset r;
    r.kotiliiga = p.env.bas.HaeLiiganNimi(p.koti);
    r.vierasliiga = p.env.bas.HaeLiiganNimi(p.vieras);
    r.raja = matches::onRajattu(false, 4, k.lkm) ? 4 : 0;
    const QVector<matches::RaportinOttelu> ottelut = matches::lueRaportinOttelut(p.env.db(), db::Query{k.sql, {}});
    // The conversion process is not allowed to start, so TeeRaportti shows the conversion error.
    // The XML in temp/xml.xml is still left behind for the golden comparison.
    p.env.fakes.processes.canStart = false;
    p.env.fakes.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    raportti::TeeRaportti(p.env.bas.palvelut, p.env.folder.path(), raportti::otteluraportti(), {},
                          [&](raportti::XmlOut& out, const QString&, const QString&) {
                              matches::kirjoitaOtteluraportti(out, r, ottelut);
                              return true;
                          });
    QCOMPARE(p.env.fakes.messages.texts(), QStringList{QStringLiteral("XML->HTML muunnos ei onnistunut!")});
    // The failed start is still recorded as one started process.
    QCOMPARE(p.env.fakes.processes.started().size(), 1);
    QFile f(p.env.folder.path() + QStringLiteral("/temp/xml.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    COMPARE_GOLDEN(f.readAll(), QStringLiteral("Ottelut.xml"));
}

void TestOtteluraportti::matchesOfTheQuery()
{
    Pari p;
    // No limit, so all five matches come back, newest first. o[0] is the moved match and o[4] is
    // the oldest one, with full periods.
    const auto o = matches::lueRaportinOttelut(p.env.db(), db::Query{ottelut::otteluKysely(p.ehdot()), {}});
    QCOMPARE(o.size(), 5);
    // Newest first; the moved team is not found in the row's away league.
    QCOMPARE(o[0].koti, QStringLiteral("Kärpät"));
    QCOMPARE(o[0].vieras, QString());
    QCOMPARE(o[1].vieras, QStringLiteral("Jokerit <J>"));
    // Periods with no stored value show as "x-x", and the fifth part marks a practice match.
    QCOMPARE((std::array<QString, 5>{o[1].osat}), (std::array<QString, 5>{"1 - 5", "x-x", "x-x", "x-x", "harj."}));
    QCOMPARE(o[2].osat[0], QStringLiteral("2 - 3"));
    QCOMPARE(o[2].osat[4], QStringLiteral("rl. 2-3"));
    QCOMPARE(o[3].osat[4], QStringLiteral("ja."));
    // A regulation win with periods has an empty fifth part, and the date is shown as
    // day.month.year without the time.
    QCOMPARE((std::array<QString, 5>{o[4].osat}), (std::array<QString, 5>{"4 - 1", "1-0", "2-1", "1-0", ""}));
    QCOMPARE(o[4].aika, QStringLiteral("02.01.2026"));
}

void TestOtteluraportti::commentRule_data()
{
    QTest::addColumn<QVariant>("tallennettu");
    QTest::addColumn<QString>("kirjoitettu");
    // Null, empty, blank-only and a lone dash are all written as "-". Any other text is kept with
    // its blanks.
    QTest::newRow("null") << QVariant() << "-";
    QTest::newRow("empty") << QVariant(QString("")) << "-";
    QTest::newRow("blanks") << QVariant(QString("   ")) << "-";
    QTest::newRow("dash") << QVariant(QString("-")) << "-";
    QTest::newRow("untrimmed") << QVariant(QString(" a b ")) << " a b ";
}

void TestOtteluraportti::commentRule()
{
    QFETCH(QVariant, tallennettu);
    QFETCH(QString, kirjoitettu);
    Pari p;
    // Only the newest match is updated, because ehdot(1) reads just one match, and that match
    // comes first in newest-first order.
    p.env.db().execute(QStringLiteral("UPDATE Ottelut SET Kommentit = ? WHERE Peli_Id = ?"), {tallennettu, p.idt[4]});
    QCOMPARE(
        matches::lueRaportinOttelut(p.env.db(), db::Query{ottelut::otteluKysely(p.ehdot(1)), {}}).value(0).kommentti,
        kirjoitettu);
}

void TestOtteluraportti::teamAttribute_data()
{
    QTest::addColumn<bool>("koti");
    QTest::addColumn<bool>("vieras");
    QTest::addColumn<QByteArray>("rivi");
    QTest::newRow("both") << true << true << QByteArray("joukkue=\"K\xe4rp\xe4t &amp; Co, Jokerit &quot;J&quot;\"\r");
    QTest::newRow("home") << true << false << QByteArray("joukkue=\"K\xe4rp\xe4t &amp; Co\"\r");
    QTest::newRow("away") << false << true << QByteArray("joukkue=\"Jokerit &quot;J&quot;\"\r");
    // With no team chosen, the attribute reads "Ei rajauksia".
    QTest::newRow("none") << false << false << QByteArray("joukkue=\"Ei rajauksia\"\r");
}

void TestOtteluraportti::teamAttribute()
{
    QFETCH(bool, koti);
    QFETCH(bool, vieras);
    QFETCH(QByteArray, rivi);
    matches::RaportinRajaukset r;
    r.kotiValittu = koti;
    r.vierasValittu = vieras;
    // The names are set only together with their flags, as the form would fill them.
    r.kotiJoukkue = koti ? QStringLiteral("Kärpät & Co") : QString();
    r.vierasJoukkue = vieras ? QStringLiteral("Jokerit \"J\"") : QString();
    const QList<QByteArray> rivit = runko(r, {}).split('\n');
    QCOMPARE(rivit.value(1), rivi);
}

void TestOtteluraportti::limitedLine_data()
{
    QTest::addColumn<bool>("kaikki");
    QTest::addColumn<int>("luetut");
    QTest::addColumn<int>("lkm");
    QTest::addColumn<QByteArray>("rivi");
    QTest::newRow("list read fewer")
        << false << 30 << 57
        << QByteArray("ottelumaara=\"Otteluiden m\xe4\xe4r\xe4 on rajattu viimeiseen 30:een otteluun.\"/>");
    QTest::newRow("all taken") << true << 30 << 57 << QByteArray("/>");
    QTest::newRow("list read all") << false << 25 << 25 << QByteArray("/>");
    QTest::newRow("list read nothing") << false << 0 << 57 << QByteArray("/>");
    // Counts past a 16-bit count are compared and written whole.
    QTest::newRow("list read fewer of more than a 16-bit count")
        << false << 30 << 32770
        << QByteArray("ottelumaara=\"Otteluiden m\xe4\xe4r\xe4 on rajattu viimeiseen 30:een otteluun.\"/>");
    QTest::newRow("list read more than a 16-bit count")
        << false << 32768 << 32770
        << QByteArray("ottelumaara=\"Otteluiden m\xe4\xe4r\xe4 on rajattu viimeiseen 32768:een otteluun.\"/>");
    QTest::newRow("list read all of more than a 16-bit count") << false << 32770 << 32770 << QByteArray("/>");
}

void TestOtteluraportti::limitedLine()
{
    QFETCH(bool, kaikki);
    QFETCH(int, luetut);
    QFETCH(int, lkm);
    QFETCH(QByteArray, rivi);
    matches::RaportinRajaukset r;
    // raja is set the same way as in reportOfALimitedList: the number read when limited, otherwise
    // 0.
    r.raja = matches::onRajattu(kaikki, luetut, lkm) ? luetut : 0;
    QCOMPARE(runko(r, {}).split('\n').value(2), rivi + '\r');
}

// Every match is numbered on from 1, past what a 16-bit count holds.
void TestOtteluraportti::matchNumbersPastA16BitCount()
{
    // 32770 default matches are enough to pass 32767. Any wrap into negative numbers would show as
    // a '-', which the last check rules out.
    const QList<QByteArray> rivit = runko({}, QVector<matches::RaportinOttelu>(32770)).split('\n');
    QList<QByteArray> numerot;
    for (const QByteArray& r : rivit)
        if (r.startsWith("<ottelunro>"))
            numerot << r;
    QCOMPARE(numerot.size(), 32770);
    QCOMPARE(numerot.first(), QByteArray("<ottelunro>1</ottelunro>\r"));
    QCOMPARE(numerot.mid(32765),
             (QList<QByteArray>{"<ottelunro>32766</ottelunro>\r", "<ottelunro>32767</ottelunro>\r",
                                "<ottelunro>32768</ottelunro>\r", "<ottelunro>32769</ottelunro>\r",
                                "<ottelunro>32770</ottelunro>\r"}));
    QCOMPARE(int(std::count_if(numerot.cbegin(), numerot.cend(), [](const QByteArray& r) { return r.contains('-'); })),
             0);
}

void TestOtteluraportti::question_data()
{
    QTest::addColumn<bool>("joukkue");
    QTest::addColumn<int>("raja");
    QTest::addColumn<int>("parissa");
    QTest::addColumn<bool>("kysytaan");
    // The question is asked only with no team chosen, a nonzero limit and more matches in the
    // pairing than the limit. Equal counts do not ask.
    QTest::newRow("more than the limit") << false << 30 << 57 << true;
    QTest::newRow("fewer") << false << 30 << 25 << false;
    QTest::newRow("as many") << false << 30 << 30 << false;
    QTest::newRow("no limit") << false << 0 << 57 << false;
    QTest::newRow("a team chosen") << true << 30 << 57 << false;
}

void TestOtteluraportti::question()
{
    QFETCH(bool, joukkue);
    QFETCH(int, raja);
    QFETCH(int, parissa);
    QFETCH(bool, kysytaan);
    QCOMPARE(matches::kysytaankoKaikki(joukkue, qint16(raja), parissa), kysytaan);
}

void TestOtteluraportti::pairingCountTakesEveryMatch()
{
    Pari p;
    // Practice matches count, and so do the matches of other teams of the pairing only.
    QCOMPARE(matches::parinOttelut(p.env.db(), p.koti, p.vieras), qint64(5));
    QCOMPARE(matches::parinOttelut(p.env.db(), p.vieras, p.koti), qint64(0));
}

namespace {
// What the preparation and the sequence did to the windows and the user, in order.
struct Kirjaus {
    // Events in the order they happened. Each lambda captures this, so a Kirjaus must stay where
    // it was built and must not be copied.
    QStringList tapahtumat;
    raportti::Ikkuna ikkuna;
    // laatikoita is the number of message boxes expected. Each one adds "kysymys" when shown.
    explicit Kirjaus(fixture::Environment& env, int laatikoita = 1)
    {
        ikkuna.asetaTila = [this](const QString& t) { tapahtumat << QStringLiteral("tila: ") + t; };
        ikkuna.odotusosoitin = [this](bool on) { tapahtumat << (on ? "tiimalasi" : "osoitin"); };
        ikkuna.paaikkuna = [this](bool on) { tapahtumat << (on ? "paaikkuna esiin" : "paaikkuna piiloon"); };
        for (int i = 0; i < laatikoita; ++i)
            env.fakes.messages.onNextBox([this] { tapahtumat << QStringLiteral("kysymys"); });
    }
};
const QString kTehdaan = QStringLiteral("tila: Tehdään raporttia, odota . . .");
} // namespace

// The pairing holds five matches. The question whether all of them go in comes first, with the
// main window hidden; only then the status and the hourglass, and the query last.
void TestOtteluraportti::questionBeforeTheStart_data()
{
    QTest::addColumn<int>("raja");
    QTest::addColumn<bool>("joukkue");
    QTest::addColumn<QList<platform::Answer>>("vastaukset"); // the question's answer, when it is asked
    QTest::addColumn<QStringList>("tapahtumat");
    const QStringList kysyen{"paaikkuna piiloon", "kysymys", kTehdaan, "tiimalasi"};
    const QStringList kysymatta{kTehdaan, "tiimalasi"};
    // The pairing has five matches, so a limit of 3 asks the question. The answer decides whether
    // the query callback gets true ("kaikki") or false ("luetut").
    QTest::newRow("more than the limit, Yes")
        << 3 << false << QList{platform::Answer::Yes} << kysyen + QStringList{"kysely: kaikki"};
    QTest::newRow("more than the limit, No")
        << 3 << false << QList{platform::Answer::No} << kysyen + QStringList{"kysely: luetut"};
    QTest::newRow("as many as the limit")
        << 5 << false << QList<platform::Answer>() << kysymatta + QStringList{"kysely: luetut"};
    QTest::newRow("a team chosen") << 3 << true << QList<platform::Answer>()
                                   << kysymatta + QStringList{"kysely: luetut"};
    QTest::newRow("no limit") << 0 << false << QList<platform::Answer>() << kysymatta + QStringList{"kysely: luetut"};
}

void TestOtteluraportti::questionBeforeTheStart()
{
    QFETCH(int, raja);
    QFETCH(bool, joukkue);
    QFETCH(QList<platform::Answer>, vastaukset);
    QFETCH(QStringList, tapahtumat);
    Pari p;
    // The number of matches read to the screen, which valmisteleRaportti compares with the
    // pairing's count.
    p.env.bas.giLuettujenotteluidenlkm = qint16(raja);
    Kirjaus k(p.env);
    for (platform::Answer a : vastaukset)
        p.env.fakes.messages.answer(a,
                                    QStringLiteral("Liigassa on enemmän pelattuja otteluita kuin ruudulle on "
                                                   "luettu. \r\nHaluatko sisällyttää kaikki liigan ottelut "
                                                   "raporttiin?"));
    matches::RaportinSuodatin s;
    s.kotiLiiga = p.koti;
    s.vierasLiiga = p.vieras;
    s.joukkueValittu = joukkue;
    bool piilotettu = false;
    const bool kaikki = matches::valmisteleRaportti(p.env.bas.yhteys(), p.env.bas.giLuettujenotteluidenlkm,
                                                    p.env.bas.viestit(), s, k.ikkuna, piilotettu, [&k](bool kaikki) {
                                                        k.tapahtumat << (kaikki ? QStringLiteral("kysely: kaikki")
                                                                                : QStringLiteral("kysely: luetut"));
                                                    });
    QCOMPARE(k.tapahtumat, tapahtumat);
    // All matches are taken only on a Yes. piilotettu is set only when a question was shown.
    QCOMPARE(kaikki, vastaukset.contains(platform::Answer::Yes));
    QCOMPARE(piilotettu, !vastaukset.isEmpty());
    QCOMPARE(p.env.fakes.messages.shown().size(), vastaukset.size());
    for (const fakes::ShownBox& b : p.env.fakes.messages.shown()) {
        // Every question box has a question icon, no title and Yes/No buttons.
        QCOMPARE(b.icon, platform::Icon::Question);
        QCOMPARE(b.title, QString());
        QCOMPARE(b.buttons, platform::Buttons::YesNo);
    }
    p.env.fakes.messages.clear();
}

// The whole report: the sequence puts up no status or hourglass of its own before the question,
// and turns the preparation's hourglass off at its end.
void TestOtteluraportti::reportSequenceStartsAfterTheQuestion()
{
    Pari p;
    p.env.bas.giLuettujenotteluidenlkm = 3;
    // Two boxes are expected: the all-matches question, then the question whether to view the
    // finished HTML.
    Kirjaus k(p.env, 2);
    // The preparation runs as the window's valmistelu hook. The comma operator drops
    // valmisteleRaportti's result and returns true.
    k.ikkuna.valmistelu = [&](bool& piilotettu) {
        matches::RaportinSuodatin s;
        s.kotiLiiga = p.koti;
        s.vierasLiiga = p.vieras;
        return matches::valmisteleRaportti(p.env.bas.yhteys(), p.env.bas.giLuettujenotteluidenlkm, p.env.bas.viestit(),
                                           s, k.ikkuna, piilotettu, [](bool) {}),
               true;
    };
    p.env.fakes.messages.answer(platform::Answer::Yes,
                                QStringLiteral("Liigassa on enemmän pelattuja otteluita kuin ruudulle on luettu. \r\n"
                                               "Haluatko sisällyttää kaikki liigan ottelut raporttiin?"));
    // No to viewing the HTML, so the sequence only sets its final status and shows the main window
    // again.
    p.env.fakes.messages.answer(
        platform::Answer::No,
        QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") +
            p.env.folder.path() + QStringLiteral("/temp/Ottelut-14122026_153005.html"));
    raportti::TeeRaportti(p.env.bas.palvelut, p.env.folder.path(), raportti::otteluraportti(), k.ikkuna,
                          [](raportti::XmlOut&, const QString&, const QString&) { return true; });
    // After the preparation's status and hourglass, the sequence's first event turns the hourglass
    // off. It shows no status or hourglass of its own before the question.
    QCOMPARE(k.tapahtumat,
             (QStringList{"paaikkuna piiloon", "kysymys", kTehdaan, "tiimalasi", "osoitin", "tila: Valmis.", "kysymys",
                          "tila: Valmis", "paaikkuna esiin"}));
    // The conversion process is allowed to start here and is started once.
    QCOMPARE(p.env.fakes.processes.started().size(), 1);
    p.env.fakes.messages.clear();
}

void TestOtteluraportti::emptyFilterGivesEmptyMatchList()
{
    Pari p;
    // With no leagues set, the query matches nothing.
    ottelut::LukuEhdot e; // no league chosen
    const auto o = matches::lueRaportinOttelut(p.env.db(), db::Query{ottelut::otteluKysely(e), {}});
    QCOMPARE(o.size(), 0);
    matches::RaportinRajaukset r;
    // An empty match list still writes the full body: empty league attributes, "Ei rajauksia" and
    // an empty ottelut element, each line ending in CRLF.
    QCOMPARE(runko(r, o),
             QByteArray("<rajaukset kotiliiga=\"\" vierasliiga=\"\" rajausotsikko=\"Rajatut joukkueet: \"\r\n"
                        "joukkue=\"Ei rajauksia\"\r\n/>\r\n<ottelut>\r\n</ottelut>\r\n"));
}

// Runs without a GUI application. Windows and message boxes are reached only through the fixture's
// fakes and the Ikkuna callbacks.
QTEST_GUILESS_MAIN(TestOtteluraportti)
#include "tst_otteluraportti.moc"
