// The child of the crash test: saves matches (and now and then deletes the oldest one) in an
// endless loop until it is killed. Each stored match carries the points it was saved with in its
// comment, so that the parent can tell afterwards what every Tiedot row must hold. Every finished
// save and deletion is reported on stdout only after it has returned; a deletion is also announced
// before it starts.
//
// save_loop <direct|odbc> <program folder> <key file> <seed> <team ids as league:team,...>
#include "app/Kaynnistys.h"
#include "ottelut/OttelunTallennus.h"
#include "ottelut/OttelunPoisto.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: save_loop <direct|odbc> <folder> <key file> <seed> <league:team,...>\n");
        return 64;
    }
    const bool odbc = args[1] == QLatin1String("odbc");
    QList<QPair<qint16, qint16>> teams;
    for (const QString& s : args[5].split(QLatin1Char(',')))
        teams << qMakePair(qint16(s.section(QLatin1Char(':'), 0, 0).toInt()),
                           qint16(s.section(QLatin1Char(':'), 1, 1).toInt()));
    QRandomGenerator rng(args[4].toUInt());
    try {
        kaynnistys::asetaAvain(args[3]);
        auto db = kaynnistys::luoYhteys(odbc, args[2]);
        kaynnistys::avaa(*db);
        for (quint64 i = 0;; ++i) {
            const Pisteet p{qint16(rng.bounded(0, 5)), qint16(rng.bounded(0, 3)), qint16(rng.bounded(-1, 2)),
                            qint16(rng.bounded(0, 4)), qint16(rng.bounded(0, 3))};
            const auto koti = teams[int(rng.bounded(teams.size()))];
            const auto vieras = teams[int(rng.bounded(teams.size()))];
            ottelut::OttelunTiedot t;
            t.miKotiLiiga = koti.first;
            t.miKotiJoukkue = koti.second;
            t.miVierasLiiga = vieras.first;
            t.miVierasJoukkue = vieras.second;
            t.giKotiTulos[0] = qint16(rng.bounded(0, 7));
            t.giVierasTulos[0] = qint16(rng.bounded(0, 7));
            t.pbKotiJatkovoitto = rng.bounded(4) == 0;
            t.pbRankkarikisa = rng.bounded(6) == 0;
            t.harjoitusottelu = rng.bounded(8) == 0;
            t.aika = QDateTime(QDate(2026, 1, 1).addDays(qint64(i % 300)), QTime(18, 30));
            t.kommentti = QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(p.voitto)
                              .arg(p.tasapeli)
                              .arg(p.havio)
                              .arg(p.jatkoaikavoitto)
                              .arg(p.jatkoaikahavio);
            const auto r = ottelut::TallennaOttelu(*db, t, p);
            if (r.outcome != ottelut::SaveOutcome::Written) {
                std::fprintf(stdout, "! %s\n", qPrintable(r.description));
                std::fflush(stdout);
                return 2;
            }
            std::fprintf(stdout, "+%d\n", r.peliId);
            std::fflush(stdout);
            if (i % 3 == 2) {
                // Taken off with the points it was saved with, so the rows stay the plain sum of
                // the stored matches.
                const auto rs =
                    db->query(QStringLiteral("SELECT Peli_Id, Kommentit FROM Ottelut ORDER BY Peli_Id LIMIT 1"));
                const qint32 id = rs.rows[0][0].toInt();
                const QStringList n = rs.rows[0][1].toString().split(QLatin1Char(' '));
                const Pisteet q{qint16(n[0].toInt()), qint16(n[1].toInt()), qint16(n[2].toInt()), qint16(n[3].toInt()),
                                qint16(n[4].toInt())};
                // Announced first: a kill after the commit but before the report still accounts for it.
                std::fprintf(stdout, "?%d\n", id);
                std::fflush(stdout);
                ottelut::PoistaOttelu(*db, id, q);
                std::fprintf(stdout, "-%d\n", id);
                std::fflush(stdout);
            }
        }
    } catch (const db::DbError& e) {
        std::fprintf(stdout, "! %s\n", qPrintable(e.description()));
        std::fflush(stdout);
        return 3;
    }
}
