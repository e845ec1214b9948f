#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// What the start-up distinguishes of a database failure. Every backend maps its own codes
// onto these, so the windows never look at driver numbers.
enum class FailureKind {
    Other, // anything not listed below
    FileNotFound, // the database file is missing
    CannotOpen, // the database file is there but cannot be opened (a read-only disk, say)
    WrongKey, // the key does not open the file (or it is no database at all)
    NoSuchTable, // a statement names a table that does not exist
    CommitUncertain, // a commit failed and whether it took effect could not be read back
    KeyFileExposed, // the key file can be read or written by others than its owner
    Busy, // another connection held the database's lock past the busy wait
    NotEmptied, // a table still held rows after all of them were deleted
};

// What the user reads when another program holds the database: that it does, and to try again
// shortly, with the driver's own words after it.
inline QString busyDescription(const QString& driverText)
{
    const QString s = QStringLiteral("Tietokanta on toisen ohjelman käytössä. Yritä hetken kuluttua uudelleen.");
    return driverText.isEmpty() ? s : s + QStringLiteral(" (") + driverText + QLatin1Char(')');
}

class DbError : public std::runtime_error {
public:
    // A Busy failure's description is the driver's text, which the user then reads after ours.
    DbError(QString description, QString source, qint32 code = 0, FailureKind kind = FailureKind::Other)
        : DbError(kind == FailureKind::Busy ? busyDescription(description) : std::move(description), std::move(source),
                  code, kind, Composed{})
    {
    }

    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }
    qint32 code() const { return m_code; }
    FailureKind kind() const { return m_kind; }

private:
    struct Composed { };
    DbError(QString description, QString source, qint32 code, FailureKind kind, Composed)
        : std::runtime_error(description.toStdString()),
          m_description(std::move(description)),
          m_source(std::move(source)),
          m_code(code),
          m_kind(kind)
    {
    }

    QString m_description;
    QString m_source;
    qint32 m_code;
    FailureKind m_kind;
};

} // namespace db
