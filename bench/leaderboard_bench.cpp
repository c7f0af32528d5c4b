#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/random.h"
#include "engine/platform/crypto.h"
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

// One for each number of players, made when first asked for and kept to the end of the run.
int CrowdedServerPort(int players) {
    struct Server {
        explicit Server(int players)
            : service(Populate(folder.Path() / "board.db", players)),
              // One address stands for many phones here, so it has no limits of its own.
              front(service, "127.0.0.1", 0, {.connectionsPerAddress = 0, .loginsPerMinute = 0, .writesPerMinute = 0}) {
        }

        TempFolder folder;
        LeaderboardService service;
        HttpFront front;
    };
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<Server>> servers;
    const std::scoped_lock lock(mutex);
    std::unique_ptr<Server>& server = servers[players];
    if (!server) server = std::make_unique<Server>(players);
    return server->front.Port();
}

// Each request is a random player's and has a connection of its own, as the game's have.
template <class Request>
void Measure(benchmark::State& state, Request send) {
    const auto players = static_cast<int>(state.range(0));
    httplib::Client client("127.0.0.1", CrowdedServerPort(players));
    client.set_tcp_nodelay(true);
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

// A million players take about a minute to make, once for the whole run.
void AloneAndInCompany(benchmark::internal::Benchmark* run) {
    run->ArgName("players")->Arg(100'000)->Arg(1'000'000);
    run->Threads(1)->Threads(4)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LeaderboardTop3)->Apply(AloneAndInCompany);
BENCHMARK(LeaderboardAroundMe)->Apply(AloneAndInCompany);
BENCHMARK(LeaderboardAroundTheLastOfTheLongestTie)->Apply(AloneAndInCompany);
BENCHMARK(LeaderboardNewScore)->Apply(AloneAndInCompany);

}  // namespace
