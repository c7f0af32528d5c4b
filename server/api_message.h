#pragma once

#include <map>
#include <string>

// The leaderboard's requests and answers, whether or not a network lies between the two ends.

inline constexpr int MAX_DISPLAY_NAME_CHARACTERS = 40;
// A board's value is chapter × CHAPTER_WEIGHT + level, both counted from 1.
inline constexpr int CHAPTER_WEIGHT = 1000;

struct ApiRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string body;
};

struct ApiAnswer {
    // An HTTP status, or 0 when no answer came; the body then says why.
    int status = 0;
    std::string body;
    // When above 0, the seconds that the client should wait before it asks again.
    int retryAfterSeconds = 0;
};
