#pragma once
#include "DbError.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// One field of a row (of a recordset or of a streamed read), with the typed reads the program uses.
class Field {
public:
    Field(QString name, QVariant value, QString source)
        : m_name(std::move(name)),
          m_value(std::move(value)),
          m_source(std::move(source))
    {
    }
    const QString& name() const { return m_name; }
    const QVariant& value() const { return m_value; }
    bool isNull() const { return !m_value.isValid() || m_value.isNull(); }
    // Integer reads fail on Null or a value out of range, as a 16-bit conversion would.
    qint16 toInt16() const;
    qint32 toInt32() const;
    qint64 toInt64() const;
    // Null reads as "".
    QString toText() const;
    // Non-zero is True; Null is False.
    bool toBool() const;
    // ISO text 'yyyy-MM-dd HH:mm:ss'; an invalid QDateTime for Null or unreadable text.
    QDateTime toDateTime() const;

private:
    QString m_name;
    QVariant m_value;
    QString m_source;
};

} // namespace db
