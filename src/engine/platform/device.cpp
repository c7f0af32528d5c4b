/*
 * Answers each call afresh from uname, the environment and SDL, and keeps no state.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <memory>

namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

// language[_COUNTRY][.charset][@variant]
std::string_view LocaleName() {
    // The first one that is set and not empty decides, in the POSIX order of precedence.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return {};
}

}  // namespace

std::string Device::Model() { return System().machine; }

std::string Device::OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Device::Platform() { return SDL_GetPlatform(); }

std::string Device::Country() {
    // `vi_VN.UTF-8` is cut to `vi_VN`, which gives `VN`; `C` has no underscore and gives an empty
    // text.
    const std::string_view locale = LocaleName().substr(0, LocaleName().find_first_of(".@"));
    const std::size_t cut = locale.find('_');
    return cut == std::string_view::npos ? std::string() : std::string(locale.substr(cut + 1));
}

std::string Device::ProgramFolder() {
    // SDL allocates the path, so SDL must free it; null becomes an empty text.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "";
}
