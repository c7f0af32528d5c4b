#pragma once

#include <stdexcept>
#include <string>

#include "engine/platform/prefs_file.h"

// What still reads of a damaged save, read in memory, so that it needs no room anywhere and leaves the save as it is.
struct Salvage {
    // The key and value of each row of `prefs` that reads.
    PrefsFile::Values rows;
    // A sound database that holds all of it that reads: the rows with all their columns, the other tables, their
    // indexes, views and triggers where this build can make them, the user version and the application id.
    std::string image;
};

// The save could not be read for a reason outside it, such as a failing disk or a lack of memory: that it is damaged
// says nothing of what it holds.
struct SalvageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the save at `path` with its log. A header whose page size is changed is read with each size that the file's
// length allows. Throws SalvageError.
Salvage SalvageSave(const std::string& path);
// Reads a mended copy, which has no log and must be there.
Salvage ReadMended(const std::string& path);
