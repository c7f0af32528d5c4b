#pragma once

#include <cstddef>
#include <string>

// Something that happened to the save and that the player is to be told of, with the facts the game words it from.
struct PrefsEvent {
    enum class Kind {
        // The save was found damaged and set aside as `original`, and the game goes on from the `rows` that read.
        Mended,
        // The same, but nothing of it could be read: a new game begins.
        Unreadable,
        // The save was found damaged and cannot be set aside, so nothing is saved; the game goes on from the `rows`
        // that read.
        KeptDamaged,
        // The game cannot tell whether a save is there, so it starts without it and saves nothing.
        OutOfReach,
        // A save is there that the game has not read: it is left as it is, nothing is saved, and the game must be
        // started again to load it.
        FoundAnother,
        // The save could not be read for a reason outside it, such as a failing disk or a lack of memory. It is kept as
        // it is, and nothing is saved until the game starts again.
        NotRead,
        // Progress stopped reaching the disk.
        NotSaving,
        // And reaches it again.
        SavingAgain,
    };

    Kind kind;
    // The file name of the original that was set aside, without its folder.
    std::string original;
    std::size_t rows = 0;

    bool operator==(const PrefsEvent&) const = default;
};
