/*
 * Makes a uniquely named folder under the system's temporary directory, and ignores a failure to
 * remove it at the end.
 */
#include "engine/platform/temp_folder.h"

#include <cerrno>
#include <cstdlib>

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "crownmarch-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
