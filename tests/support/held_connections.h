#pragma once

#include <atomic>
#include <chrono>
#include <thread>

// A crowd of keep-alive connections from many loopback addresses, each asking for a little every so often and opened
// again as soon as the server closes it: it holds as many of the server's connections as it can get. A trickling crowd
// holds them with requests under way instead: each member begins one and sends a byte of a header every interval,
// never ending it.
class HeldConnections {
public:
    struct Crowd {
        int addresses = 1;
        int perAddress = 1;
        std::chrono::milliseconds interval{1500};
        bool trickles = false;
        // Its addresses are counted from this one, so that two crowds need not share any.
        int firstAddress = 0;
    };

    // Starts at once, from 127.1.0.1 on, and ends when this does.
    HeldConnections(int port, Crowd crowd);
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;
    ~HeldConnections() = default;

    // Requests that the server has answered.
    int Answered() const { return answered; }
    // Members whose connection is open, whether the server has taken it from its queue yet or not.
    int Held() const { return held; }

private:
    void Run(const std::stop_token& stop, int port, Crowd crowd);

    std::atomic<int> answered = 0;
    std::atomic<int> held = 0;
    std::jthread thread;
};
