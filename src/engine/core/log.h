#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Error, Assert, Warning, Message, Exception };

// The log goes to standard error and may be written from any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Message, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Takes the log's lines in place of standard error for as long as it lives.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view part) const;

private:
    friend void Write(LogLevel level, std::string_view text);

    Capture* outer;
    std::vector<std::string> lines;
};

}  // namespace Log
