// The played-matches list under a large league: 10,000 matches read into the list with the
// progress window live and "Keskeytä" answering, beside a bare fill of the same query (rows
// stepped through the connection's reader, the same texts put into a plain QTableView over a
// minimal model), in each connection mode; and the query plan of the pairing's first 30. It prints
// a plain table; nothing is asserted.
#include "TietokannanLuonti.h"
#include "app/Kaynnistys.h"
#include "app/Nakymat.h"
#include "core/Sovellus.h"
#include "matches/LueOttelut.h"
#include "matches/frmOttelut.h"
#include "ottelut/OttelunLukija.h"
#include "ottelut/Tulosteksti.h"
#include "platform/os/KeyFile.h"
#include "platform/os/RealServices.h"
#include "platform/ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The number of matches written and read; the bare fill reserves this many rows and the printed
// labels say 10,000, so they must change with it.
constexpr int kOtteluita = 10000;

// Answers every message box at once with Ok, counting it in naytetty and printing its text, so a
// box during the fill never waits for a person.
class HiljainenViesti : public platform::MessageBoxes {
public:
    int naytetty = 0;
    platform::Answer show(platform::Icon, const QString&, const QString& t, platform::Buttons,
                          std::optional<platform::Answer>, QWidget*) override
    {
        ++naytetty;
        std::printf("  (box: %s)\n", qPrintable(t));
        return platform::Answer::Ok;
    }
};

// A bare table model with six fixed columns: data gives text only for Qt::DisplayRole, so every
// row in rivit must hold at least six strings.
struct Malli : QAbstractTableModel {
    QVector<QStringList> rivit;
    int rowCount(const QModelIndex&) const override { return int(rivit.size()); }
    int columnCount(const QModelIndex&) const override { return 6; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rivit[i.row()][i.column()]) : QVariant();
    }
};

// Prints one table line: the name padded to 44 characters, the mode to 7, the seconds with three
// decimals and the extra text; the flush puts it out before a later qFatal could stop the run.
void rivi(const char* nimi, const QString& tila, double sekunnit, const QString& lisa = {})
{
    std::printf("%-44s %-7s %9.3f s  %s\n", nimi, qPrintable(tila), sekunnit, qPrintable(lisa));
    std::fflush(stdout);
}

