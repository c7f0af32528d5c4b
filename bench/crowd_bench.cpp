// A crowd against the real server process, of keep-alive connections or of requests that trickle in and never end, and
// new players logging in meanwhile.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/temp_folder.h"
#include "support/held_connections.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int PER_ADDRESS = 32;
// A login that takes longer is counted as failed.
constexpr auto GIVE_UP = 5s;

// The processor time that a process has had, user and system.
std::chrono::duration<double> ProcessorTime(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    // The name in brackets may hold spaces; the times are the 14th and 15th fields, after it.
    std::getline(stat, field, ')');
    long long user = 0, system = 0;
    for (int i = 3; i <= 13; ++i) stat >> field;
    stat >> user >> system;
    return std::chrono::duration<double>(static_cast<double>(user + system) / sysconf(_SC_CLK_TCK));
}

// How many files a process has open.
int OpenFiles(pid_t process) {
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", process));
    return static_cast<int>(std::distance(begin(files), end(files)));
}

// A crowd that may be larger than this process can hold open: the addresses past `addressesHere` are a child's.
class SplitCrowd {
public:
    SplitCrowd(int port, HeldConnections::Crowd crowd, int addressesHere) {
        HeldConnections::Crowd there = crowd;
        there.addresses = crowd.addresses - addressesHere;
        there.firstAddress = addressesHere;
        crowd.addresses = std::min(crowd.addresses, addressesHere);
        // Before this process has a thread of its own that the child could not have.
        if (there.addresses > 0 && (child = fork()) == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const HeldConnections held(port, there);
            pause();
            _exit(0);
        }
        here.emplace(port, crowd);
    }
    SplitCrowd(const SplitCrowd&) = delete;
    SplitCrowd& operator=(const SplitCrowd&) = delete;
    ~SplitCrowd() {
        if (child <= 0) return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    // Of the members in this process.
    int Answered() const { return here->Answered(); }

private:
    pid_t child = 0;
    std::optional<HeldConnections> here;
};

// The status of a login on a connection of its own from `from`, or 0 when none came within GIVE_UP.
int Login(int port, const std::string& from, int device) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const std::string body = fmt::format(R"({{"deviceId":"new player {}"}})", device);
    const std::string request =
        fmt::format("POST /v1/login HTTP/1.1\r\nHost: leaderboard\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                    body.size(), body);
    std::string received;
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[1024];
        for (const auto until = Clock::now() + GIVE_UP; Clock::now() < until;) {
            pollfd readable{.fd = socket, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (poll(&readable, 1, static_cast<int>(std::max(left.count(), 0L))) <= 0) break;
            const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
            if (size <= 0) break;
            received.append(buffer, size);
        }
    }
    close(socket);
    return received.starts_with("HTTP/1.1 ") ? std::stoi(received.substr(9, 3)) : 0;
}

// Each iteration is a login from an address of its own, while the crowd asks for a little on each of its connections
// every 1.5 s, inside the idle time, or trickles a byte of a request's header on each every 0.5 s. Reports how long
// the logins took, how many failed, the server's share of a processor in that time, and how many files it had open
// after each login.
// The server has `descriptors` files, or as many as this process has when 0.
void LeaderboardLoginInACrowd(benchmark::State& state) {
    const auto descriptors = static_cast<int>(state.range(0));
    const auto addresses = static_cast<int>(state.range(1));
    const bool trickles = state.range(2) != 0;
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    own.rlim_cur = own.rlim_max;
    setrlimit(RLIMIT_NOFILE, &own);
    // Room for the logins and the benchmark's own files.
    const int addressesHere = static_cast<int>((own.rlim_cur - 256) / PER_ADDRESS);

    const TempFolder folder;
    const ServerProcess server(folder.Path() / "board.db", {}, descriptors);
    const HeldConnections::Crowd members{
        .addresses = addresses, .perAddress = PER_ADDRESS, .interval = trickles ? 500ms : 1500ms, .trickles = trickles};
    const SplitCrowd crowd(server.Port(), members, addressesHere);
    // Every connection of the crowd has asked at least once, or begun its request.
    std::this_thread::sleep_for(3s);

    std::vector<double> milliseconds;
    int failed = 0;
    std::vector<int> files;
    const auto start = Clock::now();
    const auto processorAtStart = ProcessorTime(server.Pid());
    const int answeredAtStart = crowd.Answered();
    for (auto _ : state) {
        const auto index = static_cast<int>(milliseconds.size());
        const auto sent = Clock::now();
        if (Login(server.Port(), fmt::format("127.2.{}.{}", index / 250, 1 + index % 250), index) != 200) ++failed;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        files.push_back(OpenFiles(server.Pid()));
        std::this_thread::sleep_for(50ms);
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    std::ranges::sort(milliseconds);
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["failed"] = failed;
    state.counters["server_cpu"] = (ProcessorTime(server.Pid()) - processorAtStart) / elapsed;
    std::ranges::sort(files);
    state.counters["server_files_p50"] = files[files.size() / 2];
    state.counters["server_files_min"] = files.front();
    if (!trickles) state.counters["crowd_answers_s"] = (crowd.Answered() - answeredAtStart) / elapsed.count();
}

// A server of 16,384 descriptors: a keep-alive crowd in half of its slots, and one of more connections than it has.
// Then a server with this machine's own limit, against 24,000 trickled requests from 750 addresses.
BENCHMARK(LeaderboardLoginInACrowd)
    ->ArgNames({"descriptors", "addresses", "trickles"})
    ->Args({16'384, 240, 0})
    ->Args({16'384, 600, 0})
    ->Args({0, 750, 1})
    ->Iterations(40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
