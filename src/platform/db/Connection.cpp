#include "Connection.h"

#include <QDateTime>
#include <QFileInfo>

namespace db {

void Connection::beginUnit()
{
    // A deferred transaction that reads before it writes meets another writer's lock without
    // waiting (SQLite cannot wait there without risking a deadlock): every unit asks for the
    // write lock first, so that it waits the busy time like any single statement.
    if (m_unitDepth == 0)
        execute(QStringLiteral("BEGIN IMMEDIATE TRANSACTION"));
    else
        execute(QStringLiteral("SAVEPOINT unit%1").arg(m_unitDepth));
    ++m_unitDepth;
}

void Connection::commitUnit()
{
    if (m_unitDepth == 0)
        return;
    // A release that fails (a deferred constraint, a locked file) leaves the unit open: it must
    // still count, so that the Transaction going out of scope rolls it back.
    if (m_unitDepth == 1)
        execute(QStringLiteral("COMMIT TRANSACTION"));
    else
        execute(QStringLiteral("RELEASE SAVEPOINT unit%1").arg(m_unitDepth - 1));
    --m_unitDepth;
}

void Connection::rollbackUnit()
{
    if (m_unitDepth == 0)
        return;
    --m_unitDepth;
    if (m_unitDepth == 0) {
        execute(QStringLiteral("ROLLBACK TRANSACTION"));
        return;
    }
    // ROLLBACK TO keeps the savepoint open; the RELEASE after it ends it with nothing written.
    execute(QStringLiteral("ROLLBACK TRANSACTION TO SAVEPOINT unit%1").arg(m_unitDepth));
    execute(QStringLiteral("RELEASE SAVEPOINT unit%1").arg(m_unitDepth));
}

const QVariant& Row::value(int i) const
{
    if (i < 0 || i >= m_values.size())
        throw DbError(QStringLiteral("Item cannot be found in the collection (%1).").arg(i), m_source);
    return m_values[i];
}

Field Row::field(int i) const
{
    return Field(m_columns.value(i), value(i), m_source);
}

Field Row::field(const QString& name) const
{
    for (int i = 0; i < m_columns.size() && i < m_values.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return field(i);
    throw DbError(QStringLiteral("Item cannot be found in the collection (%1).").arg(name), m_source);
}

void Progress::start(qint64 total)
{
    m_total = qMax<qint64>(0, total);
    m_done = 0;
    m_going = true;
    changed();
}

bool Progress::step()
{
    if (!m_going)
        return false;
    ++m_done;
    if (m_done > m_total)
        m_total = m_done;
    changed();
    return m_going;
}

void Progress::cancel()
{
    if (!m_going)
        return;
    m_going = false;
    changed();
}

void Progress::reset()
{
    m_total = m_done = 0;
    m_going = true;
    changed();
}

int Progress::listen(Listener l)
{
    const int key = m_nextKey++;
    m_listeners.push_back({key, std::move(l)});
    return key;
}

void Progress::unlisten(int key)
{
    for (qsizetype i = 0; i < m_listeners.size(); ++i)
        if (m_listeners[i].first == key) {
            m_listeners.removeAt(i);
            return;
        }
}

void Progress::changed()
{
    // A listener may add or remove listeners (a window closing at the end of the read): the
    // round goes over the ones there were when it began that are still there.
    QVector<int> keys;
    for (const auto& l : std::as_const(m_listeners))
        keys << l.first;
    for (int key : keys) {
        for (const auto& l : std::as_const(m_listeners)) {
            if (l.first == key) {
                const Listener call = l.second;
                call(*this);
                break;
            }
        }
    }
}

Field Connection::scalar(const QString& sql, const Params& params)
{
    std::optional<Field> f = scalarIfAny(sql, params);
    if (!f)
        throw DbError(QStringLiteral("The query gave no row."), sourceName());
    return *f;
}

std::optional<Field> Connection::scalarIfAny(const QString& sql, const Params& params)
{
    std::optional<Field> f;
    forEachRow(sql, params, [&](const Row& r) {
        f = r.field(0);
        return false;
    });
    return f;
}

void Connection::reopen()
{
    close();
    m_unitDepth = 0;
    open();
}

void Transaction::commit(const std::function<bool(Connection&)>& tookEffect)
{
    const bool outermost = m_c.unitDepth() == 1;
    try {
        m_c.commitUnit();
        m_done = true;
        return;
    } catch (const DbError& e) {
        if (!outermost)
            throw;
        m_done = true;
        bool stored = false;
        try {
            m_c.reopen();
            stored = tookEffect(m_c);
        } catch (const DbError&) {
            throw DbError(QStringLiteral("Muutoksen vahvistus epäonnistui, eikä ohjelma voinut tarkistaa, jäikö muutos "
                                         "tietokantaan. Tarkista tilanne ennen kuin teet muutoksen uudelleen. (") +
                              e.description() + QLatin1Char(')'),
                          e.source(), e.code(), FailureKind::CommitUncertain);
        }
        if (!stored)
            throw;
    }
}

DbError openFailure(const DbError& e, const QString& databasePath)
{
    if (e.kind() != FailureKind::FileNotFound || !QFileInfo(databasePath).isFile())
        return e;
    return DbError(e.description(), e.source(), e.code(), FailureKind::CannotOpen);
}

QVariant normalizeParam(const QVariant& v)
{
    if (!v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return QVariant(qint64(v.toBool() ? -1 : 0));
    case QMetaType::QString: {
        // Text is stored in one normal form, so that a name typed or read in decomposed letters
        // is the same text as the composed one; a leading byte order mark (which a read drops)
        // is no part of the text.
        QString s = v.toString().normalized(QString::NormalizationForm_C);
        if (s.startsWith(QChar(0xFEFF)))
            s.remove(0, 1);
        return QVariant(s.isNull() ? QString(QLatin1String("")) : s);
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(v.toDouble());
    case QMetaType::QByteArray:
        return v;
    case QMetaType::QDateTime:
        return QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QDate:
        return QVariant(v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
    default:
        if (v.isNull())
            return {};
        return QVariant(v.toString());
    }
}

} // namespace db
