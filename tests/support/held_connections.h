#pragma once

#include <atomic>
#include <chrono>
#include <thread>

// A crowd of keep-alive connections from many loopback addresses, each asking for a little every so often and opened
// again as soon as the server closes it: it holds as many of the server's connections as it can get.
class HeldConnections {
public:
    struct Crowd {
        int addresses = 1;
        int perAddress = 1;
        std::chrono::milliseconds interval{1500};
    };

    // Starts at once, from 127.1.0.1 on, and ends when this does.
    HeldConnections(int port, Crowd crowd);
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;
    ~HeldConnections() = default;

    // Requests that the server has answered.
    int Answered() const { return answered; }

private:
    void Run(const std::stop_token& stop, int port, Crowd crowd);

    std::atomic<int> answered = 0;
    std::jthread thread;
};
