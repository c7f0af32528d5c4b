/*
 * Writes a message if logging is on and its level passes the filter.
 */
#include "framework/vex_logger.h"

REGISTER_COMPONENT(VexLogger);

void VexLogger::Declare(Fields& fields) {
    BehaviourSingleton::Declare(fields);
    fields.Optional("enableLog", enableLog);
    fields.Optional("logFilter", logFilter);
}

// Levels that sort after the filter are dropped, except exceptions; the switch silences those too.
bool VexLogger::IsCanShowLog(LogLevel level) const {
    return enableLog && (level == LogLevel::Exception || level <= logFilter);
}

void VexLogger::Log(LogLevel level, std::string_view message) const {
    if (IsCanShowLog(level)) ::Log::Write(level, message);
}
