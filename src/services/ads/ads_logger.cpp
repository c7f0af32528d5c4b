/*
 * Supplies the destinations for ad reports: nowhere, the log, analytics, or all of them at once.
 * The classes are local, so CreateLogger is the one way to get them, and AllLogger calls it again
 * to build its parts.
 */
#include "services/ads/ads_logger.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace {

using Params = std::vector<EventParam>;

class NoLogger : public IAdsLogger {
    void Log(std::string_view /*message*/) override {}
    void Log(std::string_view /*message*/, const Params& /*mParams*/) override {}
};

class DebugLogger : public IAdsLogger {
    // Log::Message is found despite the method called Log, because a name before :: is looked up
    // only among namespaces, types and templates.
    void Log(std::string_view message) override { Log::Message("ads: {}", message); }
    void Log(std::string_view message, const Params& /*mParams*/) override { Log::Message("{}", message); }
};

class AnalyticsLogger : public IAdsLogger {
    void Log(std::string_view message) override { AnalyticsUtils::LogEventsAPI(message); }
    void Log(std::string_view message, const Params& mParams) override {
        AnalyticsUtils::LogEventsAPI(message, mParams);
    }
};

class AllLogger : public IAdsLogger {
public:
    AllLogger() {
        for (const LoggerType type : EnumValues<LoggerType>()) {
            // All is left out, since building it here would create AllLoggers without end. A new
            // LoggerType joins the list by itself, but needs its own case in CreateLogger, or this
            // constructor throws.
            if (type != LoggerType::All) _others.push_back(LoggerFactory::CreateLogger(type));
        }
    }

private:
    void Log(std::string_view message) override {
        for (const auto& logger : _others) logger->Log(message);
    }
    void Log(std::string_view message, const Params& mParams) override {
        for (const auto& logger : _others) logger->Log(message, mParams);
    }

    std::vector<std::shared_ptr<IAdsLogger>> _others;
};

}  // namespace

std::shared_ptr<IAdsLogger> LoggerFactory::CreateLogger(LoggerType type) {
    switch (type) {
        case LoggerType::NoLog: return std::make_shared<NoLogger>();
        case LoggerType::Debug: return std::make_shared<DebugLogger>();
        case LoggerType::Analytics: return std::make_shared<AnalyticsLogger>();
        case LoggerType::All: return std::make_shared<AllLogger>();
    }
    // Reached by a number cast to LoggerType that matches no case, such as 7.
    throw std::out_of_range(fmt::format("the argument \"type\" is out of range: {}", static_cast<int>(type)));
}
