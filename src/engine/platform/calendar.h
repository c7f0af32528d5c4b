#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A clock reading in the Gregorian calendar. It does not know which time zone it was read in.
struct DateTime {
    static constexpr std::int64_t SECONDS_PER_DAY = 86'400;

    // "31/12/2026"
    static std::optional<DateTime> ParseDate(std::string_view text);
    // "2026-12-31T09:00:00Z"
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string FormatDate() const;
    std::string FormatIso() const;

    int Year() const;
    int Month() const;
    int Day() const;
    // Sunday is 0.
    int DayOfWeek() const;
    // 00:00 of the same day.
    DateTime Date() const;
    DateTime AddDays(std::int64_t days) const { return AddSeconds(days * SECONDS_PER_DAY); }
    DateTime AddSeconds(std::int64_t more) const { return {seconds + more}; }

    auto operator<=>(const DateTime&) const = default;

    // Since 1970-01-01 00:00:00 on the same clock.
    std::int64_t seconds = 0;
};

// The device's date and time. Main thread only.
namespace Calendar {

DateTime UtcNow();
DateTime LocalNow();

// For the rest of the run the calendar stands at `utcStart` and moves only through Advance.
void Simulate(DateTime utcStart);
void Advance(double seconds);

}  // namespace Calendar
