/*
 * Registers, as the default, an SQLite VFS that wraps the previous default VFS and forwards every
 * call to it. Each file it opens is a File header followed, in the same allocation, by the real
 * VFS's file. Only the WAL file's writes and syncs are watched. Once failNextCommitSync() arms it,
 * writing a WAL frame header that carries a nonzero database size marks a commit as written. The
 * next WAL sync then really syncs but reports SQLITE_IOERR_FSYNC, disarms, and counts one fault.
 * The state is process-wide atomics, shared by every connection that uses this VFS.
 */
#include "FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace fixture {

namespace {

// Set by failNextCommitSync(); cleared by the one sync it fails.
std::atomic<bool> g_armed{false};
std::atomic<bool> g_commitWritten{false};
std::atomic<int> g_faults{0};
// The default VFS at install time; every call is forwarded to it.
sqlite3_vfs* g_real = nullptr;

// base must be the first member so SQLite's sqlite3_file pointer converts to File; the real file
// lives right after the struct, in space reserved by szOsFile.
struct File {
    sqlite3_file base;
    bool isWal;
    // this + 1 is the first byte past File, where the wrapped VFS keeps its own file.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f);
}
sqlite3_file* realOf(sqlite3_file* f)
{
    return of(f)->real();
}

int xClose(sqlite3_file* f)
{
    return realOf(f)->pMethods->xClose(realOf(f));
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    return realOf(f)->pMethods->xRead(realOf(f), b, n, o);
}
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // A frame header is written on its own: 24 bytes after the 32-byte log header. Its second
    // word is the database size after the commit, nonzero only on the frame that commits.
    if (of(f)->isWal && g_armed && n == 24 && o >= 32) {
        const auto* p = static_cast<const unsigned char*>(b);
        // Bytes 4 to 7 form the second word; the word is nonzero exactly when any one of those
        // bytes is.
        if (p[4] | p[5] | p[6] | p[7])
            g_commitWritten = true;
    }
    return realOf(f)->pMethods->xWrite(realOf(f), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 s)
{
    return realOf(f)->pMethods->xTruncate(realOf(f), s);
}
int xSync(sqlite3_file* f, int flags)
{
    // The real sync still runs first, so the data reaches the disk even though the caller is told
    // the sync failed.
    const int rc = realOf(f)->pMethods->xSync(realOf(f), flags);
    // Only a WAL sync after a commit frame, while armed, fails; syncs before the commit frame pass
    // through.
    if (of(f)->isWal && g_armed && g_commitWritten) {
        g_armed = false;
        g_commitWritten = false;
        ++g_faults;
        return SQLITE_IOERR_FSYNC;
    }
    return rc;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* s)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), s);
}
int xLock(sqlite3_file* f, int l)
{
    return realOf(f)->pMethods->xLock(realOf(f), l);
}
int xUnlock(sqlite3_file* f, int l)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), l);
}
int xCheckReservedLock(sqlite3_file* f, int* r)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r);
}
int xFileControl(sqlite3_file* f, int op, void* a)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, a);
}
int xSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int xDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int xShmMap(sqlite3_file* f, int i, int sz, int e, void volatile** p)
{
    return realOf(f)->pMethods->xShmMap(realOf(f), i, sz, e, p);
}
int xShmLock(sqlite3_file* f, int o, int n, int fl)
{
    return realOf(f)->pMethods->xShmLock(realOf(f), o, n, fl);
}
void xShmBarrier(sqlite3_file* f)
{
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int xShmUnmap(sqlite3_file* f, int d)
{
    return realOf(f)->pMethods->xShmUnmap(realOf(f), d);
}
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    return realOf(f)->pMethods->xFetch(realOf(f), o, n, p);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p)
{
    return realOf(f)->pMethods->xUnfetch(realOf(f), o, p);
}

const sqlite3_io_methods kMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = of(f);
    // pMethods stays null unless the real open set up its file, so SQLite never calls xClose on a
    // file that failed to open.
    file->base.pMethods = nullptr;
    // The file's role comes from its open flags, not its name.
    file->isWal = (flags & SQLITE_OPEN_WAL) != 0;
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    if (file->real()->pMethods)
        file->base.pMethods = &kMethods;
    return rc;
}

int xDelete(sqlite3_vfs*, const char* n, int s)
{
    return g_real->xDelete(g_real, n, s);
}
int xAccess(sqlite3_vfs*, const char* n, int f, int* r)
{
    return g_real->xAccess(g_real, n, f, r);
}
int xFullPathname(sqlite3_vfs*, const char* n, int l, char* o)
{
    return g_real->xFullPathname(g_real, n, l, o);
}
void* xDlOpen(sqlite3_vfs*, const char* n)
{
    return g_real->xDlOpen(g_real, n);
}
void xDlError(sqlite3_vfs*, int n, char* m)
{
    g_real->xDlError(g_real, n, m);
}
void (*xDlSym(sqlite3_vfs*, void* h, const char* s))(void)
{
    return g_real->xDlSym(g_real, h, s);
}
void xDlClose(sqlite3_vfs*, void* h)
{
    g_real->xDlClose(g_real, h);
}
int xRandomness(sqlite3_vfs*, int n, char* o)
{
    return g_real->xRandomness(g_real, n, o);
}
int xSleep(sqlite3_vfs*, int us)
{
    return g_real->xSleep(g_real, us);
}
int xCurrentTime(sqlite3_vfs*, double* t)
{
    return g_real->xCurrentTime(g_real, t);
}
int xGetLastError(sqlite3_vfs*, int n, char* m)
{
    return g_real->xGetLastError(g_real, n, m);
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t)
{
    return g_real->xCurrentTimeInt64(g_real, t);
}

sqlite3_vfs g_vfs;

} // namespace

void installFaultyDisk()
{
    // call_once makes repeated installs harmless: the VFS is built and registered once per
    // process.
    static std::once_flag once;
    std::call_once(once, [] {
        g_real = sqlite3_vfs_find(nullptr);
        // Zero-filled, so any field not set below stays null.
        g_vfs = sqlite3_vfs{};
        // Version 2, so SQLite does not look for the version-3 system-call methods, which are left
        // null.
        g_vfs.iVersion = 2;
        // Room for the File header plus the real VFS's own file, laid out as real() expects.
        g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
        g_vfs.mxPathname = g_real->mxPathname;
        g_vfs.zName = "tarvanti-faulty";
        g_vfs.xOpen = xOpen;
        g_vfs.xDelete = xDelete;
        g_vfs.xAccess = xAccess;
        g_vfs.xFullPathname = xFullPathname;
        g_vfs.xDlOpen = xDlOpen;
        g_vfs.xDlError = xDlError;
        g_vfs.xDlSym = xDlSym;
        g_vfs.xDlClose = xDlClose;
        g_vfs.xRandomness = xRandomness;
        g_vfs.xSleep = xSleep;
        g_vfs.xCurrentTime = xCurrentTime;
        g_vfs.xGetLastError = xGetLastError;
        g_vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
        // Registered as the default, so connections that name no VFS use it.
        sqlite3_vfs_register(&g_vfs, 1);
    });
}

void failNextCommitSync()
{
    // Clears any stale flag before arming, so a commit written earlier cannot fail the next sync.
    g_commitWritten = false;
    g_armed = true;
}

int faultsGiven()
{
    // Faults given since the process started; the count is never reset.
    return g_faults;
}

} // namespace fixture
