#include "engine/platform/prefs_mend.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace PrefsMend {
namespace {

namespace fs = std::filesystem;

constexpr const char* PARTS[] = {"", "-wal", "-shm", "-journal"};
// Beyond any folder that a player keeps.
constexpr int MOST_SET_ASIDE = 100'000;

std::function<int(std::string_view)>& Watch() {
    static std::function<int(std::string_view)> watch;
    return watch;
}

std::string Name(const std::string& path) { return fs::path(path).filename().string(); }

[[noreturn]] void Throw(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

enum class Look { Free, Taken, CannotTell };

Look LookAt(const std::string& path) {
    struct stat status {};
    if (Make("lstat", path, [&] { return lstat(path.c_str(), &status); }) == 0) return Look::Taken;
    return errno == ENOENT ? Look::Free : Look::CannotTell;
}

// Answers "no such file" only when the system says so.
bool IsFree(const std::string& path) { return LookAt(path) == Look::Free; }
bool IsThere(const std::string& path) { return LookAt(path) == Look::Taken; }

// False when there is no such file. Never replaces one that is there.
bool Rename(const std::string& from, const std::string& to) {
    const int result = Make(
        "rename", from,
        [&] {
            const int renamed = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
            if (renamed == 0 || (errno != EINVAL && errno != ENOSYS)) return renamed;
            // A file system that cannot be asked not to replace.
            struct stat status {};
            if (lstat(to.c_str(), &status) == 0) {
                errno = EEXIST;
                return -1;
            }
            return rename(from.c_str(), to.c_str());
        },
        to);
    if (result == 0) return true;
    if (errno == ENOENT) return false;
    Throw(fmt::format("{} cannot be renamed {}", from, to));
}

void Remove(const std::string& path) {
    if (Make("unlink", path, [&] { return unlink(path.c_str()); }) < 0 && errno != ENOENT) {
        Throw(fmt::format("{} cannot be removed", path));
    }
}

// So that a power cut after it keeps the names given. Only a cut can lose what it guards, so it may fail.
void SyncFolder(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    const int opened = Make("open", folder, [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (opened < 0) return;
    Make("fsync", folder, [&] { return fsync(opened); });
    close(opened);
}

std::string LinkPath(const std::string& path) { return path + ".mend"; }

// Empty when no name was recorded.
std::string RecordedAside(const std::string& path) {
    const std::string link = LinkPath(path);
    std::string target(4096, '\0');
    const int length =
        Make("readlink", link, [&] { return static_cast<int>(readlink(link.c_str(), target.data(), target.size())); });
    if (length < 0 && errno == ENOENT) return {};
    if (length < 0) Throw(fmt::format("{} cannot be read", link));
    target.resize(static_cast<std::size_t>(length));
    // Nothing but a name of the kind given here is followed.
    const std::string start = Name(path) + ".damaged-";
    if (!target.starts_with(start) || target.size() == start.size() ||
        target.find_first_not_of("0123456789", start.size()) != std::string::npos) {
        errno = EINVAL;
        Throw(fmt::format("{} names {}, which is no name for a damaged save", link, target));
    }
    return (fs::path(path).parent_path() / target).string();
}

// 1. A whole mended copy.
void WriteMended(const std::string& path, const std::string& image) {
    const std::string mending = path + ".mending", mended = MendedPath(path);
    // Left by a cut: only the save in its place is whole.
    Remove(mending);
    const int file = Make("open", mending, [&] {
        return open(mending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
    if (file < 0) Throw(fmt::format("{} cannot be made", mending));
    const auto fail = [&](const char* what) {
        const int error = errno;
        close(file);
        unlink(mending.c_str());
        errno = error;
        Throw(fmt::format("{} cannot be {}", mending, what));
    };
    for (std::size_t written = 0; written < image.size();) {
        const ssize_t wrote = Make("write", mending, [&] {
            return static_cast<int>(write(file, image.data() + written, image.size() - written));
        });
        if (wrote < 0) fail("written");
        written += static_cast<std::size_t>(wrote);
    }
    if (Make("fsync", mending, [&] { return fsync(file); }) < 0) fail("written");
    if (Make("close", mending, [&] { return close(file); }) < 0) {
        const int error = errno;
        unlink(mending.c_str());
        errno = error;
        Throw(fmt::format("{} cannot be written", mending));
    }
    if (!Rename(mending, mended)) Throw(fmt::format("{} is gone", mending));
    SyncFolder(path);
}

// 2. A name for the damaged save that no file has for any of its parts, recorded.
std::string ChooseAside(const std::string& path) {
    for (int number = 1; number <= MOST_SET_ASIDE; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", path, number);
        bool free = true;
        for (const char* part : PARTS) free = free && IsFree(aside + part);
        if (!free) continue;
        const std::string link = LinkPath(path), target = Name(aside);
        if (Make("symlink", link, [&] { return symlink(target.c_str(), link.c_str()); }) < 0) {
            Throw(fmt::format("{} cannot be made", link));
        }
        return aside;
    }
    errno = EEXIST;
    Throw(fmt::format("{} has no name left to set it aside", path));
}

// 3. and 4.
void SetAside(const std::string& path, const std::string& aside) {
    for (const char* part : PARTS) Rename(path + part, aside + part);
    // A log or journal left in the save's place would be taken for the mended copy's own.
    for (const char* part : PARTS) {
        if (!IsFree(path + part)) {
            errno = EEXIST;
            Throw(fmt::format("{} is still there", path + part));
        }
    }
    if (!Rename(MendedPath(path), path)) Throw(fmt::format("{} is gone", MendedPath(path)));
    SyncFolder(path);
    try {
        Remove(LinkPath(path));
    } catch (const std::exception& error) {
        // The next attempt removes it: with no mended copy beside it, the mend is over.
        Log::Warning("{}", error.what());
    }
}

// A link left behind by a mend that is over.
void RemoveStaleLink(const std::string& path) {
    if (IsFree(MendedPath(path)) && !IsFree(LinkPath(path))) Remove(LinkPath(path));
}

}  // namespace

std::string MendedPath(const std::string& path) { return path + ".mended"; }

Pending FindPending(const std::string& path) {
    const std::string mended = MendedPath(path);
    try {
        RemoveStaleLink(path);
        // An older build made its mended copy with a log of its own, and a cut could leave it half made beside the
        // save, which is still whole in its place.
        bool halfMade = false;
        for (const char* part : {"-wal", "-journal"}) halfMade = halfMade || IsThere(mended + part);
        if (halfMade && IsThere(path) && IsFree(LinkPath(path))) {
            for (const char* part : PARTS) Remove(mended + part);
        }
    } catch (const std::exception& error) {
        // What is left is harmless until a mend needs the name, and that mend fails and tries again.
        Log::Warning("{}", error.what());
    }
    switch (LookAt(mended)) {
        case Look::Free: return Pending::None;
        case Look::Taken: return Pending::MendedCopy;
        case Look::CannotTell: break;
    }
    return Pending::CannotTell;
}

std::string Replace(const std::string& path, const std::string& image) {
    RemoveStaleLink(path);
    switch (LookAt(MendedPath(path))) {
        case Look::Free: WriteMended(path, image); break;
        case Look::Taken: break;
        case Look::CannotTell: Throw(fmt::format("{} cannot be looked at", MendedPath(path)));
    }
    std::string aside = RecordedAside(path);
    if (aside.empty()) aside = ChooseAside(path);
    SetAside(path, aside);
    return aside;
}

void WatchCalls(std::function<int(std::string_view call)> watch) { Watch() = std::move(watch); }

int Make(std::string_view what, const std::string& path, const std::function<int()>& call, const std::string& other) {
    if (Watch()) {
        const std::string named = other.empty() ? fmt::format("{} {}", what, Name(path))
                                                : fmt::format("{} {} {}", what, Name(path), Name(other));
        if (const int error = Watch()(named)) {
            errno = error;
            return -1;
        }
    }
    int result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace PrefsMend
