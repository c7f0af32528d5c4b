#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A write-ahead log of SQLite, checked frame by frame as SQLite checks it when it reads the log.
class WriteAheadLog {
public:
    struct Frame {
        std::uint32_t page = 0;
        // On the last frame of a commit, the size of the database in pages after it; else 0.
        std::uint32_t commitSize = 0;
        // Its sum follows from the one stored in the frame before it, and it has the salts of the log's header.
        bool sound = false;
        // It has the salts of the log's header, so that it was written since the log last began anew.
        bool thisRound = false;
        std::string_view pageData;
    };

    explicit WriteAheadLog(std::string bytes);
    WriteAheadLog(const WriteAheadLog&) = delete;
    WriteAheadLog& operator=(const WriteAheadLog&) = delete;

    // False when SQLite reads nothing of it: it is too short, or its header is damaged.
    bool IsRead() const { return headerIsSound; }
    std::uint32_t PageSize() const { return pageSize; }
    const std::vector<Frame>& Frames() const { return frames; }
    // How many of the frames SQLite takes: those up to the last commit before the first frame that is not sound.
    std::size_t FramesRead() const;
    // Why SQLite would lose commits of the log that were on the disk whole, and its next commit go over them; empty
    // when it would lose none. A power cut leaves only the last commit half written, and that is not damage.
    std::string LostCommits() const;

private:
    std::string bytes;
    bool headerIsSound = false;
    std::uint32_t pageSize = 0;
    std::vector<Frame> frames;
};

// The reason WriteAheadLog::LostCommits gives for the log at `path`; empty also when there is none.
std::string FindLostCommits(const std::string& path);
