// The standings and the form table of a 16-team league over 100,000 matches, beside the same
// queries stepped bare with SQLite's C API on the same file, and one standings report from XML to
// HTML beside xsltproc alone on the same XML and stylesheet. It prints a plain table and the query
// plans; nothing is asserted.
#include "TietokannanLuonti.h"
#include "app/Kaynnistys.h"
#include "core/basVersalo.h"
#include "platform/db/Connection.h"
#include "platform/os/KeyFile.h"
#include "platform/os/RealServices.h"
#include "reports/TeeRaportti.h"
#include "standings/Kuntopuntari.h"
#include "standings/Menestys.h"
#include "standings/SarjataulukkoRaportti.h"

// Defined before the include, as SQLCipher's header wants, so that its key functions are declared.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Sixteen teams, 100,000 matches, and kPelit, the number of newest matches the form table and its
// capped streaks take (LIMIT ?3 and raja below).
constexpr int kJoukkueita = 16, kOtteluita = 100000, kPelit = 5;

// A bare SQLite handle on the database file with nothing of the program's connection layer
// between; it opens read-write without create, so the file must already exist.
class Raaka {
public:
    explicit Raaka(const QString& polku)
    {
        if (sqlite3_open_v2(polku.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("cannot open the database");
        // The same settings as the program's own connection, its page cache above all.
        for (const char* asetus : db::kConnectionSettings)
            sqlite3_exec(m_db, asetus, nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses while statements are open, so every statement from valmistele is
    // finalized by its caller before this runs.
    ~Raaka() { sqlite3_close(m_db); }
    // Prepares one statement and stops the program with SQLite's message if that fails; the caller
    // owns the statement and must finalize it.
    sqlite3_stmt* valmistele(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            qFatal("prepare: %s", sqlite3_errmsg(m_db));
        return s;
    }
    // Runs one or more statements with no callback and no error text, as for BEGIN, COMMIT and the
    // index statements.
    void aja(const char* sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    // Every plan line that reads a whole table.
    void suunnitelma(const QString& nimi, const QString& sql, int parametreja)
    {
        // Each plan row's fourth column (index 3) is its detail text; all the rows of one
        // statement go on one line, joined with " | ".
        sqlite3_stmt* s = valmistele(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        // Every parameter is bound to 1 so the statement can be planned; parametreja must match
        // the markers, 0 for a text with none.
        for (int i = 1; i <= parametreja; ++i)
            sqlite3_bind_int(s, i, 1);
        std::printf("plan %-30s", qPrintable(nimi));
        while (sqlite3_step(s) == SQLITE_ROW)
            std::printf(" | %s", reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
        std::printf("\n");
        sqlite3_finalize(s);
    }
    sqlite3* db() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Writes the data straight through the C API: the league, sixteen teams each with a Tiedot row of
// random figures, and 100,000 matches in one transaction; the league id comes back both as the
// result and through liiga.
qint16 teeAineisto(const QString& polku, qint16& liiga, QVector<qint16>& joukkueet)
{
    Raaka r(polku);
    r.aja("BEGIN");
    r.aja("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES ('SM-liiga', -1)");
    // The league's id is the row id of the insert just made.
    liiga = qint16(sqlite3_last_insert_rowid(r.db()));
    for (int i = 0; i < kJoukkueita; ++i) {
        sqlite3_stmt* s =
            r.valmistele(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"));
        sqlite3_bind_int(s, 1, liiga);
        const QByteArray n = QStringLiteral("Joukkue %1").arg(i + 1).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, so the buffer may go away after the bind.
        sqlite3_bind_text(s, 2, n.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_finalize(s);
        joukkueet << qint16(sqlite3_last_insert_rowid(r.db()));
        // Each team's Tiedot row holds 999 matches and five random figures from 0 to 2999 for
        // points, goals, goals against, home points and away points.
        sqlite3_stmt* t = r.valmistele(
            QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id, Ottelut, Pisteet, Maalit, Paastot, "
                           "Kotipisteet, Vieraspisteet) VALUES (?, ?, 999, ?, ?, ?, ?, ?)"));
        sqlite3_bind_int(t, 1, liiga);
        sqlite3_bind_int(t, 2, joukkueet.last());
        for (int k = 3; k <= 7; ++k)
            sqlite3_bind_int(t, k, int(QRandomGenerator::global()->bounded(3000)));
        sqlite3_step(t);
        sqlite3_finalize(t);
    }
    // Numbered markers let one value fill several columns: ?1 both leagues, ?6 the home win and
    // the away loss, ?7 the away win and the home loss, ?8 the draw, ?9 overtime; every period and
    // shootout column gets -1.
    sqlite3_stmt* s = r.valmistele(QStringLiteral(
        "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, "
        "EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, TokaEraVieras, KolmasEraVieras, RankkariKoti, RankkariVieras, "
        "Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa, Harjoitusottelu, TapahtumaAika, Kommentit) "
        "VALUES (?1, ?1, ?2, ?3, ?4, ?5, -1, -1, -1, -1, -1, -1, -1, -1, ?6, ?7, ?8, ?7, ?6, ?9, 0, 0, ?10, '-')"));
    QDateTime aika(QDate(2000, 1, 1), QTime(18, 0));
    auto* rnd = QRandomGenerator::global();
    for (int i = 0; i < kOtteluita; ++i) {
        // b adds an offset of 1 to 15 to a, so it is never a: a = 15 with offset 1 gives 0, a = 3
        // with offset 14 gives 2.
        const int a = int(rnd->bounded(kJoukkueita));
        const int b = (a + 1 + int(rnd->bounded(kJoukkueita - 1))) % kJoukkueita;
        // Goals from 0 to 5 for each side; exactly one of the three flags below is set for each
        // match.
        const int ka = int(rnd->bounded(6)), va = int(rnd->bounded(6));
        sqlite3_bind_int(s, 1, liiga);
        sqlite3_bind_int(s, 2, joukkueet[a]);
        sqlite3_bind_int(s, 3, joukkueet[b]);
        sqlite3_bind_int(s, 4, ka);
        sqlite3_bind_int(s, 5, va);
        sqlite3_bind_int(s, 6, ka > va ? -1 : 0);
        sqlite3_bind_int(s, 7, ka < va ? -1 : 0);
        sqlite3_bind_int(s, 8, ka == va ? -1 : 0);
        // About one match in ten gets the overtime flag.
        sqlite3_bind_int(s, 9, rnd->bounded(10) == 0 ? -1 : 0);
        // Each match is an hour after the one before from 18:00 on 1 January 2000, so times ascend
        // with the insert order and never repeat; the text holds only ASCII, so Latin-1 loses
        // nothing.
        const QByteArray t = aika.addSecs(qint64(i) * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        sqlite3_bind_text(s, 10, t.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        // Reset readies the one prepared insert for the next row; every marker is bound again each
        // round.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    r.aja("COMMIT");
    return liiga;
}

void rivi(const char* nimi, const QString& tila, double sekunnit, double suhde = -1)
{
    // A negative suhde, the default, leaves out the ratio column.
    if (suhde < 0)
        std::printf("%-44s %-8s %9.3f s\n", nimi, qPrintable(tila), sekunnit);
    else
        std::printf("%-44s %-8s %9.3f s %8.2f x bare\n", nimi, qPrintable(tila), sekunnit, suhde);
    std::fflush(stdout);
}

// The streak queries of the program, stepped bare: a page of rows at a time until every run has
// ended, as the program reads them.
QString raakaMenestys(Raaka& r, qint16 l, qint16 t, int k, int raja)
{
    // k = 2 takes the team's home matches in the league, k = 3 its away matches, and any other k
    // the matches where it plays on either side and either side's league is this one.
    QString ehto = k == 2 ? QStringLiteral("Kotijoukkuelista_Id = ?1 AND Kotijoukkue_Id = ?2")
        : k == 3
        ? QStringLiteral("Vierasjoukkuelista_Id = ?1 AND Vierasjoukkue_Id = ?2")
        : QStringLiteral(
              "(Kotijoukkuelista_Id = ?1 OR Vierasjoukkuelista_Id = ?1) AND (Kotijoukkue_Id = ?2 OR Vierasjoukkue_Id = ?2)");
    const QString sql =
        QStringLiteral("SELECT Kotijoukkue_Id, Vierasjoukkue_Id, Kotivoitto, Vierasvoitto, Kotihavio, Vierashavio, "
                       "Tasapeli, Jatkoaika, Rankkarikisa FROM Ottelut WHERE ") +
        ehto + QStringLiteral(" AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT ?3 OFFSET ?4");
    sqlite3_stmt* s = r.valmistele(sql);
    sarja::MenestysLaskuri laskuri(t);
    int luettu = 0;
    for (;;) {
        // Pages of 32 rows; with raja > 0 the last page shrinks to what is left. With raja = 5 the
        // first page asks for 5 rows and the next would ask for 0, which ends the loop.
        const int sivu = raja > 0 ? qMin(32, raja - luettu) : 32;
        if (sivu <= 0)
            break;
        // The markers are bound again for every page: ?3 is the page's size, ?4 how many rows are
        // already read.
        sqlite3_bind_int(s, 1, l);
        sqlite3_bind_int(s, 2, t);
        sqlite3_bind_int(s, 3, sivu);
        sqlite3_bind_int(s, 4, luettu);
        int rivit = 0;
        bool jatkuu = true;
        // The counter's false answer ends its run: stepping stops even in the middle of a page.
        while (jatkuu && sqlite3_step(s) == SQLITE_ROW) {
            ++rivit;
            sarja::MenestysOttelu m;
            m.koti = qint16(sqlite3_column_int(s, 0));
            m.vieras = qint16(sqlite3_column_int(s, 1));
            m.kotivoitto = sqlite3_column_int(s, 2);
            m.vierasvoitto = sqlite3_column_int(s, 3);
            m.kotihavio = sqlite3_column_int(s, 4);
            m.vierashavio = sqlite3_column_int(s, 5);
            m.tasapeli = sqlite3_column_int(s, 6);
            m.jatkoaika = sqlite3_column_int(s, 7);
            m.rankkarikisa = sqlite3_column_int(s, 8);
            jatkuu = laskuri.lisaa(m);
        }
        sqlite3_reset(s);
        luettu += rivit;
        // A short page means the matches ran out: 70 matches read without raja come in pages of
        // 32, 32 and 6, and the 6 ends it.
        if (!jatkuu || rivit < sivu)
            break;
    }
    sqlite3_finalize(s);
    return laskuri.teksti();
}

// The standings read bare for the three tables (k = 1 to 3): each row's team id and its other
// eight columns fetched, the team's name looked up and the team's whole streak read with no cap;
// gives the seconds taken.
double raakaSarjataulukko(Raaka& r, qint16 l)
{
    QElapsedTimer aika;
    aika.start();
    for (int k = 1; k <= 3; ++k) {
        sqlite3_stmt* s = r.valmistele(sarja::sarjataulukonSQL(k, l) + QStringLiteral(", rowid"));
        sqlite3_stmt* nimi =
            r.valmistele(QStringLiteral("SELECT Joukkue FROM Joukkueet WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"));
        while (sqlite3_step(s) == SQLITE_ROW) {
            const qint16 t = qint16(sqlite3_column_int(s, 0));
            // The values are fetched and thrown away, so the bare leg still pays for reading every
            // column.
            for (int c = 1; c <= 8; ++c)
                sqlite3_column_int(s, c);
            sqlite3_bind_int(nimi, 1, t);
            sqlite3_bind_int(nimi, 2, l);
            // The name lookup is stepped once; its row is not read.
            sqlite3_step(nimi);
            sqlite3_reset(nimi);
            raakaMenestys(r, l, t, k, 0);
        }
        sqlite3_finalize(nimi);
        sqlite3_finalize(s);
    }
    return double(aika.nsecsElapsed()) / 1e9;
}

// The form table bare for the three tables: in a transaction Kuntopuntari_temp is emptied and gets
// one row per team from its kPelit newest matches, then the table is read in ranking order and
// each team's streak is read with a cap of kPelit.
double raakaKuntopuntari(Raaka& r, qint16 l, const QVector<qint16>& joukkueet)
{
    QElapsedTimer aika;
    aika.start();
    for (int k = 1; k <= 3; ++k) {
        r.aja("BEGIN");
        r.aja("DELETE FROM Kuntopuntari_temp");
        // For k = 1 the condition takes the team's home matches in this league or its away matches
        // in any league, the same text as the plan line "form table, all".
        const QString ehto = k == 2 ? QStringLiteral("Kotijoukkuelista_Id = ?1 AND Kotijoukkue_Id = ?2")
            : k == 3                ? QStringLiteral("Vierasjoukkuelista_Id = ?1 AND Vierasjoukkue_Id = ?2")
                     : QStringLiteral("((Kotijoukkuelista_Id = ?1 AND Kotijoukkue_Id = ?2) OR Vierasjoukkue_Id = ?2)");
        sqlite3_stmt* s = r.valmistele(
            QStringLiteral("SELECT Kotijoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, "
                           "Kotihavio, Vierashavio, Jatkoaika FROM Ottelut WHERE ") +
            ehto + QStringLiteral(" AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC LIMIT ?3"));
        sqlite3_stmt* lisaa = r.valmistele(
            QStringLiteral("INSERT INTO Kuntopuntari_temp (Joukkue, Ottelut, Voitot, Tasapelit, Haviot, "
                           "Jatkoaikavoitot, Maalit, Paastot, Pisteet) VALUES ('x', ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (qint16 t : joukkueet) {
            sqlite3_bind_int(s, 1, l);
            sqlite3_bind_int(s, 2, t);
            sqlite3_bind_int(s, 3, kPelit);
            // n counts the rows read (at most kPelit, so 5); p adds up each row's Kotimaalit and
            // Kotivoitto.
            int n = 0, p = 0;
            while (sqlite3_step(s) == SQLITE_ROW) {
                ++n;
                p += sqlite3_column_int(s, 1) + sqlite3_column_int(s, 3);
            }
            sqlite3_reset(s);
            // The first marker, Ottelut, gets n; the seven others all get p.
            for (int c = 1; c <= 8; ++c)
                sqlite3_bind_int(lisaa, c, c == 1 ? n : p);
            sqlite3_step(lisaa);
            sqlite3_reset(lisaa);
        }
        sqlite3_finalize(lisaa);
        sqlite3_finalize(s);
        // The rows are committed before the ranking read below.
        r.aja("COMMIT");
        sqlite3_stmt* luku = r.valmistele(QStringLiteral(
            "SELECT * FROM Kuntopuntari_temp ORDER BY Pisteet DESC, (Maalit-Paastot) DESC, Maalit DESC, rowid"));
        while (sqlite3_step(luku) == SQLITE_ROW)
            sqlite3_column_text(luku, 0);
        sqlite3_finalize(luku);
        for (qint16 t : joukkueet)
            raakaMenestys(r, l, t, k, kPelit);
    }
    return double(aika.nsecsElapsed()) / 1e9;
}

// Answers No to any Yes/No box and Ok to every other, so the report never waits for a person.
class Vastaa : public platform::MessageBoxes {
public:
    platform::Answer show(platform::Icon, const QString&, const QString&, platform::Buttons b,
                          std::optional<platform::Answer>, QWidget*) override
    {
        return b == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Ok;
    }
};
// An event pump that runs no events, so waits inside the report do not turn the event loop.
class EiMitaan : public platform::EventPump {
public:
    void processEvents() override { }
};

} // namespace

int main(int argc, char** argv)
{
    // As the program runs.
    platform::kiinnitaAikavyohyke();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString P = dir.path() + QStringLiteral("/ohjelma kansio");
    const QString avain = dir.path() + QStringLiteral("/config/tietokanta.avain");
    // The stylesheet, its DTD and saxon are copied from the build's XML folder into the program
    // folder's xml, where xsltproc below takes Versalo.xsl from.
    QDir().mkpath(P + QStringLiteral("/xml"));
    for (const char* n : {"saxon", "Versalo.xsl", "Versalo.dtd"})
        QFile::copy(QStringLiteral(TARVANTI_XML_DIR "/") + QLatin1String(n),
                    P + QStringLiteral("/xml/") + QLatin1String(n));
    if (!platform::createKeyFile(avain))
        qFatal("cannot make the key file");
    const auto r = schema::luoTietokanta(P, avain);
    if (!r.ok)
        qFatal("cannot make the database: %s", qPrintable(r.viesti));
    // The ODBC data source is written now for the ODBC runs below.
    kaynnistys::kirjoitaDsnJosPuuttuu(P);
    kaynnistys::asetaAvain(avain);
    qint16 liiga = 0;
    QVector<qint16> joukkueet;
    // The data goes in over a handle of its own, closed when teeAineisto returns, before raaka
    // opens the same file.
    teeAineisto(P + QStringLiteral("/Data/Versalo.mdb"), liiga, joukkueet);
    Raaka raaka(P + QStringLiteral("/Data/Versalo.mdb"));

    // Two passes: the first with the schema's indexes only, the second after two more are made;
    // they stay, so the order of the passes matters.
    for (const bool aikaindeksit : {false, true}) {
        if (aikaindeksit) {
            // The indexes the form table's and the streaks' per-team queries want: the team with the date.
            raaka.aja("CREATE INDEX Ottelut_Koti_Aika ON Ottelut (Kotijoukkue_Id, TapahtumaAika)");
            raaka.aja("CREATE INDEX Ottelut_Vieras_Aika ON Ottelut (Vierasjoukkue_Id, TapahtumaAika)");
            // ANALYZE gathers the statistics the planner uses to weigh the new indexes.
            raaka.aja("ANALYZE");
            std::printf("-- with the indexes on the home and away team with the date\n");
        } else {
            std::printf("-- with the indexes of the schema\n");
        }
        // Only plans are printed here: the standings text for league 1 takes no markers, while the
        // others bind ?1 and ?2 to 1.
        raaka.suunnitelma(QStringLiteral("standings"), sarja::sarjataulukonSQL(1, 1), 0);
        raaka.suunnitelma(
            QStringLiteral("streak, all"),
            QStringLiteral(
                "SELECT * FROM Ottelut WHERE (Kotijoukkuelista_Id = ?1 OR "
                "Vierasjoukkuelista_Id = ?1) AND (Kotijoukkue_Id = ?2 OR Vierasjoukkue_Id = ?2) AND Harjoitusottelu = 0 "
                "ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT 32 OFFSET 0"),
            2);
        raaka.suunnitelma(
            QStringLiteral("streak, home"),
            QStringLiteral(
                "SELECT * FROM Ottelut WHERE Kotijoukkuelista_Id = ?1 AND "
                "Kotijoukkue_Id = ?2 AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT 5"),
            2);
        raaka.suunnitelma(
            QStringLiteral("form table, all"),
            QStringLiteral(
                "SELECT * FROM Ottelut WHERE ((Kotijoukkuelista_Id = ?1 AND "
                "Kotijoukkue_Id = ?2) OR Vierasjoukkue_Id = ?2) AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC LIMIT 5"),
            2);
        raaka.suunnitelma(
            QStringLiteral("form table, away"),
            QStringLiteral("SELECT * FROM Ottelut WHERE Vierasjoukkuelista_Id = ?1 AND "
                           "Vierasjoukkue_Id = ?2 AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC LIMIT 5"),
            2);

        // The bare times are taken before the program's and serve as the denominators of its
        // ratios.
        const double raakaS = raakaSarjataulukko(raaka, liiga);
        const double raakaK = raakaKuntopuntari(raaka, liiga, joukkueet);
        rivi("standings, three tables, bare", QStringLiteral("C API"), raakaS);
        rivi("form table, three tables, bare", QStringLiteral("C API"), raakaK);

        // Each mode opens its own program connection to the same file; the raw handle stays open
        // beside it.
        for (const bool odbc : {false, true}) {
            const QString tila = odbc ? QStringLiteral("odbc") : QStringLiteral("direct");
            basVersalo bas;
            bas.goYhteys = kaynnistys::luoYhteys(odbc, P);
            kaynnistys::avaa(*bas.goYhteys);
            bas.gsOhjelmanKansio = P;
            QElapsedTimer t;
            t.start();
            // The program's standings, step for step as in raakaSarjataulukko: three tables, and
            // for each row the name lookup and the team's streak.
            for (int k = 1; k <= 3; ++k)
                for (const auto& rr :
                     sarja::lueSarjataulukko(bas.yhteys(), db::Query{sarja::sarjataulukonSQL(k, liiga), {}})) {
                    bas.HaeJoukkueenNimi(rr.joukkueId, liiga);
                    sarja::MuodostaMenestys(bas.yhteys(), liiga, rr.joukkueId, k);
                }
            const double s = double(t.nsecsElapsed()) / 1e9;
            // The ratio to the bare leg: 2.4 s against 0.8 s prints 3.00 x bare.
            rivi("standings, three tables", tila, s, s / raakaS);
            t.start();
            for (int k = 1; k <= 3; ++k) {
                // The form table is computed with kPelit and the program's points; each row's team
                // id is then found by its name for the capped streak.
                sarja::laskeKuntopuntari(bas.yhteys(), liiga, k, kPelit, bas.pisteet());
                for (const auto& rr : sarja::lueKuntopuntari(bas.yhteys()))
                    sarja::MuodostaMenestys(bas.yhteys(), liiga, bas.HaeJoukkueId(rr.joukkue, liiga), k, kPelit);
            }
            const double k = double(t.nsecsElapsed()) / 1e9;
            rivi("form table, three tables", tila, k, k / raakaK);

            // The report is timed once only, in the direct mode of the first pass; every other run
            // closes its connection here.
            if (odbc || aikaindeksit) {
                bas.goYhteys->close();
                continue;
            }
            // One standings report, then xsltproc alone on the XML it wrote.
            Vastaa vastaa;
            platform::QtProcessLauncher launcher;
            platform::SystemClock kello;
            EiMitaan pumppu;
            platform::Services palvelut;
            palvelut.messages = &vastaa;
            palvelut.processes = &launcher;
            palvelut.clock = &kello;
            palvelut.pump = &pumppu;
            // bas keeps copies of these pointers; the objects live to the end of this pass through
            // the loop, past the close below.
            bas.palvelut = palvelut;
            // The body's lines made once, so that the report times the file, the processor and the wait.
            QStringList rungonRivit;
            // The stamp in the name matches the date text given below; every round writes the same
            // file again.
            const QString htmlPolku = P + QStringLiteral("/temp/Sarjataulukko-14122026_153005.html");
            {
                QFile f(P + QStringLiteral("/temp/runko.xml"));
                // The folder is made before the file is opened; the body written once is read back
                // and split at CRLF, with empty parts dropped, into the lines every round writes.
                QDir().mkpath(P + QStringLiteral("/temp"));
                f.open(QIODevice::WriteOnly);
                raportti::XmlOut runko(f);
                sarja::KirjoitaSarjataulukot(
                    runko, htmlPolku, QStringLiteral("14.12.2026  15:30:05"), bas.yhteys(), bas.viestit(), liiga, true,
                    [&](int kk) {
                        return db::Query{sarja::sarjataulukonSQL(kk, liiga), {}};
                    },
                    nullptr);
                f.close();
                f.open(QIODevice::ReadOnly);
                rungonRivit = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            }
            // Both legs run 20 rounds and print the mean per round.
            const int kierroksia = 20;
            t.start();
            for (int i = 0; i < kierroksia; ++i)
                raportti::TeeRaportti(palvelut, P, sarja::sarjataulukkoRaportti(), raportti::Ikkuna{},
                                      [&](raportti::XmlOut& out, const QString&, const QString&) {
                                          for (const QString& rr : rungonRivit)
                                              out.rivi(rr);
                                          return true;
                                      });
            const double raporttiS = double(t.nsecsElapsed()) / 1e9 / kierroksia;
            // The shell's begin and end are written around the stored lines once, giving xsltproc
            // an XML file to read.
            QFile xml(P + QStringLiteral("/temp/xml.xml"));
            xml.open(QIODevice::WriteOnly);
            raportti::XmlOut out(xml);
            raportti::kirjoitaKuorenAlku(out, QStringLiteral("Versalo_sarjataulukot"),
                                         QStringLiteral(" -sarjataulukot"), QStringLiteral("Sarjataulukko"));
            for (const QString& rr : rungonRivit)
                out.rivi(rr);
            raportti::kirjoitaKuorenLoppu(out, QStringLiteral("Versalo_sarjataulukot"));
            xml.close();
            t.start();
            // QProcess::execute waits for xsltproc to exit; --nonet keeps it off the network, and
            // it writes to the same HTML path as the report.
            for (int i = 0; i < kierroksia; ++i)
                QProcess::execute(QStringLiteral("xsltproc"),
                                  {QStringLiteral("--nonet"), QStringLiteral("-o"), htmlPolku,
                                   P + QStringLiteral("/xml/Versalo.xsl"), xml.fileName()});
            const double xslt = double(t.nsecsElapsed()) / 1e9 / kierroksia;
            rivi("standings report, XML to HTML", tila, raporttiS);
            rivi("xsltproc alone on the same XML", QStringLiteral("-"), xslt);
            // Report over xsltproc: 0.30 s against 0.10 s prints 3.00 x xsltproc.
            std::printf("%-44s %-8s %9.2f x xsltproc\n", "standings report / xsltproc", qPrintable(tila),
                        raporttiS / xslt);
            bas.goYhteys->close();
        }
    }
    return 0;
}
