#pragma once
// Reading statistics rows and whole tables as text, for comparing with what a test writes out.
#include "ottelut/OttelunTallennus.h"
#include "ottelut/Tilastokirjaus.h"
#include "platform/db/Connection.h"

#include <QStringList>

namespace statsrows {

// The thirty counters of one Tiedot row; empty when the row is missing.
inline QList<qint64> counters(db::Connection& c, qint32 league, qint32 team)
{
    QStringList cols;
    for (int i = 0; i < ottelut::kCounterCount; ++i)
        cols << ottelut::counterColumn(i);
    const auto rs = c.query(QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                            {league, team});
    QList<qint64> out;
    for (const auto& row : rs.rows)
        for (const auto& v : row)
            out << v.toLongLong();
    return out;
}

// "totals | home twins | away twins", ten numbers in each group.
inline QString format(const QList<qint64>& values)
{
    QStringList groups;
    for (int g = 0; g < values.size(); g += 10) {
        QStringList nums;
        for (qint64 v : values.mid(g, 10))
            nums << QString::number(v);
        groups << nums.join(QLatin1Char(' '));
    }
    return groups.join(QStringLiteral(" | "));
}

inline QString format(const ottelut::RowDeltas& d)
{
    QList<qint64> values;
    for (qint32 v : d.values)
        values << v;
    return format(values);
}

inline QString rowText(db::Connection& c, qint32 league, qint32 team)
{
    return format(counters(c, league, team));
}

inline QString deltaText(const QList<qint64>& before, const QList<qint64>& after)
{
    QList<qint64> d;
    for (int i = 0; i < after.size(); ++i)
        d << after[i] - before.value(i);
    return format(d);
}

// Every row of a table as one line, in storage order.
inline QStringList tableDump(db::Connection& c, const QString& table)
{
    const auto rs = c.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid"));
    QStringList out;
    for (const auto& row : rs.rows) {
        QStringList cells;
        for (const auto& v : row)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << cells.join(QLatin1Char('\t'));
    }
    return out;
}

// The tables a match save or deletion may touch, with the identifier counters.
inline QStringList databaseDump(db::Connection& c)
{
    QStringList out;
    for (const char* t : {"Ottelut", "Tiedot", "sqlite_sequence", "Joukkueet", "Liigat"}) {
        out << QStringLiteral("== ") + QLatin1String(t);
        out << tableDump(c, QLatin1String(t));
    }
    return out;
}

// A played match of one league with the final score only.
inline ottelut::OttelunTiedot entry(qint16 league, qint16 home, qint16 away, qint16 H, qint16 A)
{
    ottelut::OttelunTiedot t;
    t.miKotiLiiga = t.miVierasLiiga = league;
    t.miKotiJoukkue = home;
    t.miVierasJoukkue = away;
    t.giKotiTulos[0] = H;
    t.giVierasTulos[0] = A;
    t.aika = QDateTime(QDate(2026, 1, 17), QTime(18, 30, 0));
    return t;
}

} // namespace statsrows
