#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/random.h"
#include "engine/platform/crypto.h"
#include "engine/platform/database.h"
#include "engine/platform/temp_folder.h"
#include "server/http_front.h"
#include "server/leaderboard_service.h"
#include "server/leaderboard_store.h"

namespace {

constexpr int SCORES = 300;

std::string TokenOf(int player) { return fmt::format("token {}", player); }

// Most players are near the start of the campaign: about one in seven shares the lowest score, and the last player
// to arrive is the last of those.
std::string Populate(const std::string& file, int players) {
    LeaderboardStore store(file);
    RandomGenerator random;
    store.Batch([&] {
        for (int i = 0; i < players; ++i) {
            const PlayerId player =
                store.Login({std::to_string(i), "phone", "Linux", "VN"}, Crypto::Sha256Hex(TokenOf(i)));
            store.SetName(player, fmt::format("Player{}_{}", i, i % 9));
            const int progress = i == players - 1 ? 0 : static_cast<int>(std::pow(random.Value(), 3) * SCORES);
            store.Submit(player, {{"campaign_board", (progress / 20 + 1) * 1000 + progress % 20 + 1}});
        }
    });
    return file;
}

// One for each number of players, made when first asked for and kept to the end of the run. It listens twice: as it
// would for one address that stands for many phones, with no limits, and as it would for phones, with the usual ones.
struct CrowdedServer {
    explicit CrowdedServer(int players)
        : service(Populate(folder.Path() / "board.db", players)),
          unlimited(service, "127.0.0.1", 0,
                    {.connectionsPerAddress = 0, .loginsPerMinute = 0, .writesPerMinute = 0, .readsPerMinute = 0}),
          limited(service, "127.0.0.1", 0) {}

    static CrowdedServer& Of(int players) {
        static std::mutex mutex;
        static std::map<int, std::unique_ptr<CrowdedServer>> servers;
        const std::scoped_lock lock(mutex);
        std::unique_ptr<CrowdedServer>& server = servers[players];
        if (!server) server = std::make_unique<CrowdedServer>(players);
        return *server;
    }

    TempFolder folder;
    LeaderboardService service;
    HttpFront unlimited;
    HttpFront limited;
};

// Each connection that the client makes after this comes from the loopback address that `address` gives it.
void ConnectFrom(httplib::Client& client, std::function<in_addr_t()> address) {
    client.set_socket_options([address = std::move(address)](int socket) {
        const sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(address())}};
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    });
}

// Each request is a random player's and has a connection of its own, as the game's have. Without a port they go to
// the unlimited one, from 127.0.0.1.
template <class Request>
void Measure(benchmark::State& state, Request send, int port = 0, std::function<in_addr_t()> from = {}) {
    const auto players = static_cast<int>(state.range(0));
    httplib::Client client("127.0.0.1", port ? port : CrowdedServer::Of(players).unlimited.Port());
    client.set_tcp_nodelay(true);
    if (from) ConnectFrom(client, std::move(from));
    RandomGenerator random(state.thread_index() + state.max_iterations);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        client.set_bearer_token_auth(TokenOf(random.Range(0, players)));
        const auto start = std::chrono::steady_clock::now();
        const httplib::Result answer = send(client, players);
        if (!answer || answer->status != 200) return state.SkipWithError("a request failed");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = {milliseconds[milliseconds.size() * 99 / 100], benchmark::Counter::kAvgThreads};
    state.SetItemsProcessed(state.iterations());
}

void LeaderboardTop3(benchmark::State& state) {
    Measure(state, [](httplib::Client& client, int /*players*/) {
        return client.Get("/v1/boards/campaign_board?start=0&count=3");
    });
}

void LeaderboardAroundMe(benchmark::State& state) {
    Measure(state, [](httplib::Client& client, int /*players*/) {
        return client.Get("/v1/boards/campaign_board/around-me?count=30");
    });
}

// The player who got to the lowest score last: the whole of the longest tie is ahead of them.
void LeaderboardAroundTheLastOfTheLongestTie(benchmark::State& state) {
    Measure(state, [](httplib::Client& client, int players) {
        client.set_bearer_token_auth(TokenOf(players - 1));
        return client.Get("/v1/boards/campaign_board/around-me?count=30");
    });
}

