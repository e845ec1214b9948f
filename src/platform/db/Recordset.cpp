/*
 * Implements the recordset. The constructor rewrites a plain "SELECT * FROM table" with no JOIN so
 * that the row id comes back as a hidden last column, and requery reads the whole result into a
 * snapshot. Navigation moves a position over the snapshot rows and steps past rows marked deleted:
 * -1 stands before the first row and rowCount() past the last. setValue gathers edits in a pending
 * list, and update writes them as an INSERT or as an UPDATE keyed on the row id, then patches the
 * snapshot so no reread is needed.
 */
#include "Recordset.h"
#include "KeyHook.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

namespace db {

namespace {
// The alias given to the row id; requery treats a read as updatable only when its last column has
// this name.
const QString kRid = QStringLiteral("__rid");
// Names kept by columnIndex; a read that asks for more finds the others the long way.
constexpr qsizetype kLookups = 32;

QString sourceOf(const Connection& c)
{
    return c.sourceName();
}
} // namespace

Recordset::Recordset(Connection& conn, const QString& sql, const Params& params, CursorType)
    : m_conn(conn),
      m_sql(sql),
      m_params(params)
{
    // Capture 2 keeps the rest of the query unchanged, e.g. "select * from Orders where id = ?"
    // becomes "SELECT *, rowid AS __rid FROM Orders where id = ?"; any JOIN after the table name
    // prevents the match.
    static const QRegularExpression updatable(
        QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_]*)\\b(?![\\s\\S]*\\bJOIN\\b)([\\s\\S]*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = updatable.match(sql);
    if (m.hasMatch()) {
        m_table = m.captured(1);
        m_sql = QStringLiteral("SELECT *, rowid AS %1 FROM %2%3").arg(kRid, m_table, m.captured(2));
    }
    requery();
}

void Recordset::requery()
{
    m_data = m_conn.snapshot(m_sql, m_params);
    const QStringList& columns = m_data.columns();
    m_fieldCount = int(columns.size());
    m_ridColumn = -1;
    // Columns id, name, __rid give a field count of 2 and a row id column of 2; without that last
    // column the row id column stays -1 and requireUpdatable refuses edits.
    if (!m_table.isEmpty() && !columns.isEmpty() && columns.last() == kRid) {
        m_ridColumn = int(columns.size()) - 1;
        m_fieldCount = m_ridColumn;
    }
    // A fresh read drops all deletion marks, the pending edit and the cached lookups, since the
    // columns may have changed.
    m_deleted.assign(size_t(rowCount()), false);
    m_deletedCount = 0;
    m_pos = 0;
    m_adding = false;
    m_pending.clear();
    m_lookups.clear();
}

// Walks in the direction of step until it finds a live row or passes an end, then clamps to -1 or
// rowCount(). With 3 rows and row 2 deleted, moveNext from 1 goes to 2, then to 3, which is EOF.
void Recordset::skipDeleted(int step)
{
    const int rows = rowCount();
    while (m_pos >= 0 && m_pos < rows && m_deleted[size_t(m_pos)])
        m_pos += step;
    if (m_pos < 0)
        m_pos = -1;
    if (m_pos > rows)
        m_pos = rows;
}

void Recordset::moveFirst()
{
    m_pos = 0;
    skipDeleted(1);
}
void Recordset::moveLast()
{
    m_pos = rowCount() - 1;
    skipDeleted(-1);
    // When every row is deleted the walk ends at -1; moving to rowCount() makes the recordset read
    // as being at its end.
    if (m_pos < 0)
        m_pos = rowCount();
}
void Recordset::moveNext()
{
    if (m_pos < rowCount())
        ++m_pos;
    skipDeleted(1);
}
void Recordset::movePrevious()
{
    if (m_pos >= 0)
        --m_pos;
    skipDeleted(-1);
}

int Recordset::columnIndex(const QString& name) const
{
    // Names are matched exactly here, so "Name" and "name" take separate slots; misses are kept
    // too, as -1.
    for (const auto& l : std::as_const(m_lookups))
        if (l.first == name)
            return l.second;
    int found = -1;
    const QStringList& columns = m_data.columns();
    // Only the visible fields are searched, so the hidden row id column cannot be found by name.
    for (int i = 0; i < m_fieldCount; ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    if (m_lookups.size() < kLookups)
        m_lookups.push_back({name, found});
    return found;
}

void Recordset::requireRow() const
{
    if (m_pos < 0 || m_pos >= rowCount() || m_deleted[size_t(m_pos)])
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."),
                      sourceOf(m_conn));
}

void Recordset::requireUpdatable() const
{
    if (m_table.isEmpty() || m_ridColumn < 0)
        throw DbError(QStringLiteral("The recordset is not updatable."), sourceOf(m_conn));
}

Field Recordset::field(int i) const
{
    if (i < 0 || i >= m_fieldCount)
        throw DbError(QStringLiteral("Item cannot be found in the collection (%1).").arg(i), sourceOf(m_conn));
    requireRow();
    return Field(m_data.columns()[i], m_data.value(m_pos, i), sourceOf(m_conn));
}

Field Recordset::field(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection (%1).").arg(name), sourceOf(m_conn));
    return field(i);
}

bool Recordset::find(const QString& column, const QVariant& value, bool fromCurrent)
{
    const int c = columnIndex(column);
    if (c < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection (%1).").arg(column), sourceOf(m_conn));
    // The current row is included, so a repeated find with fromCurrent finds the same row again;
    // from -1 the search starts at row 0.
    int i = fromCurrent ? qMax(0, m_pos) : 0;
    for (const int rows = rowCount(); i < rows; ++i) {
        if (m_deleted[size_t(i)])
            continue;
        const QVariant v = m_data.value(i, c);
        bool eq;
        // Two missing values are equal and one missing value never matches. A string on either
        // side compares both as names; otherwise both are compared as integers.
        if (!v.isValid() || !value.isValid())
            eq = !v.isValid() && !value.isValid();
        else if (v.typeId() == QMetaType::QString || value.typeId() == QMetaType::QString)
            eq = namesEqual(v.toString(), value.toString());
        else
            eq = v.toLongLong() == normalizeParam(value).toLongLong();
        if (eq) {
            m_pos = i;
            return true;
        }
    }
    m_pos = rowCount();
    return false;
}

void Recordset::addNew()
{
    requireUpdatable();
    m_adding = true;
    m_pending.clear();
}

void Recordset::setValue(const QString& column, const QVariant& value)
{
    requireUpdatable();
    const int c = columnIndex(column);
    if (c < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection (%1).").arg(column), sourceOf(m_conn));
    if (!m_adding)
        requireRow();
    // A second setValue for the same column replaces the first; entries use the snapshot's
    // spelling, so "NAME" and "name" share one.
    for (auto& p : m_pending) {
        if (p.first.compare(m_data.columns()[c], Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    m_pending.push_back({m_data.columns()[c], value});
}

void Recordset::cancelUpdate()
{
    m_adding = false;
    m_pending.clear();
}

void Recordset::update()
{
    requireUpdatable();
    Params params;
    QStringList cols;
    for (const auto& p : m_pending) {
        cols << p.first;
        params << p.second;
    }
    if (m_adding) {
        QString sql;
        // With nothing assigned, every column takes its default.
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table);
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        if (m_conn.execute(sql, params) != 1)
            throw DbError(QStringLiteral("The row was not added."), sourceOf(m_conn));
        // The new row is read back with the same hidden column appended, so it lines up with the
        // snapshot's columns; the position then moves to it.
        const qint64 rid = m_conn.lastInsertId();
        // Read the new row back so its assigned key and defaults are visible.
        ResultSet rs =
            m_conn.query(QStringLiteral("SELECT *, rowid AS %1 FROM %2 WHERE rowid = ?").arg(kRid, m_table), {rid});
        if (rs.rows.isEmpty())
            throw DbError(QStringLiteral("The added row was not found."), sourceOf(m_conn));
        m_data.addRow(rs.rows.first());
        m_deleted.push_back(false);
        m_pos = rowCount() - 1;
        m_adding = false;
        m_pending.clear();
        return;
    }
    requireRow();
    // A change with nothing pending writes nothing and raises no error.
    if (cols.isEmpty())
        return;
    QStringList sets;
    for (const auto& c : cols)
        sets << c + QStringLiteral(" = ?");
    // The row id goes last, to match the final marker of WHERE rowid = ?.
    params << m_data.value(m_pos, m_ridColumn);
    const qint64 n = m_conn.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_table, sets.join(QStringLiteral(", "))), params);
    if (n != 1)
        throw DbError(
            QStringLiteral(
                "Row cannot be located for updating. Some values may have been changed since it was last read."),
            sourceOf(m_conn));
    // The snapshot is patched with the values sent, so later reads see them without a requery.
    for (const auto& p : m_pending) {
        const int c = columnIndex(p.first);
        m_data.set(m_pos, c, normalizeParam(p.second));
    }
    m_pending.clear();
}

void Recordset::deleteCurrent()
{
    requireUpdatable();
    requireRow();
    const qint64 n = m_conn.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_table),
                                    {m_data.value(m_pos, m_ridColumn)});
    if (n != 1)
        throw DbError(QStringLiteral("Row cannot be located for deleting."), sourceOf(m_conn));
    // The row stays in the snapshot, so the indices of the other rows still hold; it is only
    // marked, and navigation skips it.
    m_deleted[size_t(m_pos)] = true;
    ++m_deletedCount;
}

} // namespace db
