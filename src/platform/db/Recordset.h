#pragma once
#include "Connection.h"
#include "Field.h"
#include "Snapshot.h"

#include <vector>

namespace db {

// A recordset over one query. It reads the whole result when opened (a snapshot), so rows can be
// changed or deleted while iterating. A query of the form "SELECT * FROM <table> ..." is
// updatable: its rows can be added, changed and deleted through it (by row id, appended as a
// hidden last column).
class Recordset {
public:
    enum CursorType { Dynamic, Static };
    Recordset(Connection& conn, const QString& sql, const Params& params = {}, CursorType = Dynamic);

    bool eof() const { return m_pos >= rowCount() || rowCount() == 0; }
    bool bof() const { return m_pos < 0 || rowCount() == 0; }
    bool isEmpty() const { return liveCount() == 0; }
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    int recordCount() const { return liveCount(); }

    int fieldCount() const { return m_fieldCount; }
    QString fieldName(int i) const { return i >= 0 && i < m_fieldCount ? m_data.columns()[i] : QString(); }
    Field field(int i) const;
    Field field(const QString& name) const;
    QVariant value(int i) const { return field(i).value(); }
    QVariant value(const QString& name) const { return field(name).value(); }

    // Moves to the first row (from the current one on, when fromCurrent) whose column equals the
    // value as the database compares (names without regard to case). Returns false and stands at
    // the end when none does.
    bool find(const QString& column, const QVariant& value, bool fromCurrent = false);

    // Adding: addNew(), setValue() for the columns to assign, update(). Only the assigned
    // columns are written, so column defaults apply to the rest.
    void addNew();
    void setValue(const QString& column, const QVariant& value);
    // Writes the pending add or change. A change that finds no row is an error.
    void update();
    void cancelUpdate();
    // Deletes the current row; moveNext() then goes on to the next one.
    void deleteCurrent();
    void requery();

    const QString& table() const { return m_table; }

private:
    int liveCount() const { return rowCount() - m_deletedCount; }
    // Every row read or added, the deleted ones too.
    int rowCount() const { return int(m_data.rowCount()); }
    int columnIndex(const QString& name) const;
    void requireRow() const;
    void requireUpdatable() const;
    void skipDeleted(int step);

    Connection& m_conn;
    QString m_sql;
    Params m_params;
    QString m_table;
    int m_fieldCount = 0;
    int m_ridColumn = -1;
    Snapshot m_data;
    std::vector<bool> m_deleted;
    int m_deletedCount = 0;
    int m_pos = 0;
    bool m_adding = false;
    QVector<QPair<QString, QVariant>> m_pending;
    // The names already looked up and the column each gave (-1 for none): a loop over the rows
    // asks for the same few names at every row, and a comparison without regard to case costs
    // far more than an exact one.
    mutable QVector<QPair<QString, int>> m_lookups;
};

} // namespace db
