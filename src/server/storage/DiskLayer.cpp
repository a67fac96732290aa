#include "server/storage/DiskLayer.h"

#include "base/files/Files.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace Server {
namespace {

constexpr const char* Name = "lumentale";
// Room for the file of the layer below, which may itself lie over the system's, as a test's does.
constexpr int RoomBelow = 4096;

sqlite3_vfs* own = nullptr;

// The layer that SQLite would use by default: the system's, unless a test has put its own over it.
sqlite3_vfs* Below() {
    return sqlite3_vfs_find(nullptr);
}

// One of the lower layer's files, which follows it in the same block.
struct File {
    sqlite3_file base;
    const char* path; // SQLite keeps the name until the file is closed; null for a temporary file
    sqlite3_file* real;
};

File& Of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
    return Of(file).real;
}

// What SQLite hears of a write that the simulation refuses: the codes of a full disk and of a read-only file.
int Refusal(sqlite3_file* file) {
    const char* path = Of(file).path;
    if (!path) return SQLITE_OK;
    switch (Files::SimulatedWriteError(path)) {
    case ENOSPC: return SQLITE_FULL;
    case EROFS: return SQLITE_READONLY;
    default: return SQLITE_OK;
    }
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), bytes, count, offset);
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    if (const int refused = Refusal(file)) return refused;
    return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int refused = Refusal(file)) return refused;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int remove) {
    return Real(file)->pMethods->xShmUnmap(Real(file), remove);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** memory) {
    return Real(file)->pMethods->xFetch(Real(file), offset, count, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, memory);
}

// The system layer's files are of its third version, which these pass on whole.
const sqlite3_io_methods Methods = {
    3,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    &ShmMap,
    &ShmLock,
    &ShmBarrier,
    &ShmUnmap,
    &Fetch,
    &Unfetch,
};

// A database that a read-only file system holds opens for reading only, and SQLite says so at the first write.
int Open(sqlite3_vfs*, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
    sqlite3_vfs* system = Below();
    File& file = Of(opened);
    file.base.pMethods = nullptr;
    file.path = name;
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    if (system->szOsFile > RoomBelow) return SQLITE_CANTOPEN;
    if (name && (flags & SQLITE_OPEN_MAIN_DB) && Files::SimulatedWriteError(name) == EROFS)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int status = system->xOpen(system, name, file.real, flags, outFlags);
    if (file.real->pMethods) file.base.pMethods = &Methods;
    return status;
}

int Delete(sqlite3_vfs*, const char* name, int sync) {
    return Below()->xDelete(Below(), name, sync);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return Below()->xAccess(Below(), name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Below()->xFullPathname(Below(), name, size, out);
}

} // namespace

const char* DiskLayer() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        // The rest of the system's layer (libraries, randomness, sleep, time, errors) is its own.
        static sqlite3_vfs layer = *Below();
        layer.szOsFile = static_cast<int>(sizeof(File)) + RoomBelow;
        layer.zName = Name;
        layer.pAppData = nullptr;
        layer.pNext = nullptr;
        layer.xOpen = &Open;
        layer.xDelete = &Delete;
        layer.xAccess = &Access;
        layer.xFullPathname = &FullPathname;
        if (sqlite3_vfs_register(&layer, 0) == SQLITE_OK) own = &layer;
    });
    return own ? Name : nullptr;
}

} // namespace Server
