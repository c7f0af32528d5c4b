/*
 * Sends a line either to the stderr logger or to the newest Capture. One mutex guards the capture
 * pointer, the captured lines and the logger. Each Capture remembers the one it displaced and puts
 * it back when destroyed, so nested ones must end in reverse order of creation.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace Log {
namespace {

std::mutex mutex;
Capture* capture = nullptr;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        // This sink does no locking of its own and relies on the mutex that Write holds.
        spdlog::logger made("crownmarch", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%T %^%l%$: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Severity(LogLevel level) {
    if (level == LogLevel::Message) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (capture) {
        capture->lines.emplace_back(text);
    } else {
        Logger().log(Severity(level), text);
    }
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    outer = std::exchange(capture, this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    capture = outer;
}

std::vector<std::string> Capture::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

bool Capture::Contains(std::string_view part) const {
    // Lines() returns a copy made under the lock, so the search itself runs without it.
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace Log
