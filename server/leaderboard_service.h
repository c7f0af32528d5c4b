#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/api_message.h"

class LeaderboardStore;

// The whole backend. The HTTP front and the game's embedded use both go through Handle.
class LeaderboardService {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4096;

    // Creates the file when it is missing; throws when it cannot be used.
    explicit LeaderboardService(const std::string& databaseFile);
    ~LeaderboardService();

    // Any thread. A write is on the disk before it is answered with 200, and any other answer has changed nothing.
    ApiAnswer Handle(const ApiRequest& request);

    static ApiAnswer ErrorAnswer(int status, std::string_view reason);

private:
    std::mutex mutex;
    std::unique_ptr<LeaderboardStore> store;
};
