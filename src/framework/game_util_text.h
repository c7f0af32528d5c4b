#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/calendar.h"

class RandomGenerator;

// Random names, clock texts and time stamps.
namespace GameUtil {

// The generator of RandomString.
RandomGenerator& Random();
// Capital letters and digits.
std::string RandomString(int length);

// "01:02:05"; the hours go on past 24.
std::string GetHour_Min_Seconds(std::int64_t seconds);

inline DateTime UnixTimeStampToDateTime(std::int64_t seconds) { return {seconds}; }
// A local reading gives local seconds.
inline std::int64_t DateTimeToTimeStamp(DateTime time) { return time.seconds; }

}  // namespace GameUtil
