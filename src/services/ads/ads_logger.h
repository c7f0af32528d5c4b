#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_utils.h"

enum class LoggerType { NoLog, Debug, Analytics, All };

// Where the ad adapters report what happens to their ads.
class IAdsLogger {
public:
    virtual ~IAdsLogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void Log(std::string_view message, const std::vector<EventParam>& mParams) = 0;
};

namespace LoggerFactory {

// Throws std::out_of_range for a value that is no member.
std::shared_ptr<IAdsLogger> CreateLogger(LoggerType type);

}  // namespace LoggerFactory
