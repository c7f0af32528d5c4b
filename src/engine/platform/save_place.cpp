#include "engine/platform/save_place.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

// SQLite's, which it opens by the save's name.
constexpr const char* HELPERS[] = {"-wal", "-shm", "-journal"};

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "no regular file";
}

std::runtime_error NoFile(const std::string& path, const std::string& what) {
    return std::runtime_error(fmt::format("{} is {}, not a file, so the game cannot keep its save there", path, what));
}

// A missing name is absent only where a folder was searched for it: a link whose target is missing says ENOENT too,
// and that target may appear. Says why not, or nothing when it is absent.
std::optional<std::string> WhyNotAbsent(const std::string& path) {
    std::error_code error;
    const fs::path whole = fs::absolute(path, error);
    if (error) return error.message();
    fs::path prefix;
    for (const fs::path& part : whole) {
        if (part.empty()) continue;
        prefix /= part;
        struct stat link {};
        if (lstat(prefix.c_str(), &link) != 0) {
            if (errno == ENOENT) return std::nullopt;
            return std::strerror(errno);
        }
        struct stat target {};
        if (S_ISLNK(link.st_mode) && stat(prefix.c_str(), &target) != 0) {
            return fmt::format("{} is a link to {}", prefix.string(),
                               errno == ENOENT ? "nothing" : std::strerror(errno));
        }
    }
    return "it went while it was looked at";
}

void RefuseNoFile(const std::string& path) {
    const PathLook look = PathLook::At(path);
    if (look.kind == PathLook::Kind::NoFile) throw NoFile(path, look.what);
    if (look.kind == PathLook::Kind::OutOfReach) throw std::runtime_error(fmt::format("{}: {}", path, look.what));
}

}  // namespace

PathLook PathLook::At(const std::string& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) == 0) {
        if (S_ISREG(found.st_mode)) return {Kind::File, {}, found.st_dev, found.st_ino};
        return {Kind::NoFile, KindOf(found.st_mode)};
    }
    // A part of the path is a file, so nothing can be below it.
    if (errno == ENOTDIR) return {Kind::Absent};
    if (errno != ENOENT) return {Kind::OutOfReach, std::strerror(errno)};
    if (std::optional<std::string> why = WhyNotAbsent(path)) return {Kind::OutOfReach, std::move(*why)};
    return {Kind::Absent};
}

SavePlace::SavePlace(const std::string& folder) : folder(folder), path((fs::path(folder) / "save.db").string()) {
    // A folder that cannot be made shows up as failed writes.
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    // Locking the folder itself needs no right to write, and the system lets go of it however the game ends. It can
    // be done only where the folder can be read, and the save may lie in another: the file is locked too.
    folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    try {
        if (folderLock >= 0 && flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw std::runtime_error(fmt::format("Another game is already using the save in {}", folder));
        }
        Look();
    } catch (...) {
        Release();
        if (folderLock >= 0) close(folderLock);
        throw;
    }
}

SavePlace::~SavePlace() {
    Release();
    if (folderLock >= 0) close(folderLock);
}

void SavePlace::Look() {
    const PathLook look = PathLook::At(path);
    if (look.kind == PathLook::Kind::NoFile) throw NoFile(path, look.what);
    outOfReach = look.what;
    if (look.kind == PathLook::Kind::File) {
        // Not blocking, should a pipe have taken its place since.
        const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0) {
            outOfReach = std::strerror(errno);
            return;
        }
        Hold(file);
        // SQLite keeps its helpers beside the file that a link leads to.
        if (char real[PATH_MAX]; realpath(path.c_str(), real)) path = real;
    }
    for (const char* part : HELPERS) {
        const PathLook helper = PathLook::At(path + part);
        if (helper.kind == PathLook::Kind::NoFile) {
            Release();
            throw NoFile(path + part, helper.what);
        }
        // SQLite could not read the save without it.
        if (helper.kind == PathLook::Kind::OutOfReach && outOfReach.empty()) {
            outOfReach = fmt::format("{}{}: {}", path, part, helper.what);
        }
    }
    // What is held is written, and only what was read may be.
    if (!outOfReach.empty()) Release();
    if (held >= 0) MatchHelpers();
}

void SavePlace::Hold(int file) {
    struct stat found {};
    if (fstat(file, &found) != 0 || !S_ISREG(found.st_mode)) {
        close(file);
        throw NoFile(path, KindOf(found.st_mode));
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            close(file);
            throw std::runtime_error(fmt::format("Another game is already using the save in {}", folder));
        }
        lockFailure = std::strerror(errno);
    }
    held = file;
    device = found.st_dev;
    inode = found.st_ino;
}

void SavePlace::Release() {
    if (held >= 0) close(held);
    held = -1;
    lockFailure.clear();
}

void SavePlace::TakeWhatIsThere() {
    Release();
    Look();
}

void SavePlace::Check() {
    for (const char* helper : HELPERS) RefuseNoFile(path + helper);
    const PathLook look = PathLook::At(path);
    if (held >= 0) {
        if (look.kind != PathLook::Kind::File || look.device != device || look.inode != inode) {
            if (look.kind == PathLook::Kind::File) NoteAnother();
            throw std::runtime_error(fmt::format("{} is no longer the save that the game read", path));
        }
        if (!lockFailure.empty()) {
            throw std::runtime_error(fmt::format("{} cannot be locked against a second game: {}", path, lockFailure));
        }
        MatchHelpers();
        return;
    }
    switch (look.kind) {
        case PathLook::Kind::OutOfReach:
            throw std::runtime_error(fmt::format("Cannot tell whether a save is at {}: {}", path, look.what));
        case PathLook::Kind::NoFile: throw NoFile(path, look.what);
        case PathLook::Kind::File:
            // Until it can be read, starting again would not load it either.
            if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) {
                throw std::system_error(errno, std::generic_category(), fmt::format("Cannot read the save {}", path));
            }
            NoteAnother();
            throw std::runtime_error(fmt::format("{} is a save that the game has not read", path));
        case PathLook::Kind::Absent: break;
    }
    // Never a file that came meanwhile, nor through a link.
    const int made = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made < 0) {
        const int error = errno;
        if (error == EEXIST && PathLook::At(path).kind == PathLook::Kind::File) NoteAnother();
        throw std::system_error(error, std::generic_category(), path);
    }
    Hold(made);
}

void SavePlace::NoteAnother() {
    if (foundAnother.exchange(true)) return;
    Log::Error(
        "A save has come to {} that the game has not read. It is left as it is, nothing is saved, and the game "
        "must be started again to load it",
        path);
}

void SavePlace::MatchHelpers() const {
    struct stat save {};
    if (fstat(held, &save) != 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return;
    for (const char* part : {"-wal", "-shm"}) {
        const std::string helper = path + part;
        struct stat found {};
        if (stat(helper.c_str(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_uid != geteuid()) continue;
        if (faccessat(AT_FDCWD, helper.c_str(), W_OK, AT_EACCESS) != 0) chmod(helper.c_str(), save.st_mode & 07777);
    }
}
