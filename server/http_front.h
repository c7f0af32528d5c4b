#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class LeaderboardService;

struct FrontSettings {
    // From the first byte of a request to the last of its body.
    std::chrono::milliseconds requestDeadline{5000};
    // Before a connection with no request under way is closed; less when connections run short.
    std::chrono::seconds idleTime{2};
    // Per address, where an IPv6 address counts as its /64 network. 0 means no limit.
    int connectionsPerAddress = 32;
    int loginsPerMinute = 30;
    // Names and scores.
    int writesPerMinute = 120;
    // Boards, and any other request.
    int readsPerMinute = 240;
    // Proxies in front, whose X-Forwarded-For is believed: its last address that is none of theirs is the client's.
    std::vector<std::string> trustedProxies;
};

// Serves the leaderboard over HTTP, on one thread of its own, for as long as it lives. A peer that waits or trickles
// holds no thread, only its connection until the deadline.
class HttpFront {
public:
    // Port 0 picks a free one. Throws when the address cannot be had, or a proxy's is no address.
    HttpFront(LeaderboardService& service, const std::string& host, int port, FrontSettings settings = {});
    // Answers the requests under way first.
    ~HttpFront();

    int Port() const { return port; }

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    int port;
};
