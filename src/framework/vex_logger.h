#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "framework/singletons.h"

// The log behind a switch and a filter.
class VexLogger : public BehaviourSingleton<VexLogger> {
public:
    static void Log(std::string_view message) { Instance().Log(LogLevel::Message, message); }
    static void LogWarning(std::string_view message) { Instance().Log(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Instance().Log(LogLevel::Error, message); }
    static void LogException(std::string_view message) { Instance().Log(LogLevel::Exception, message); }

    void Declare(Fields& fields) override;
    bool IsCanShowLog(LogLevel level) const;
    void Log(LogLevel level, std::string_view message) const;

    bool enableLog = true;
    // The least serious level that is written. Exceptions always are.
    LogLevel logFilter = LogLevel::Message;
};
