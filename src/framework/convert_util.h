#pragma once

#include <string>
#include <string_view>

// The forms that numbers take on screen, the same in every locale.
namespace ConvertUtil {

// "1,234,567"
std::string MoneyToString(int value);
std::string MoneyToString(float value);
// "1,234.50"
std::string TwoDecimals(float value);

// "999", "12.5", "1.2K", "2.5M", "4000.0B"
std::string NumberShort(int value);
std::string NumberShort(float value);

// "45s", "10m0s", "1h2m5s"
std::string NumberToTimer(float seconds);

// A leaderboard score as chapter and level: 3015 is "3-15".
std::string PointToRankPoint(int point);

// " cash/kill bonus" is "CASH_On_KILL_BONUS".
std::string StringToEnum(std::string_view text);

}  // namespace ConvertUtil
