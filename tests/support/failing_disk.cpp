#include "support/failing_disk.h"

#include <sqlite3.h>

#include <atomic>

namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs failing;
std::atomic<int> refusal = SQLITE_OK;

// The real file's state follows this one in the same allocation.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

const sqlite3_io_methods METHODS = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Methods(file).xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int size,
                sqlite3_int64 offset) { return Methods(file).xRead(Real(file), bytes, size, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
            if (const int code = refusal.load()) return code;
            return Methods(file).xWrite(Real(file), bytes, size, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            if (const int code = refusal.load()) return code;
            return Methods(file).xTruncate(Real(file), size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            if (const int code = refusal.load()) return code;
            return Methods(file).xSync(Real(file), flags);
        },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Methods(file).xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return Methods(file).xUnlock(Real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return Methods(file).xCheckReservedLock(Real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return Methods(file).xFileControl(Real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, volatile void** mapped) {
            // The map of the log grows into a file of its own.
            if (const int code = refusal.load(); code && extend) return code;
            return Methods(file).xShmMap(Real(file), region, size, extend, mapped);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return Methods(file).xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Methods(file).xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return Methods(file).xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int size,
                 void** mapped) { return Methods(file).xFetch(Real(file), offset, size, mapped); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* mapped) { return Methods(file).xUnfetch(Real(file), offset, mapped); },
};

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* openedAs) {
    auto* wrapped = reinterpret_cast<File*>(file);
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    wrapped->real->pMethods = nullptr;
    const int result = real->xOpen(real, name, wrapped->real, flags, openedAs);
    // SQLite closes what has methods, also when the opening failed.
    wrapped->base.pMethods = wrapped->real->pMethods ? &METHODS : nullptr;
    return result;
}

}  // namespace

FailingDisk::FailingDisk() {
    real = sqlite3_vfs_find(nullptr);
    failing = *real;
    failing.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    failing.zName = "failing-disk";
    failing.pNext = nullptr;
    failing.xOpen = Open;
    sqlite3_vfs_register(&failing, 1);
}

FailingDisk::~FailingDisk() {
    refusal = SQLITE_OK;
    sqlite3_vfs_unregister(&failing);
    sqlite3_vfs_register(real, 1);
}

void FailingDisk::Refuse(int code) { refusal = code; }
