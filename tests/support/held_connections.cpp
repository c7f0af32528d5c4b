#include "support/held_connections.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <functional>
#include <queue>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view REQUEST = "GET /v1/boards/campaign_board?count=3 HTTP/1.1\r\nHost: leaderboard\r\n\r\n";
// A trickling member's request, which a byte at a time lengthens for ever.
constexpr std::string_view BEGUN = "GET /v1/boards/campaign_board?count=3 HTTP/1.1\r\nHost: leaderboard\r\nX-Slow: ";

struct Member {
    int socket = -1;
    in_addr from{};
    bool connected = false;
    // Its request is sent, and the answer has not come.
    bool waiting = false;
    // It is to ask as soon as it is connected.
    bool asking = false;
    // Its request has begun, for a member that trickles.
    bool begun = false;
};

struct Planned {
    Clock::time_point when;
    int member;

    bool operator>(const Planned& other) const { return when > other.when; }
};

}  // namespace

HeldConnections::HeldConnections(int port, Crowd crowd)
    : thread([this, port, crowd](const std::stop_token& stop) { Run(stop, port, crowd); }) {}

// Each member asks every interval, on its connection while it has one and on a new one when the server has closed it,
// as a client that keeps its connection does.
void HeldConnections::Run(const std::stop_token& stop, int port, Crowd crowd) {
    const int watch = epoll_create1(EPOLL_CLOEXEC);
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::vector<Member> members(crowd.addresses * crowd.perAddress);
    std::priority_queue<Planned, std::vector<Planned>, std::greater<>> plan;
    const auto start = Clock::now();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int address = crowd.firstAddress + static_cast<int>(i) / crowd.perAddress;
        members[i].from.s_addr = htonl((127U << 24) | (1U << 16) | (address / 250 << 8) | (1 + address % 250));
        // Spread over the interval, so that the crowd asks at an even rate.
        plan.push(
            {start + crowd.interval * static_cast<int>(i) / static_cast<int>(members.size()), static_cast<int>(i)});
    }

    const auto hangUp = [&](Member& member) {
        close(member.socket);
        if (member.connected) --held;
        member = Member{.from = member.from};
    };
    const auto ask = [&](Member& member) {
        member.asking = false;
        if (crowd.trickles) {
            const std::string_view bytes = member.begun ? "a" : BEGUN;
            member.begun = true;
            send(member.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            return;
        }
        member.waiting = send(member.socket, REQUEST.data(), REQUEST.size(), MSG_NOSIGNAL) > 0;
    };
    const auto open = [&](Member& member, int index) {
        member.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = member.from};
        epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP,
                          .data = {.u64 = static_cast<std::uint64_t>(index)}};
        if (member.socket < 0 || bind(member.socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            (connect(member.socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
             errno != EINPROGRESS) ||
            epoll_ctl(watch, EPOLL_CTL_ADD, member.socket, &event) != 0) {
            if (member.socket >= 0) close(member.socket);
            member.socket = -1;
        }
    };

    std::array<epoll_event, 256> events{};
    std::array<char, 4096> buffer{};
    while (!stop.stop_requested()) {
        const int ready = epoll_wait(watch, events.data(), events.size(), 5);
        for (int i = 0; i < ready; ++i) {
            Member& member = members[events[i].data.u64];
            if (member.socket < 0) continue;
            if (events[i].events & EPOLLOUT && !member.connected) {
                int error = 0;
                socklen_t size = sizeof error;
                getsockopt(member.socket, SOL_SOCKET, SO_ERROR, &error, &size);
                if (error != 0) {
                    hangUp(member);
                    continue;
                }
                member.connected = true;
                ++held;
                epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = events[i].data};
                epoll_ctl(watch, EPOLL_CTL_MOD, member.socket, &event);
                if (member.asking) ask(member);
            }
            if (events[i].events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
                const ssize_t size = recv(member.socket, buffer.data(), buffer.size(), 0);
                if (size <= 0) {
                    hangUp(member);
                    continue;
                }
                // The answers are small enough to come in one piece.
                ++answered;
                member.waiting = false;
            }
        }
        for (const auto now = Clock::now(); !plan.empty() && plan.top().when <= now;) {
            const Planned planned = plan.top();
            plan.pop();
            plan.push({planned.when + crowd.interval, planned.member});
            Member& member = members[planned.member];
            if (member.socket < 0) open(member, planned.member);
            if (member.socket < 0 || member.waiting) continue;
            if (member.connected) {
                ask(member);
            } else {
                member.asking = true;
            }
        }
    }
    for (const Member& member : members) {
        if (member.socket >= 0) close(member.socket);
    }
    close(watch);
}
