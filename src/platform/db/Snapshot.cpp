/*
 * Stores a fully read result as flat arrays and reads values back from them. Each added value
 * becomes one entry of a kind and a 64-bit payload, appended in row order, so the value at (row,
 * column) is entry row*columns+column. Integers are stored as they are and reals as their bit
 * pattern. Texts are stored as an offset into a length-prefixed byte pool, and any other QVariant
 * as an index into a side list. value() decodes an entry back into a QVariant, and set() rewrites
 * one entry so that it points at a side-list value.
 */
#include "Snapshot.h"

#include <cstring>

namespace db {

QVariant Snapshot::value(qsizetype row, int column) const
{
    // Row must be below rowCount() and column below columnCount(); with 3 columns, (2, 1) is entry
    // 2*3+1 = 7.
    const qsizetype i = at(row, column);
    const qint64 payload = m_payloads[size_t(i)];
    switch (m_kinds[size_t(i)]) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return QVariant(payload);
    case Kind::Real: {
        double v;
        std::memcpy(&v, &payload, sizeof v);
        return QVariant(v);
    }
    case Kind::Text: {
        qint64 length;
        // A text added at offset 0 with 3 bytes fills pool bytes 0 to 10 (an 8-byte length, then 3
        // bytes), and the next text starts at 11.
        const char* p = m_text.data() + payload;
        std::memcpy(&length, p, sizeof length);
        // An empty text is no Null: a QVariant of a null QString would read as one.
        if (length == 0)
            return QVariant(QString(QLatin1String("")));
        return QVariant(QString::fromUtf8(p + sizeof length, qsizetype(length)));
    }
    case Kind::Other:
        return m_others[qsizetype(payload)];
    }
    return {};
}

void Snapshot::reserveRows(qsizetype rows)
{
    // Only the entry arrays are reserved; the text pool and side list grow as values come.
    const size_t n = size_t(rows) * size_t(m_columns.size());
    m_payloads.reserve(n);
    m_kinds.reserve(n);
}

void Snapshot::push(Kind kind, qint64 payload)
{
    m_payloads.push_back(payload);
    m_kinds.push_back(kind);
}

void Snapshot::addNull()
{
    push(Kind::Null, 0);
}

void Snapshot::addInteger(qint64 v)
{
    push(Kind::Integer, v);
}

void Snapshot::addReal(double v)
{
    qint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    push(Kind::Real, bits);
}

void Snapshot::addText(const char* utf8, qsizetype length)
{
    const size_t place = m_text.size();
    const qint64 n = length;
    m_text.resize(place + sizeof n + size_t(length));
    std::memcpy(m_text.data() + place, &n, sizeof n);
    // An empty text still gets its 8-byte length, so value() can tell it from Null; only the byte
    // copy is skipped.
    if (length > 0)
        std::memcpy(m_text.data() + place + sizeof n, utf8, size_t(length));
    push(Kind::Text, qint64(place));
}

void Snapshot::add(const QVariant& v)
{
    if (!v.isValid())
        addNull();
    else if (v.typeId() == QMetaType::LongLong)
        addInteger(v.toLongLong());
    else if (v.typeId() == QMetaType::Double)
        addReal(v.toDouble());
    else {
        m_others.push_back(v);
        push(Kind::Other, m_others.size() - 1);
    }
}

void Snapshot::addRow(const QVector<QVariant>& row)
{
    for (const QVariant& v : row)
        add(v);
}

void Snapshot::set(qsizetype row, int column, const QVariant& v)
{
    const size_t i = size_t(at(row, column));
    // A value already in the side list is overwritten where it is; any other kind gets a new
    // side-list slot.
    if (m_kinds[i] == Kind::Other) {
        m_others[qsizetype(m_payloads[i])] = v;
        return;
    }
    m_others.push_back(v);
    m_kinds[i] = Kind::Other;
    m_payloads[i] = m_others.size() - 1;
}

void Snapshot::clearRows()
{
    // Payloads index into the pool and side list, so all four are emptied together; rowCount()
    // then gives 0.
    m_payloads.clear();
    m_kinds.clear();
    m_text.clear();
    m_others.clear();
}

} // namespace db
