/*
 * Converts between seconds since 1970 and calendar dates, and tells the time from the device or
 * from a simulated clock. Parsers first match the text against a shape, then read the numbers at
 * fixed places and check their ranges. The simulated clock lives in the run's state: Simulate sets
 * it, Advance moves it, and UtcNow reads it. LocalNow builds on UtcNow, so it follows the
 * simulation too.
 */
#include "engine/platform/calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/run_state.h"

namespace {

namespace chrono = std::chrono;

struct Simulation {
    std::optional<DateTime> start;
    double elapsed = 0;
};

chrono::sys_days DayOf(DateTime time) {
    // Rounds down, where a plain cast would round towards zero: second -1 belongs to 31 December
    // 1969, not to 1 January 1970.
    return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(time.seconds)));
}

DateTime Midnight(chrono::sys_days day) { return DateTime().AddDays(day.time_since_epoch().count()); }

std::optional<DateTime> Midnight(int year, int month, int day) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Chrono refuses 30 February but accepts the year 0, which is therefore tested apart.
    if (year < 1 || !date.ok()) return std::nullopt;
    return Midnight(date);
}

// In the shape, '0' stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of another length than the shape fail as well.
    return std::ranges::equal(text, shape, [](char letter, char wanted) {
        return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
    });
}

int NumberAt(std::string_view text, std::size_t place) {
    int number = 0;
    // Reading stops at the first character that is no digit: place 3 of "31/12/2026" gives 12. The
    // text must have passed HasShape.
    std::from_chars(text.data() + place, text.data() + text.size(), number);
    return number;
}

}  // namespace

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    if (!HasShape(text, "00/00/0000")) return std::nullopt;
    return Midnight(NumberAt(text, 6), NumberAt(text, 3), NumberAt(text, 0));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (!HasShape(text, "0000-00-00T00:00:00Z")) return std::nullopt;
    const std::optional<DateTime> date = Midnight(NumberAt(text, 0), NumberAt(text, 5), NumberAt(text, 8));
    const int hour = NumberAt(text, 11), minute = NumberAt(text, 14), second = NumberAt(text, 17);
    // Neither 24:00:00 nor a leap second written as 60 is accepted.
    if (!date || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return date->AddSeconds(hour * 3600 + minute * 60 + second);
}

std::string DateTime::FormatDate() const { return fmt::format("{:02}/{:02}/{:04}", Day(), Month(), Year()); }

std::string DateTime::FormatIso() const {
    // Date rounds down, so this lies from 0 to 86399 even before 1970. 32405 is written as
    // 09:00:05.
    const std::int64_t time = seconds - Date().seconds;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), time / 3600, time / 60 % 60,
                       time % 60);
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }
DateTime DateTime::Date() const { return Midnight(DayOf(*this)); }

namespace Calendar {

DateTime UtcNow() {
    // Sixty sixtieths must make a second, whichever way their sum was rounded.
    constexpr double SLACK = 1e-6;
    const Simulation& simulation = RunState<Simulation>();
    if (!simulation.start) return {std::time(nullptr)};
    // Only whole seconds count: a sum of 0.9999999999 gives 1, while 0.5 gives 0.
    return simulation.start->AddSeconds(static_cast<std::int64_t>(simulation.elapsed + SLACK));
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    const std::time_t moment = utc.seconds;
    std::tm local{};
    // localtime_r need not look at the time zone setting itself.
    tzset();
    localtime_r(&moment, &local);
    // The offset holds for that very moment, summer time included: with 3600, 09:00 UTC reads
    // 10:00.
    return utc.AddSeconds(local.tm_gmtoff);
}

// Replaces the whole state, so the elapsed time starts again at 0.
void Simulate(DateTime utcStart) { RunState<Simulation>() = {utcStart}; }

void Advance(double seconds) { RunState<Simulation>().elapsed += seconds; }

}  // namespace Calendar
