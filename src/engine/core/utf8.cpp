/*
 * Decodes and encodes UTF-8 one letter at a time, with one table of thresholds telling both
 * directions how long a sequence must be.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace {

// The first letter that needs one, two and three continuation bytes.
constexpr char32_t FIRST_WITH_TAIL[] = {0x80, 0x800, 0x10000};

bool IsLetter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

char32_t Utf8::TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes until the whole sequence proves valid, so after a bad one reading
    // resumes at the very next byte.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones count the whole sequence: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one, which gives 0 and is refused.
    const std::size_t tail = std::countl_one(lead) - 1;
    if (tail < 1 || tail > 3 || tail > text.size()) return REPLACEMENT;
    char32_t letter = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        letter = letter << 6 | (byte & 0x3F);
    }
    // Refuses a letter spelled with more bytes than it needs, such as 0xC0 0x80 for 0.
    if (letter < FIRST_WITH_TAIL[tail - 1] || !IsLetter(letter)) return REPLACEMENT;
    text.remove_prefix(tail);
    return letter;
}

std::string Utf8::Encode(char32_t letter) {
    int tail = 0;
    for (const char32_t first : FIRST_WITH_TAIL) tail += letter >= first;
    if (tail == 0) return {static_cast<char>(letter)};

    // The shift leaves the lead marker in the low byte: with a tail of 2, 0xFF80 becomes 0x3FE0,
    // and the cast keeps 0xE0.
    std::string bytes{static_cast<char>(0xFF80 >> tail | letter >> 6 * tail)};
    while (tail-- > 0) bytes += static_cast<char>(0x80 | (letter >> 6 * tail & 0x3F));
    return bytes;
}
