/*
 * Converts one stored value to the typed forms callers ask for, each method reading m_value on its
 * own with no state shared between calls. The integer reads throw a DbError that names the field
 * and its source when the value is Null, cannot be read as a number or does not fit the target
 * width. Text, truth and date reads give a fallback instead of throwing. Dates try a fast
 * digit-by-digit reader first, then the general parsers.
 */
#include "Field.h"

#include <optional>

#include <limits>

namespace db {

qint16 Field::toInt16() const
{
    if (isNull())
        throw DbError(QStringLiteral("Invalid use of Null (%1)").arg(m_name), m_source);
    bool ok = false;
    const qint64 v = m_value.toLongLong(&ok);
    // Text that is no number also lands here as "Overflow": for example "abc" leaves ok false, and
    // 40000 passes toLongLong but exceeds 32767.
    if (!ok || v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        throw DbError(QStringLiteral("Overflow (%1)").arg(m_name), m_source);
    return qint16(v);
}

qint32 Field::toInt32() const
{
    if (isNull())
        throw DbError(QStringLiteral("Invalid use of Null (%1)").arg(m_name), m_source);
    bool ok = false;
    const qint64 v = m_value.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw DbError(QStringLiteral("Overflow (%1)").arg(m_name), m_source);
    return qint32(v);
}

qint64 Field::toInt64() const
{
    if (isNull())
        throw DbError(QStringLiteral("Invalid use of Null (%1)").arg(m_name), m_source);
    if (m_value.typeId() == QMetaType::Double) {
        // A real beyond the 64-bit range (or not a number) has no integer to give.
        const double d = m_value.toDouble();
        // Written as a negated range test so that NaN, which fails both comparisons, also throws.
        // The upper bound is exclusive because 2^63 has no qint64.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
            throw DbError(QStringLiteral("Overflow (%1)").arg(m_name), m_source);
    }
    bool ok = false;
    const qint64 v = m_value.toLongLong(&ok);
    if (!ok)
        throw DbError(QStringLiteral("Overflow (%1)").arg(m_name), m_source);
    return v;
}

QString Field::toText() const
{
    if (isNull())
        return QString(QLatin1String(""));
    return m_value.toString();
}

bool Field::toBool() const
{
    if (isNull())
        return false;
    if (m_value.typeId() == QMetaType::QString) {
        bool ok = false;
        // Text is trimmed and parsed, so " 1 " is true while "0" and "yes" are both false.
        const qint64 v = m_value.toString().trimmed().toLongLong(&ok);
        return ok && v != 0;
    }
    return m_value.toLongLong() != 0;
}

namespace {

// The stored form 'yyyy-MM-dd HH:mm:ss', read digit by digit: the general parser takes tens of
// microseconds a call, and a list of matches reads one date a row. Anything else gives nullopt.
std::optional<QDateTime> storedForm(const QString& s)
{
    // Only exactly 19 characters with the five separators in place go on; any other shape gives
    // nullopt.
    if (s.size() != 19 || s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' || s[16] != u':')
        return std::nullopt;
    const auto number = [&s](int from, int count, int& out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    int y, mo, d, h, mi, se;
    if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) || !number(14, 2, mi) ||
        !number(17, 2, se))
        return std::nullopt;
    const QDate date(y, mo, d);
    const QTime time(h, mi, se);
    // The digits can pass while the value is no real date, such as day 30 of month 2. That gives
    // an invalid QDateTime rather than nullopt, and the caller then falls back to the general
    // parsers.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

} // namespace

QDateTime Field::toDateTime() const
{
    if (isNull())
        return {};
    const QString s = m_value.toString();
    if (const auto quick = storedForm(s); quick && quick->isValid())
        return *quick;
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(s, Qt::ISODate);
    if (!d.isValid())
        d = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return d;
}

} // namespace db
