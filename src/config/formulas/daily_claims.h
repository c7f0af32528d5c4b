#pragma once

namespace SessionPref {

// A login day or an attendance reward is waiting.
bool IsAvailableClaimDailyReward();

}  // namespace SessionPref
