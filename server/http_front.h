#pragma once

#include <memory>
#include <string>

class LeaderboardService;

// Serves the leaderboard over HTTP, on threads of its own, for as long as it lives.
class HttpFront {
public:
    // Port 0 picks a free one. Throws when the address cannot be had.
    HttpFront(LeaderboardService& service, const std::string& host, int port);
    // Answers the requests under way first.
    ~HttpFront();

    int Port() const { return port; }

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    int port;
};
