#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>

// What a path names, told without opening it, so that a pipe or a device never blocks the game.
struct PathLook {
    enum class Kind {
        // Nothing is there, for sure: the name is missing from a folder that could be searched.
        Absent,
        File,
        // A directory, a pipe, a socket or a device: `what` says which.
        NoFile,
        // The system cannot tell (no right to search, a link to nothing, a fault of the disk...): `what` says why.
        OutOfReach,
    };

    static PathLook At(const std::string& path);

    Kind kind = Kind::Absent;
    std::string what;
    dev_t device = 0;
    ino_t inode = 0;
};

// Where the save lies, and which file there is the game's: the one that it read or made, known by device and inode.
// Holds that file and its folder locked against a second game for as long as it lives. `Check` is safe on the writer's
// thread while the main thread asks `FoundAnother`.
class SavePlace {
public:
    // Throws when another game holds the save, or when the save or a helper of SQLite's beside it is no file.
    explicit SavePlace(const std::string& folder);
    SavePlace(const SavePlace&) = delete;
    SavePlace& operator=(const SavePlace&) = delete;
    ~SavePlace();

    // Where the save is a link, the file that it links to, beside which SQLite keeps its helpers.
    const std::string& Path() const { return path; }
    // A save was there when the game looked, and it holds that file.
    bool HoldsFile() const { return held >= 0; }
    // Empty unless the game could not tell whether a save is there: then why not.
    const std::string& OutOfReach() const { return outOfReach; }

    // Before the save is written: throws unless the path names the file that the game holds, or names nothing while
    // the game holds nothing, which it then makes and holds. Also throws while a helper beside it is no file.
    void Check();
    // A file is at the path that the game did not read or make, and that it must be started again to load.
    bool FoundAnother() const { return foundAnother; }
    // After the held file was set aside, and maybe another that the game made put in its place.
    void TakeWhatIsThere();

private:
    void Look();
    // Takes the file open at `file`, and locks it, or throws.
    void Hold(int file);
    void Release();
    void NoteAnother();
    // SQLite gives its helpers the rights of the save, and fails on one that it cannot write. Once a save that could
    // not be written can be, its helpers get its rights again.
    void MatchHelpers() const;

    std::string folder;
    std::string path;
    int folderLock = -1;
    int held = -1;
    dev_t device = 0;
    ino_t inode = 0;
    std::string outOfReach;
    // Empty unless the held file could not be locked, for another reason than a second game.
    std::string lockFailure;
    std::atomic<bool> foundAnother = false;
};
