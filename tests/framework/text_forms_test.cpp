/*
 * Checks the conversions from numbers and names to the texts shown to players. They are plain
 * functions, so the tests are mostly tables of a value and its expected text, run by ExpectTexts.
 */
#include <gmock/gmock.h>

#include <climits>

#include "framework/convert_util.h"
#include "framework/game_util_text.h"

namespace {

// Callers name T outright: it picks the right one of several overloads and gives the braced pairs
// their type.
template <class T>
void ExpectTexts(std::string (*format)(T), std::initializer_list<std::pair<T, std::string_view>> cases) {
    for (const auto& [value, text] : cases) EXPECT_EQ(format(value), text) << value;
}

TEST(TextForms, ShortNumbersRoundTenthsToEvenAndCarry) {
    // Ties go to the even tenth: 1050 is 1.05 and becomes 1.0, while 1150 becomes 1.2, and so does
    // 1250. Rounding may carry into the next unit, so 999,999 is not "1000.0K" but "1.0M".
    // Negative numbers are not shortened.
    ExpectTexts<int>(ConvertUtil::NumberShort, {{-5000, "-5000"},
                                                {999, "999"},
                                                {1050, "1.0K"},
                                                {1150, "1.2K"},
                                                {1250, "1.2K"},
                                                {1950, "2.0K"},
                                                {999'949, "999.9K"},
                                                {999'999, "1.0M"},
                                                {2'500'000, "2.5M"},
                                                {INT_MAX, "2.1B"}});
    // 1149.5 is first rounded to the whole 1150 and then to 1.2; rounding once would give 1.1.
    // Beyond billions there is no further unit, so 4e12 stays at "4000.0B".
    ExpectTexts<float>(ConvertUtil::NumberShort, {{3.0f, "3"},
                                                  {12.5f, "12.5"},
                                                  {999.9f, "999.9"},
                                                  {1000.4f, "1.0K"},
                                                  {1149.5f, "1.2K"},
                                                  {5e9f, "5.0B"},
                                                  {4e12f, "4000.0B"}});
}

TEST(TextForms, MoneyIsWholeAndGrouped) {
    // INT_MIN has no positive counterpart in an int, so its sign cannot be removed by simply
    // negating it.
    ExpectTexts<int>(ConvertUtil::MoneyToString, {{999, "999"}, {-123'456, "-123,456"}, {INT_MIN, "-2,147,483,648"}});
    // Fractions are rounded before grouping, which turns 999.6 into four digits, and a value that
    // rounds to zero loses its minus sign.
    ExpectTexts<float>(ConvertUtil::MoneyToString, {{999.6f, "1,000"}, {-0.2f, "0"}, {1e10f, "10,000,000,000"}});
    ExpectTexts<float>(ConvertUtil::TwoDecimals, {{0.05f, "0.05"}, {999.999f, "1,000.00"}, {-0.5f, "-0.50"}});
}

TEST(TextForms, TimersLeaveOutWhatIsZeroAndClocksDoNot) {
    // Parts of a second are cut off, not rounded. A zero minute is left out, as in "1h5s", but the
    // seconds always stay, as in "1m0s".
    ExpectTexts<float>(ConvertUtil::NumberToTimer,
                       {{0, "0s"}, {59.9f, "59s"}, {60, "1m0s"}, {3605, "1h5s"}, {3725, "1h2m5s"}});
    // Hours do not wrap at a day: 90,000 seconds are 25 hours.
    ExpectTexts<std::int64_t>(GameUtil::GetHour_Min_Seconds, {{3725, "01:02:05"}, {90'000, "25:00:00"}});
}

TEST(TextForms, RanksAndNames) {
    // The thousands come before the dash and the remainder after it.
    EXPECT_EQ(ConvertUtil::PointToRankPoint(3015), "3-15");
    // Outer blanks are trimmed, a slash becomes "_On_" and inner spaces become underscores. Text
    // of blanks alone gives an empty name.
    ExpectTexts<std::string_view>(ConvertUtil::StringToEnum, {{" cash/kill bonus\n", "CASH_On_KILL_BONUS"}, {" ", ""}});
    // The content is random, so only its length and its alphabet can be checked.
    EXPECT_THAT(GameUtil::RandomString(50), testing::MatchesRegex("[A-Z0-9]{50}"));
}

}  // namespace
