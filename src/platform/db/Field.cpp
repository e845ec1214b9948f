#include "Field.h"

#include <limits>

namespace db {

qint16 Field::toInt16() const
{
    if (isNull())
        throw DbError(QStringLiteral("Invalid use of Null (%1)").arg(m_name), m_source);
    bool ok = false;
    const qint64 v = m_value.toLongLong(&ok);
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
        const qint64 v = m_value.toString().trimmed().toLongLong(&ok);
        return ok && v != 0;
    }
    return m_value.toLongLong() != 0;
}

QDateTime Field::toDateTime() const
{
    if (isNull())
        return {};
    const QString s = m_value.toString();
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(s, Qt::ISODate);
    if (!d.isValid())
        d = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return d;
}

} // namespace db
