#pragma once

#include <string>

#include "engine/platform/prefs_file.h"

// The mend of a damaged save: what still reads of it is read from a copy, the damaged file and its helpers are set
// aside under a name of their own, and a new file holding those rows takes its place.
namespace PrefsMend {

// What still reads of the save at `path` and of its log. They are left as they are.
PrefsFile::Values Salvage(const std::string& path);
// Sets the damaged save aside and puts a file holding `rows` in its place, or throws. Returns the name of the original.
std::string Replace(const std::string& path, const PrefsFile::Values& rows);
// Before the save is read: finishes a mend that the game left between its steps.
void FinishCutOff(const std::string& path);

}  // namespace PrefsMend
