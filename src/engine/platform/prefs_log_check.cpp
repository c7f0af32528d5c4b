#include "engine/platform/prefs_log_check.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <optional>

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

WriteAheadLog::WriteAheadLog(std::string log) : bytes(std::move(log)) {
    if (bytes.size() <= LOG_HEADER) return;
    const std::string_view all(bytes);
    const std::uint32_t magic = BigEndian(all, 0);
    const bool bigEndian = magic == 0x377f0683;
    pageSize = BigEndian(all, 8);
    headerIsSound = (magic == 0x377f0682 || bigEndian) && BigEndian(all, 4) == 3007000 && pageSize >= 512 &&
                    pageSize <= 65536 && std::has_single_bit(pageSize) &&
                    AddToSum({}, all.substr(0, 24), bigEndian) == StoredSum(all, 24);
    if (!headerIsSound) return;
    // Each frame is checked against the sum stored in the frame before it, so that a sound one counts also behind a
    // damaged one.
    LogSum before = StoredSum(all, 24);
    for (std::size_t at = LOG_HEADER; at + FRAME_HEADER + pageSize <= all.size(); at += FRAME_HEADER + pageSize) {
        Frame frame{.page = BigEndian(all, at),
                    .commitSize = BigEndian(all, at + 4),
                    .thisRound = all.substr(at + 8, 8) == all.substr(16, 8),
                    .pageData = all.substr(at + FRAME_HEADER, pageSize)};
        LogSum sum = AddToSum(before, all.substr(at, 8), bigEndian);
        sum = AddToSum(sum, frame.pageData, bigEndian);
        frame.sound = frame.page != 0 && frame.thisRound && sum == StoredSum(all, at + 16);
        frames.push_back(frame);
        before = StoredSum(all, at + 16);
    }
}

std::size_t WriteAheadLog::FramesRead() const {
    std::size_t read = 0;
    for (std::size_t frame = 0; frame < frames.size() && frames[frame].sound; ++frame) {
        if (frames[frame].commitSize != 0) read = frame + 1;
    }
    return read;
}

std::string WriteAheadLog::LostCommits() const {
    if (bytes.size() <= LOG_HEADER) return {};
    if (!headerIsSound) return "its write-ahead log has a damaged header";
    std::optional<std::size_t> firstDamaged, lastCommit;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        if (!frames[frame].sound && !firstDamaged) firstDamaged = frame;
        if (frames[frame].sound && frames[frame].commitSize != 0) lastCommit = frame;
    }
    if (!firstDamaged || !lastCommit || *lastCommit < *firstDamaged) return {};
    // Every commit was on the disk whole before the next one began. So the damage lies in the last commit, which a
    // power cut may leave half written, unless a commit ended between it and the last one: a frame of this round that
    // says so, whether sound or not.
    for (std::size_t frame = *firstDamaged; frame < *lastCommit; ++frame) {
        if (frames[frame].thisRound && frames[frame].commitSize != 0) {
            return fmt::format("its write-ahead log is damaged at frame {}", *firstDamaged + 1);
        }
    }
    return {};
}

std::string FindLostCommits(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return WriteAheadLog(std::string{std::istreambuf_iterator<char>(file), {}}).LostCommits();
}
