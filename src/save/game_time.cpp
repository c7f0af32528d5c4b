/*
 * Compares the login of this run with the stored one to tell whether a new day, week or month has
 * begun, and stores the login when the day is new. Times asked for later are counted from that
 * login plus the real time passed since loading.
 */
#include "save/game_time.h"

#include "engine/core/run_state.h"
#include "engine/scene/time.h"
#include "framework/game_util_text.h"
#include "save/damaged_value.h"
#include "save/local_storage_utils.h"

namespace {

std::optional<DateTime> StoredLogin() {
    constexpr std::int64_t END_OF_YEAR_9999 = 253'402'300'799;
    // A missing key gives -1 and so fails the range test too; setting it aside then does nothing,
    // and the login counts as the first.
    const std::int64_t seconds = LocalStorageUtils::GetLong(GameTime::Key, -1);
    if (seconds >= 0 && seconds <= END_OF_YEAR_9999) return GameUtil::UnixTimeStampToDateTime(seconds);
    SetAsideDamagedValue(GameTime::Key);
    return std::nullopt;
}

}  // namespace

void GameTime::Init(DateTime utcTime) {
    loginTime = utcTime;
    Load();
}

// Needs loginTime to be set first. A second Load on the same day finds the login just saved and
// clears the flags.
void GameTime::Load() {
    const std::optional<DateTime> stored = StoredLogin();
    loginTimeByEngine = Time::RealNow();
    lastLoginTime = stored.value_or(loginTime);
    isFirstSessionAllTime = isFirstSessionInDay = isFirstLoginInWeek = isNewMonth = !stored;
    if (!stored) return Save();
    // The same day, or a clock set back: the flags stay false and the stored login is kept.
    if (loginTime.Date() <= stored->Date()) return;

    isFirstSessionInDay = true;
    isFirstLoginInWeek = stored->DayOfWeek() >= loginTime.DayOfWeek() || loginTime.Day() - stored->Day() > 6;
    // The year test covers December to January, where 12 < 1 fails.
    isNewMonth = stored->Month() < loginTime.Month() || stored->Year() < loginTime.Year();
    lastLoginTime = loginTime.Date();
    Save();
}

void GameTime::Save() const { LocalStorageUtils::SetLong(Key, GameUtil::DateTimeToTimeStamp(lastLoginTime)); }

std::int64_t GameTime::CurrentTime() const {
    return GameUtil::DateTimeToTimeStamp(loginTime) + static_cast<std::int64_t>(Time::RealNow() - loginTimeByEngine);
}

std::int64_t GameTime::TimeToNextDay() const { return TimeToMidnightAfter(1); }
std::int64_t GameTime::TimeToNextWeek() const { return TimeToMidnightAfter(7 - loginTime.DayOfWeek()); }
std::int64_t GameTime::TimeToNextMonth() const { return TimeToMidnightAfter(30 - loginTime.Day()); }

std::int64_t GameTime::TimeToMidnightAfter(int days) const {
    // loginTime stands still, so this can go below zero. After a login at 22:00, one hour later
    // gives 3600 to midnight, and three hours later gives -3600.
    return GameUtil::DateTimeToTimeStamp(loginTime.Date().AddDays(days)) - CurrentTime();
}

GameTime& TimeUtils::GameTime() { return RunState<::GameTime>(); }
