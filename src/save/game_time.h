#pragma once

#include <cstdint>
#include <string_view>

#include "engine/platform/calendar.h"

// The login clock, in universal time: whether this is the first start of the day, and how far off the next day is.
// It is loaded once, so a game that runs past midnight keeps the day it started on.
class GameTime {
public:
    static constexpr std::string_view Key = "gameTime";

    GameTime() { Init(Calendar::UtcNow()); }

    void Init(DateTime utcTime);
    void Load();
    void Save() const;

    DateTime NextDay() const { return loginTime.Date().AddDays(1); }
    // Unix seconds, counted on in real time from the login.
    std::int64_t CurrentTime() const;
    std::int64_t TimeToNextDay() const;
    // To the next Sunday, and to the 30th of this month.
    std::int64_t TimeToNextWeek() const;
    std::int64_t TimeToNextMonth() const;

    DateTime lastLoginTime;
    DateTime loginTime;
    double loginTimeByEngine = 0;
    bool isFirstLoginInWeek = false;
    bool isFirstSessionInDay = false;
    bool isFirstSessionAllTime = false;
    bool isNewMonth = false;

private:
    std::int64_t TimeToMidnightAfter(int days) const;
};

namespace TimeUtils {

// The run's one clock, loaded on first use.
::GameTime& GameTime();

}  // namespace TimeUtils
