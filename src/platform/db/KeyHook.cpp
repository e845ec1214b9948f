#include "KeyHook.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QCollator>
#include <QLocale>

#include <cstring>
#include <mutex>

namespace db {

namespace {

std::mutex g_keyMutex;
QByteArray g_key;

const QCollator& finnishCollator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Finnish, QLocale::Finland));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

int fiNoCase(void*, int lenA, const void* a, int lenB, const void* b)
{
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), lenA);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lenB);
    return compareNames(sa, sb);
}

int connectionHook(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    QByteArray key;
    {
        std::lock_guard<std::mutex> lock(g_keyMutex);
        key = g_key;
    }
    if (!key.isEmpty())
        sqlite3_key(db, key.constData(), key.size());
    return sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, fiNoCase);
}

} // namespace

void installConnectionHook()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Nothing in the program reads SQLite's memory statistics, and keeping them takes a global
        // lock on every allocation. The ODBC driver, which runs on this library too, allocates
        // every value of every row it reads. The setting only takes before the library starts,
        // which the registration below does; a library started earlier keeps its statistics.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // A connection and its statements are only ever used by one thread at a time, so they
        // need no lock of their own; otherwise every call that reads a column takes and lets go
        // of the connection's lock, two or three times for each value a read hands on.
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(connectionHook));
    });
}

void setDatabaseKey(const QByteArray& key)
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    g_key = key;
}

int compareNames(const QString& a0, const QString& b0)
{
    // "Ä" may come as one letter or as "A" and a combining diaeresis (a file written on another
    // system, a pasted name): both forms are the same name.
    const QString a = a0.normalized(QString::NormalizationForm_C);
    const QString b = b0.normalized(QString::NormalizationForm_C);
    const int c = finnishCollator().compare(a, b);
    if (c != 0)
        return c < 0 ? -1 : 1;
    // The collator treats some distinct texts as equal by their accents only at a deeper level;
    // case-folded code points decide then, so that equality stays an equivalence.
    const int f = QString::compare(a, b, Qt::CaseInsensitive);
    return f < 0 ? -1 : (f > 0 ? 1 : 0);
}

bool namesEqual(const QString& a, const QString& b)
{
    return compareNames(a, b) == 0;
}

QString cipherVersionOf(void* handle)
{
    auto* db = static_cast<sqlite3*>(handle);
    sqlite3_stmt* st = nullptr;
    QString v;
    if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &st, nullptr) == SQLITE_OK) {
        if (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            if (t)
                v = QString::fromUtf8(reinterpret_cast<const char*>(t));
        }
    }
    sqlite3_finalize(st);
    return v;
}

} // namespace db
