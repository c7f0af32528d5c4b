#include "engine/platform/prefs_log_check.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

// The log's format: a header of 32 bytes, then frames of a 24-byte header and a page. Numbers are big-endian.
constexpr std::size_t LOG_HEADER = 32, FRAME_HEADER = 24;

std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian) {
    std::uint32_t number = 0;
    for (std::size_t place = 0; place < 4; ++place) {
        number = number << 8 | static_cast<std::uint8_t>(bytes[at + (bigEndian ? place : 3 - place)]);
    }
    return number;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) { return Word(bytes, at, true); }

// SQLite's running sum over 32-bit words, read in the order that the log's first number names.
using LogSum = std::array<std::uint32_t, 2>;
LogSum AddToSum(LogSum sum, std::string_view bytes, bool bigEndian) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum[0] += Word(bytes, at, bigEndian) + sum[1];
        sum[1] += Word(bytes, at + 4, bigEndian) + sum[0];
    }
    return sum;
}

LogSum StoredSum(std::string_view bytes, std::size_t at) { return {BigEndian(bytes, at), BigEndian(bytes, at + 4)}; }

}  // namespace

// A frame of the log's own that is sound is checked against the sum in the frame before it, so that it counts also
// behind a damaged one.
std::string FindLostCommits(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(file), {}};
    if (log.size() <= LOG_HEADER) return {};
    const std::string_view bytes(log);
    const std::uint32_t magic = BigEndian(bytes, 0), pageSize = BigEndian(bytes, 8);
    const bool bigEndian = magic == 0x377f0683;
    if ((magic != 0x377f0682 && !bigEndian) || BigEndian(bytes, 4) != 3007000 || pageSize < 512 || pageSize > 65536 ||
        !std::has_single_bit(pageSize) || AddToSum({}, bytes.substr(0, 24), bigEndian) != StoredSum(bytes, 24)) {
        return "its write-ahead log has a damaged header";
    }
    LogSum before = StoredSum(bytes, 24);
    std::optional<std::size_t> firstDamaged;
    for (std::size_t frame = 0, at = LOG_HEADER; at + FRAME_HEADER + pageSize <= bytes.size();
         ++frame, at += FRAME_HEADER + pageSize) {
        LogSum sum = AddToSum(before, bytes.substr(at, 8), bigEndian);
        sum = AddToSum(sum, bytes.substr(at + FRAME_HEADER, pageSize), bigEndian);
        // Frames of an earlier round through the log have other salts.
        const bool sound = BigEndian(bytes, at) != 0 && bytes.substr(at + 8, 8) == bytes.substr(16, 8) &&
                           sum == StoredSum(bytes, at + 16);
        const bool isCommit = BigEndian(bytes, at + 4) != 0;
        if (!sound && !firstDamaged) firstDamaged = frame;
        if (sound && isCommit && firstDamaged) {
            return fmt::format("its write-ahead log is damaged at frame {}", *firstDamaged + 1);
        }
        before = StoredSum(bytes, at + 16);
    }
    return {};
}
