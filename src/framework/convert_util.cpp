/*
 * Formats numbers, times and scores for display, and turns free text into enum-style names.
 * Grouped places the thousands commas for the money and two-decimal forms, and Shortened picks the
 * suffix for both NumberShort overloads, which send it only finite values from 1000 up.
 */
#include "framework/convert_util.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "engine/core/math.h"

namespace ConvertUtil {
namespace {

// A double holds every int and every whole float exactly, so both kinds of number share these two.

std::string Grouped(double whole) {
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Without this, commas would be put into "inf" and "nan".
    if (!std::isfinite(whole)) return digits;
    // Works from the right so that earlier places stay valid: 1234567 gets commas at 4, then 1.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
    return whole < 0 ? "-" + digits : digits;
}

std::string Shortened(double whole) {
    constexpr std::string_view SUFFIXES = "KMB";
    double unit = 1000;
    for (std::size_t suffix = 0;; ++suffix, unit *= 1000) {
        const auto rest = static_cast<float>(std::fmod(whole, unit));
        const int tenths = RoundToInt(rest / static_cast<float>(unit / 10));
        // Ten tenths carry into the unit. 999,960 rounds to 1000.0K, which fails the test below
        // and comes out as 1.0M on the next pass. The last suffix takes any size.
        const double units = std::floor(whole / unit) + (tenths == 10 ? 1 : 0);
        if (units < 1000 || suffix + 1 == SUFFIXES.size()) {
            return fmt::format("{:.0f}.{}{}", units, tenths % 10, SUFFIXES[suffix]);
        }
    }
}

}  // namespace

std::string MoneyToString(int value) { return Grouped(value); }

std::string MoneyToString(float value) { return Grouped(std::nearbyint(value)); }

std::string TwoDecimals(float value) {
    if (!std::isfinite(value)) return Grouped(value);
    // Rounding comes before the sign is chosen, so -0.001 shows as "0.00" without a minus.
    const double hundredths = std::round(std::abs(static_cast<double>(value)) * 100);
    return fmt::format("{}{}.{:02.0f}", value < 0 && hundredths > 0 ? "-" : "", Grouped(std::floor(hundredths / 100)),
                       std::fmod(hundredths, 100));
}

std::string NumberShort(int value) { return value < 1000 ? std::to_string(value) : Shortened(value); }

std::string NumberShort(float value) {
    return value < 1000 || !std::isfinite(value) ? fmt::format("{}", value) : Shortened(std::nearbyint(value));
}

std::string NumberToTimer(float seconds) {
    const int whole = FloorToInt(seconds);
    const int minutes = whole / 60 % 60;
    std::string text;
    // Zero hours and minutes are left out, seconds never: 3605 is "1h5s".
    if (whole >= 3600) text += fmt::format("{}h", whole / 3600);
    if (minutes > 0) text += fmt::format("{}m", minutes);
    return text + fmt::format("{}s", whole % 60);
}

std::string PointToRankPoint(int point) { return fmt::format("{}-{}", point / 1000, point % 1000); }

std::string StringToEnum(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    // For blank text the search gives npos, and adding 1 wraps to 0, which leaves an empty view.
    text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));

    std::string name;
    for (const unsigned char letter : text) {
        if (letter == '/') {
            name += "_On_";
        } else {
            name += letter == ' ' ? '_' : static_cast<char>(std::toupper(letter));
        }
    }
    return name;
}

}  // namespace ConvertUtil
