// The child of the failed-commit test: makes one change with an I/O error injected on the sync of
// its commit, reports what the program was told, and ends at once without closing anything, as a
// program killed before it writes again.
//
// commit_fault <direct|odbc> <program folder> <key file> save <league> <home> <away>
// commit_fault <direct|odbc> <program folder> <key file> match-deletion <match>
// commit_fault <direct|odbc> <program folder> <key file> team-deletion <league> <team>
// commit_fault <direct|odbc> <program folder> <key file> league-deletion <league>
// commit_fault <direct|odbc> <program folder> <key file> team-copy <target league> <team>
#include "support/FaultyDisk.h"

#include "app/Kaynnistys.h"
#include "leagues_teams/JoukkueetKanta.h"
#include "leagues_teams/LiigaKanta.h"
#include "ottelut/OttelunTallennus.h"
#include "ottelut/OttelunPoisto.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

[[noreturn]] void report(const QString& line)
{
    std::fprintf(stdout, "%s\n%d\n", qPrintable(line), fixture::faultsGiven());
    std::fflush(stdout);
    _exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6)
        return 64;
    fixture::installFaultyDisk();
    const Pisteet p{2, 1, 0, 2, 1};
    try {
        kaynnistys::asetaAvain(args[3]);
        auto db = kaynnistys::luoYhteys(args[1] == QLatin1String("odbc"), args[2]);
        kaynnistys::avaa(*db);
        const QString what = args[4];
        fixture::failNextCommitSync();
        if (what == QLatin1String("save")) {
            ottelut::OttelunTiedot t;
            t.miKotiLiiga = t.miVierasLiiga = qint16(args[5].toInt());
            t.miKotiJoukkue = qint16(args[6].toInt());
            t.miVierasJoukkue = qint16(args[7].toInt());
            t.giKotiTulos[0] = 4;
            t.giVierasTulos[0] = 2;
            t.aika = QDateTime(QDate(2026, 2, 3), QTime(18, 30));
            const auto r = ottelut::TallennaOttelu(*db, t, p);
            report(r.outcome == ottelut::SaveOutcome::Written ? QStringLiteral("done")
                                                              : QStringLiteral("failed ") + r.description);
        }
        if (what == QLatin1String("match-deletion"))
            ottelut::PoistaOttelu(*db, args[5].toInt(), p);
        else if (what == QLatin1String("team-deletion"))
            joukkueet::PoistaJoukkue(*db, qint16(args[6].toInt()), qint16(args[5].toInt()), p);
        else if (what == QLatin1String("league-deletion"))
            liigat::poistaLiiga(*db, qint16(args[5].toInt()), p);
        else if (what == QLatin1String("team-copy"))
            liigat::kopioiJoukkueet(*db, qint16(args[5].toInt()), {qint16(args[6].toInt())});
        report(QStringLiteral("done"));
    } catch (const db::DbError& e) {
        report(QStringLiteral("failed ") + e.description());
    }
}