// One whole run in one connection mode, in this order: a fresh database in a temporary folder,
// 10,000 matches, the bare fill, the list fill, the scrolling and the plan, all on one connection.
void aja(bool odbc)
{
    const QString tila = odbc ? QStringLiteral("odbc") : QStringLiteral("direct");
    QTemporaryDir dir;
    const QString kansio = dir.path() + QStringLiteral("/ohjelma");
    const QString avain = dir.path() + QStringLiteral("/config/tietokanta.avain");
    QDir().mkpath(kansio);
    // The key file has to exist before the database is made with it; either failure stops the
    // whole program, both modes included.
    if (!platform::createKeyFile(avain) || !schema::luoTietokanta(kansio, avain).ok)
        qFatal("cannot make the database");
    // Only the ODBC mode needs a data source name written for the folder.
    if (odbc)
        kaynnistys::kirjoitaDsnJosPuuttuu(kansio);
    kaynnistys::asetaAvain(avain);

    HiljainenViesti viestit;
    // The real event pump lets the progress window paint and its cancel button be answered while
    // the list fills.
    platform::QtEventPump pumppu;
    basVersalo bas;
    bas.palvelut.messages = &viestit;
    bas.palvelut.pump = &pumppu;
    bas.goYhteys = kaynnistys::luoYhteys(odbc, kansio);
    kaynnistys::avaa(*bas.goYhteys);
    bas.LuoOletusasetukset();
    bas.LueAsetukset();
    bas.giLuettujenotteluidenlkm = 0;
    db::Connection& c = bas.yhteys();

    c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES ('Liiga', -1)"));
    const qint16 liiga = qint16(c.lastInsertId());
    QVector<qint16> joukkueet;
    for (int i = 0; i < 14; ++i) {
        c.execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"),
                  {liiga, QStringLiteral("Joukkue %1").arg(i)});
        joukkueet << qint16(c.lastInsertId());
    }
    {
        // All inserts go into one transaction, committed once after the loop.
        db::Transaction tx(c);
        for (int i = 0; i < kOtteluita; ++i) {
            // Home is team i mod 14, and the away offset grows by one every 14 matches: i = 0
            // pairs teams 0 and 1, i = 13 teams 13 and 0, i = 14 teams 0 and 2.
            const qint16 k = joukkueet[i % 14], v = joukkueet[(i + 1 + i / 14) % 14];
            // Every match has the same score and flags; only the teams and the time change, each
            // match an hour after the one before, so no two times are alike.
            c.execute(QStringLiteral(
                          "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, "
                          "Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, EkaEraKoti, EkaEraVieras, TokaEraKoti, "
                          "TokaEraVieras, KolmasEraKoti, KolmasEraVieras, RankkariKoti, RankkariVieras, Kotivoitto, "
                          "Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa, TapahtumaAika, "
                          "Kommentit, Harjoitusottelu) VALUES (?, ?, ?, ?, 3, 2, 1, 0, 1, 1, 1, 1, -1, -1, -1, 0, 0, "
                          "0, -1, 0, 0, ?, '-', 0)"),
                      {liiga, liiga, k, v,
                       QDateTime(QDate(2000, 1, 1), QTime(18, 30))
                           .addSecs(qint64(i) * 3600)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        }
        tx.commit();
    }

    ottelut::LukuEhdot e;
    e.kotiLiiga = e.vierasLiiga = liiga;
    QElapsedTimer t;

    // The bare fill: the same rows and texts into a plain view.
    double paljas = 0;
    {
        // The time covers the name query, the pass over the rows, the model fill, showing the view
        // and one round of events.
        t.start();
        Malli malli;
        // Team names by id, read once so each row finds its names in the hash, not in the
        // database.
        QHash<qint64, QString> nimet;
        for (const auto& r :
             c.query(QStringLiteral("SELECT Joukkue_Id, Joukkue FROM Joukkueet WHERE Joukkuelista_Id = ?"), {liiga})
                 .rows)
            nimet.insert(r[0].toLongLong(), r[1].toString());
        malli.rivit.reserve(kOtteluita);
        int n = 0;
        c.forEachRow(ottelut::otteluKysely(e), {}, [&](const db::Row& r) {
            // Every value is copied so that tulosriviSarakkeista gets the column names and their
            // values side by side.
            QVector<QVariant> arvot(r.size());
            for (int i = 0; i < r.size(); ++i)
                arvot[i] = r.value(i);
            ++n;
            // Six texts, one per column of Malli: the running number (1 for the first row), the
            // match id, the home name with a trailing blank, a dash, the away name with a leading
            // blank, and the result text.
            malli.rivit << QStringList{
                QString::number(n),
                r.field(QStringLiteral("Peli_Id")).toText(),
                nimet.value(r.field(QStringLiteral("Kotijoukkue_Id")).toInt64()) + QLatin1Char(' '),
                QStringLiteral("-"),
                QLatin1Char(' ') + nimet.value(r.field(QStringLiteral("Vierasjoukkue_Id")).toInt64()),
                ottelut::formatTulosteksti(ottelut::tulosriviSarakkeista(r.columns(), arvot))};
            return true;
        });
        QTableView nakyma;
        nakyma.setModel(&malli);
        nakyma.show();
        // One round of events lets the view lay out and paint before the time is read.
        QCoreApplication::processEvents();
        paljas = double(t.nsecsElapsed()) / 1e9;
        rivi("bare fill: 10,000 rows into a QTableView", tila, paljas, QStringLiteral("%1 rows").arg(n));
    }

    // The list: the reader's grid mode with the progress window live.
    {
        // The program's own form over the same state; it is shown and its events run before the
        // timer starts, so making the window is not timed.
        Sovellus app(bas);
        rekisteroiNakymat(app);
        auto& f = app.lomake<frmOttelut>();
        f.show();
        QCoreApplication::processEvents();
        t.start();
        LueOttelut(app, liiga, liiga, 0, 0, 0, 0, false, false);
        const double lista = double(t.nsecsElapsed()) / 1e9;
        // The ratio is the list's time over the bare fill's, 0 if the bare fill took no time: 1.2
        // s against 0.4 s reads 3.00x.
        rivi("list fill: 10,000 matches, progress live", tila, lista,
             QStringLiteral("%1 | %2x the bare fill").arg(f.tila()).arg(paljas > 0 ? lista / paljas : 0.0, 0, 'f', 2));
        // Scrolling over the filled grid.
        t.start();
        // Each of the 200 rounds goes to both ends and repaints at once, so painting is inside the
        // time.
        for (int i = 0; i < 200; ++i) {
            f.Taulu->scrollToBottom();
            f.Taulu->scrollToTop();
            f.Taulu->viewport()->repaint();
        }
        rivi("list scroll: 200 times to the end and back", tila, double(t.nsecsElapsed()) / 1e9);
        app.gbOhjelmaSulkeutuu = true;
        f.close();
    }

    // The plan of the pairing's newest 30.
    e.lkm = 30;
    for (const auto& r : c.query(QStringLiteral("EXPLAIN QUERY PLAN ") + ottelut::otteluKysely(e)).rows)
        std::printf("  plan (%s): %s\n", qPrintable(tila), qPrintable(r.value(r.size() - 1).toString()));
    // The connection closes here; the temporary folder, made first in aja, is removed last as aja
    // returns.
    bas.goYhteys->close();
}

} // namespace

int main(int argc, char** argv)
{
    // As the program runs.
    platform::kiinnitaAikavyohyke();
    // Offscreen only when no platform was chosen, so the run needs no display yet a chosen
    // platform is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    // Direct mode first, then ODBC, each in a fresh folder and database of its own.
    aja(false);
    aja(true);
    return 0;
}
