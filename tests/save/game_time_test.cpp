/*
 * Restarts a simulated run at chosen UTC times and checks what the login clock makes of the last
 * login stored under gameTime.
 */
#include "save/game_time.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "save/local_storage_utils.h"
#include "support/save_fixture.h"

namespace {

using LoginClock = SaveFixture;

TEST_F(LoginClock, TellsTheFirstStartOfEachUniversalDay) {
    struct Start {
        const char *time, *stored;
        bool firstEver, firstInDay, firstInWeek, newMonth;
    };
    // The first is a Friday.
    const Start starts[] = {{"2026-02-27T09:30:00Z", "2026-02-27T09:30:00Z", true, true, true, true},
                            {"2026-02-27T23:59:59Z", "2026-02-27T09:30:00Z", false, false, false, false},
                            {"2026-02-28T00:00:05Z", "2026-02-28T00:00:00Z", false, true, false, false},
                            {"2026-02-20T12:00:00Z", "2026-02-28T00:00:00Z", false, false, false, false},
                            {"2026-03-01T12:00:00Z", "2026-03-01T00:00:00Z", false, true, true, true}};
    // In this POSIX form the zone lies seven hours ahead of UTC, so 23:59:59Z is already the next
    // local day and yet must not count as one.
    setenv("TZ", "EAST-7", 1);
    // The order of the rows matters, as each start is judged against the time stored by the one
    // before. Sunday 1 March opens a new week, and a clock set back to the 20th leaves the 28th
    // stored.
    for (const Start& start : starts) {
        SCOPED_TRACE(start.time);
        Restart(start.time);
        const GameTime& clock = TimeUtils::GameTime();
        EXPECT_EQ(std::tuple(clock.isFirstSessionAllTime, clock.isFirstSessionInDay, clock.isFirstLoginInWeek,
                             clock.isNewMonth),
                  std::tuple(start.firstEver, start.firstInDay, start.firstInWeek, start.newMonth));
        EXPECT_EQ(DateTime{LocalStorageUtils::GetLong("gameTime", 0)}.FormatIso(), start.stored);
    }
}

TEST_F(LoginClock, CountsWholeRealSecondsSinceItWasLoaded) {
    Restart("2026-03-01T23:59:00Z");
    Time::BeginFrame(100);
    EXPECT_EQ(TimeUtils::GameTime().TimeToNextDay(), 60);
    Time::SetScale(0);
    Time::BeginFrame(70.75f);
    // The 100 s frame came before the clock was loaded and does not count. The 70.75 s count as 70
    // despite the pause, and 60 - 70 gives -10, with no wrap at midnight.
    EXPECT_EQ(TimeUtils::GameTime().TimeToNextDay(), -10);
}

TEST_F(LoginClock, AnImpossibleLoginCountsAsNone) {
    const Log::Capture log;
    LocalStorageUtils::SetString("gameTime", "9223372036854775807");
    EXPECT_TRUE(TimeUtils::GameTime().isFirstSessionInDay);
    EXPECT_TRUE(log.Contains("gameTime damaged 1"));
}

}  // namespace