// One address asks for the hundred rows around that last player on every connection it may have, as fast as the
// server answers, while each top three is read from an address of its own. Stops with the benchmark, or after a minute.
void LeaderboardTop3WhileOneAddressFloods(benchmark::State& state) {
    constexpr int CONNECTIONS = 32;
    const auto players = static_cast<int>(state.range(0));
    const int port = CrowdedServer::Of(players).limited.Port();
    std::atomic<bool> stop = false;
    std::atomic<int> flooded = 0, refused = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < CONNECTIONS; ++i) {
        flood.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            ConnectFrom(client, [] { return INADDR_LOOPBACK + 1; });
            client.set_keep_alive(true);
            client.set_bearer_token_auth(TokenOf(players - 1));
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
                 !stop && std::chrono::steady_clock::now() < end;) {
                const httplib::Result answer = client.Get("/v1/boards/campaign_board/around-me?count=100");
                ++flooded;
                refused += answer && answer->status == 429;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    static std::atomic<in_addr_t> next = 0;
    Measure(
        state,
        [](httplib::Client& client, int /*players*/) {
            return client.Get("/v1/boards/campaign_board?start=0&count=3");
        },
        port, [] { return (127u << 24) + (1u << 16) + next++ % 60'000; });
    stop = true;
    flood.clear();
    state.counters["flood_per_s"] = benchmark::Counter(flooded, benchmark::Counter::kIsRate);
    state.counters["flood_refused"] = benchmark::Counter(flooded ? double(refused) / flooded : 0);
}

// Every score is a new best, so every request waits for the disk. It goes to a board that the queries do not read.
// Players take turns, each climbing the fifteen waves of the dungeons, since a score may only rise.
void LeaderboardNewScore(benchmark::State& state) {
    static std::atomic<int> sent = 0;
    Measure(state, [](httplib::Client& client, int players) {
        constexpr int WAVES = 5;
        constexpr int STEPS = 3 * WAVES;
        const int turn = sent++;
        const int step = turn % STEPS;
        client.set_bearer_token_auth(TokenOf(turn / STEPS % players));
        const int value = (step / WAVES + 1) * 1000 + step % WAVES + 1;
        const auto body = fmt::format(R"({{"statistics":[{{"name":"dungeon_board","value":{}}}]}})", value);
        return client.Put("/v1/statistics", body, "application/json");
    });
}

// A million players who all left 40 days ago, so that each of their tokens has ended. New players log in, one after
// another, while another reads the top three without pause and the tokens are swept as the server sweeps them.
void LeaderboardLoginWhileAMillionTokensEnd(benchmark::State& state) {
    constexpr int PLAYERS = 1'000'000;
    const TempFolder folder;
    const std::string file = Populate(folder.Path() / "board.db", PLAYERS);
    Database tokens(file, "UPDATE tokens SET last_used = last_used - 40 * 86400");
    // But for the one who reads the board.
    tokens.Run("INSERT INTO tokens(hash, player, last_used) VALUES(?, 1, unixepoch())", Crypto::Sha256Hex("reader"));
    const auto countTokens = [&] {
        QueryRows count = tokens.Query("SELECT count(*) FROM tokens");
        return count.Next() ? count.Number(0) : 0;
    };
    LeaderboardService service(file);
    const HttpFront front(
        service, "127.0.0.1", 0,
        {.connectionsPerAddress = 0, .loginsPerMinute = 0, .writesPerMinute = 0, .readsPerMinute = 0});
    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::atomic<bool> stop = false;
    const auto start = std::chrono::steady_clock::now();
    std::jthread sweep([&] {
        while (!stop && service.SweepEndedTokens()) std::this_thread::sleep_for(LeaderboardService::SWEEP_PAUSE);
    });
    std::vector<double> tops;
    std::jthread reader([&] {
        httplib::Client client("127.0.0.1", front.Port());
        client.set_keep_alive(true);
        client.set_read_timeout(std::chrono::minutes(5));
        client.set_bearer_token_auth("reader");
        while (!stop) {
            const auto sent = std::chrono::steady_clock::now();
            const httplib::Result answer = client.Get("/v1/boards/campaign_board?start=0&count=3");
            if (answer && answer->status == 200) tops.push_back(since(sent));
        }
    });
    httplib::Client client("127.0.0.1", front.Port());
    // The version before took seconds over a login.
    client.set_read_timeout(std::chrono::minutes(5));
    std::vector<double> logins;
    int device = 0;
    for (auto _ : state) {
        const auto sent = std::chrono::steady_clock::now();
        const httplib::Result answer =
            client.Post("/v1/login", fmt::format(R"({{"deviceId":"newcomer {}"}})", ++device), "application/json");
        if (!answer || answer->status != 200) {
            stop = true;
            return state.SkipWithError("a login failed");
        }
        logins.push_back(since(sent));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop = true;
    sweep.join();
    reader.join();
    if (tops.empty()) return state.SkipWithError("no top three was read");
    const double seconds = since(start) / 1000;
    state.counters["swept_per_s"] = static_cast<double>(PLAYERS + device - countTokens()) / seconds;
    state.counters["login_first_ms"] = logins.front();
    std::ranges::sort(logins);
    std::ranges::sort(tops);
    state.counters["login_p50_ms"] = logins[logins.size() / 2];
    state.counters["login_max_ms"] = logins.back();
    state.counters["top3_p99_ms"] = tops[tops.size() * 99 / 100];
    state.counters["top3_max_ms"] = tops.back();
}

// A million players take about a minute to make, once for the whole run.
void AloneAndInCompany(benchmark::internal::Benchmark* run) {
    run->ArgName("players")->Arg(100'000)->Arg(1'000'000);
    run->Threads(1)->Threads(4)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LeaderboardTop3)->Apply(AloneAndInCompany);
BENCHMARK(LeaderboardAroundMe)->Apply(AloneAndInCompany);
BENCHMARK(LeaderboardAroundTheLastOfTheLongestTie)->Apply(AloneAndInCompany);
BENCHMARK(LeaderboardTop3WhileOneAddressFloods)
    ->ArgName("players")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseRealTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LeaderboardNewScore)->Apply(AloneAndInCompany);
BENCHMARK(LeaderboardLoginWhileAMillionTokensEnd)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
