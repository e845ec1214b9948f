#pragma once
// Storing one played match: its Ottelut row and, unless it is a practice match, Tilastokirjaus on
// the Tiedot rows of both teams, all in one transaction. The add-match window and the import call
// this once per match; the window asks the practice question itself before it calls.
#include "Tilastokirjaus.h"

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace ottelut {

// The entry state the save reads, as the add-match window (or the import) holds it.
struct OttelunTiedot {
    qint16 miKotiLiiga = 0;
    qint16 miVierasLiiga = 0;
    qint16 miKotiJoukkue = 0;
    qint16 miVierasJoukkue = 0;
    // 0 final, 1..3 periods, 4 extra-time decider; -1 not given.
    std::array<qint16, 5> giKotiTulos{{-1, -1, -1, -1, -1}};
    std::array<qint16, 5> giVierasTulos{{-1, -1, -1, -1, -1}};
    bool pbKotiJatkovoitto = false;
    bool pbVierasJatkovoitto = false;
    bool pbRankkarikisa = false;
    bool jatkoaikaRasti = false; // the overtime-win box ticked
    bool rankkariRasti = false; // the shootout box ticked
    bool harjoitusottelu = false; // the practice-match toolbar button down
    QDateTime aika;
    QString kommentti;
};

// What a save gives that is not a database failure; those are thrown as db::DbError.
enum class SaveOutcome {
    Written,
    DeclinedPractice, // the practice question answered No; the window decides this, never the save
    MissingIdentifier, // a league or team identifier 0: refused before anything is written
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::MissingIdentifier;
    qint32 peliId = 0; // the new Peli_Id when written
    QString description; // why nothing was written, when it was refused
    QString source; // who refused it
    qint32 code = 0;

    static SaveResult written(qint32 id) { return {SaveOutcome::Written, id, {}, {}, 0}; }
    static SaveResult declinedPractice() { return {SaveOutcome::DeclinedPractice, 0, {}, {}, 0}; }
    static SaveResult missingIdentifier(const QString& description, const QString& source)
    {
        return {SaveOutcome::MissingIdentifier, 0, description, source, 0};
    }
};

// Stores the match with the points in force now. Nothing is left written unless the result is
// Written: a league or team identifier 0 is refused before anything is written, and a missing
// Tiedot row or any database failure rolls the whole match back and throws db::DbError. Inside a unit the caller has
// opened, the match is a savepoint of it and becomes durable with the caller's commit.
SaveResult TallennaOttelu(db::Connection& db, const OttelunTiedot& t, const Pisteet& p);

enum class Direction { Add, Subtract };

// Tilastokirjaus on one side's Tiedot row: one UPDATE of all thirty counters by SQL arithmetic, so
// a counter without a value stays without one. Throws DbError unless exactly one row was changed.
void PaivitaTiedot(db::Connection& db, qint32 liiga, qint32 joukkue, const RowDeltas& d, Direction suunta);

} // namespace ottelut
