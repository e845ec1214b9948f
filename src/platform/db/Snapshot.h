#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

namespace db {

// A fully read result as a recordset keeps it. The values of all rows stand side by side in one
// array (each row's values in column order) with their kinds in another, and every text lies in
// one pool as the database gave it (UTF-8) until a read asks for it. A read of many rows then
// grows a few arrays instead of allocating a list for every row and a string for every text:
// those allocations, their page faults and their release had added a third of the driver's own
// execute and fetch to a snapshot through ODBC, and were two fifths of a direct one.
class Snapshot {
public:
    explicit Snapshot(QStringList columns = {}) : m_columns(std::move(columns)) { }

    const QStringList& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    qsizetype rowCount() const { return m_columns.isEmpty() ? 0 : qsizetype(m_kinds.size()) / m_columns.size(); }

    // A value as the connection's query gives it: a qint64, a double, a QString (never a null
    // one), an invalid QVariant for Null, or whatever else was added.
    QVariant value(qsizetype row, int column) const;

    // A row is added value by value, in column order.
    void reserveRows(qsizetype rows);
    void addNull();
    void addInteger(qint64 v);
    void addReal(double v);
    // UTF-8 text, copied into the pool.
    void addText(const char* utf8, qsizetype length);
    void add(const QVariant& v);
    void addRow(const QVector<QVariant>& row);

    // Puts a value in the place of one read (a change the recordset has written).
    void set(qsizetype row, int column, const QVariant& v);
    // Every row goes; the columns stay.
    void clearRows();

private:
    enum class Kind : quint8 { Null, Integer, Real, Text, Other };
    void push(Kind kind, qint64 payload);
    qsizetype at(qsizetype row, int column) const { return row * m_columns.size() + column; }

    QStringList m_columns;
    // Per value: the integer, the bits of the real, the text's place in m_text or the index into
    // m_others.
    std::vector<qint64> m_payloads;
    std::vector<Kind> m_kinds;
    // Each text as its length (a qint64) followed by its bytes.
    std::vector<char> m_text;
    // What has no place of its own (bytes, and the values a change writes), kept as given.
    QVector<QVariant> m_others;
};

} // namespace db
