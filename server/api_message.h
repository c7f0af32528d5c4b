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
    // The seconds that the server's Retry-After asks for; 0 when it names none.
    int retryAfterSeconds = 0;
};
