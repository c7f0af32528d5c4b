// A client that means harm, against the real server on loopback. Each case says what must hold.
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>
#include <thread>

#include "engine/platform/database.h"
#include "engine/platform/temp_folder.h"
#include "support/held_connections.h"
#include "support/server_process.h"
#include "support/text.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

// A connection from one of the loopback addresses, so that each test can be many peers.
class Peer {
public:
    Peer(const std::string& from, int port) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // One that fails shows as a request without an answer.
        if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            close(std::exchange(socket, -1));
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { close(socket); }

    // False once the server has hung up.
    bool Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    // What came before the server hung up, or before `until`.
    std::string ReadToEnd(Clock::time_point until) const {
        std::string received;
        char buffer[4096];
        while (Wait(until)) {
            const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
            if (size <= 0) break;
            received.append(buffer, size);
        }
        return received;
    }

    // Whether the server hung up before `until`; whatever it said first is passed over.
    bool IsCut(Clock::time_point until) const {
        char buffer[4096];
        while (Wait(until)) {
            if (recv(socket, buffer, sizeof buffer, 0) <= 0) return true;
        }
        return socket < 0;
    }

private:
    bool Wait(Clock::time_point until) const {
        if (socket < 0) return false;
        pollfd readable{.fd = socket, .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        return poll(&readable, 1, static_cast<int>(std::max(left.count(), 0L))) > 0;
    }

    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

struct Answer {
    int status = 0;
    std::string headers;
    json body;
};

Answer Read(const std::string& raw) {
    Answer answer;
    const std::size_t end = raw.find("\r\n\r\n");
    if (!raw.starts_with("HTTP/1.1 ") || end == std::string::npos) return answer;
    answer.status = std::stoi(raw.substr(9, 3));
    answer.headers = raw.substr(0, end);
    answer.body = json::parse(raw.substr(end + 4), nullptr, false);
    return answer;
}

// One request on a connection of its own.
Answer Call(int port, const std::string& from, std::string_view head, std::string_view body = {}) {
    const Peer peer(from, port);
    peer.Send(fmt::format("{} HTTP/1.1\r\nHost: leaderboard\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", head,
                          body.size(), body));
    return Read(peer.ReadToEnd(Clock::now() + 5s));
}

// The game's requests, from one address.
class Player {
public:
    Player(int port, std::string from = "127.0.0.1") : port(port), from(std::move(from)) {}

    Answer Login(const std::string& device) {
        Answer answer = Send("POST /v1/login", json{{"deviceId", device}}.dump());
        if (answer.status == 200) {
            token = answer.body.at("token").get<std::string>();
            id = answer.body.at("playerId").get<std::string>();
        }
        return answer;
    }
    Answer Name(const std::string& name) { return Send("PUT /v1/name", json{{"displayName", name}}.dump()); }
    Answer Score(int value, const std::string& board = "campaign_board") {
        return Send("PUT /v1/statistics", json{{"statistics", {{{"name", board}, {"value", value}}}}}.dump());
    }
    Answer Board(const std::string& board = "campaign_board") { return Send("GET /v1/boards/" + board + "?count=100"); }
    // Of the board's rows, the one of `player`, as "name:value".
    std::string RowOf(const std::string& player, const std::string& board = "campaign_board") {
        for (const json& row : Board(board).body.value("entries", json::array())) {
            if (row.at("playerId") == player)
                return fmt::format("{}:{}", row.at("displayName").get<std::string>(), row.at("value").get<int>());
        }
        return "absent";
    }

    Answer Send(const std::string& head, std::string_view body = {}, const std::string& headers = {}) {
        const Peer peer(from, port);
        peer.Send(
            fmt::format("{} HTTP/1.1\r\nHost: leaderboard\r\nConnection: close\r\nAuthorization: Bearer {}\r\n"
                        "Content-Length: {}\r\n{}\r\n{}",
                        head, token, body.size(), headers, body));
        return Read(peer.ReadToEnd(Clock::now() + 5s));
    }

    std::string token;
    std::string id;

private:
    int port;
    std::string from;
};

// Ann, logged in, named and on the board.
Player Ann(int port, int score) {
    Player ann(port);
    EXPECT_EQ(ann.Login("ann").status, 200);
    EXPECT_EQ(ann.Name("Ann_1").status, 200);
    EXPECT_EQ(ann.Score(score).status, 200);
    return ann;
}

class HostileClient : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Hundreds of peers need as many descriptors.
        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }

    TempFolder folder;
    std::string database = folder.Path() / "board.db";
};

TEST_F(HostileClient, RubbishIsRefusedAndChangesNothing) {
    const ServerProcess server(database);
    Player ann = Ann(server.Port(), 2005);
    ASSERT_FALSE(HasFailure());

    const auto statistics = [](const std::string& items) { return R"({"statistics":[)" + items + "]}"; };
    std::string manyBoards;
    for (int i = 0; i < 120; ++i) manyBoards += fmt::format(R"({}{{"name":"board{}","value":-5}})", i ? "," : "", i);
    // A request line, a body, and the status that must come back.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"PUT /v1/statistics", statistics(R"({"name":"campaign_board","value":2147483647})"), 400},
        {"PUT /v1/statistics", statistics(R"({"name":"invented","value":-5})"), 400},
        {"PUT /v1/statistics", statistics(manyBoards), 400},
        {"PUT /v1/statistics", statistics(R"({"name":"campaign_board","value":2006},{"name":"x","value":1})"), 400},
        {"PUT /v1/statistics", "{", 400},
        {"PUT /v1/statistics", std::string(5000, ' '), 413},
        {"PUT /v1/statistics", Repeated("[", 2000) + Repeated("]", 2000), 400},
        {"PUT /v1/name", Repeated(R"({"a":)", 600) + "1" + Repeated("}", 600), 400},
        {"PUT /v1/name", R"({"displayName":"Eve"})" + std::string(5000, ' '), 413},
        {"GET /v1/boards/invented", "", 404},
        {"GET /v1/boards/%ZZ", "", 404},
        {"GET /v1/boards/campaign_board?count=100000000000000000000", "", 400},
        {"DELETE /v1/name", "", 405},
    };
    for (const auto& [head, body, status] : cases) {
        const Answer answer = ann.Send(head, body);
        EXPECT_EQ(answer.status, status) << head << ' ' << body.substr(0, 60);
        EXPECT_TRUE(answer.body.contains("error")) << head;
    }
    EXPECT_EQ(ann.Board().body.at("entries").size(), 1);
    EXPECT_EQ(ann.Board("invented").status, 404);

    // Neither the library's refusals nor a body that is far too long end the server.
    const std::string rawRequests[] = {"HELLO\r\n\r\n",
                                       "GET / HTTP/1.1\r\nHost: x\r\nX: " + std::string(20'000, 'a') + "\r\n\r\n",
                                       "PUT /v1/name HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\n"};
    for (const std::string& raw : rawRequests) {
        const Peer peer("127.0.0.1", server.Port());
        peer.Send(raw);
        const int status = Read(peer.ReadToEnd(Clock::now() + 5s)).status;
        EXPECT_TRUE(status == 0 || (status >= 400 && status < 500)) << status << ' ' << raw.substr(0, 20);
    }
    const Answer huge = ann.Send("PUT /v1/name", std::string(2 << 20, ' '));
    EXPECT_TRUE(huge.status == 0 || huge.status == 413) << huge.status;
    EXPECT_EQ(ann.RowOf(ann.id), "Ann_1:2005");
}

TEST_F(HostileClient, ASettingsFileGivesTheRangesAndTheLimits) {
    const std::string settings = folder.Path() / "server.ini";
    std::ofstream(settings) << "campaign-levels = [2, 1]\nlogins-per-minute = 1\n";
    const ServerProcess server(database, {"--settings", settings});
    Player ann(server.Port());
    ASSERT_EQ(ann.Login("ann").status, 200);
    EXPECT_EQ(ann.Score(2002).status, 200);
    EXPECT_EQ(ann.Score(2003).status, 400);
    EXPECT_EQ(ann.Score(3001).status, 400);
    EXPECT_EQ(ann.Login("ann").status, 429);
}

TEST_F(HostileClient, AScoreOnlyRises) {
    const ServerProcess server(database);
    Player ann(server.Port());
    ASSERT_EQ(ann.Login("ann").status, 200);
    for (const int value : {2005, 1030, 2004, 2005}) EXPECT_EQ(ann.Score(value).status, 200) << value;
    EXPECT_EQ(ann.RowOf(ann.id), ":2005");
}

TEST_F(HostileClient, NamesThatWouldNotShowAsTypedAreRefused) {
    const ServerProcess server(database);
    Player ann = Ann(server.Port(), 1001);
    ASSERT_FALSE(HasFailure());
    // JSON's escapes, and bytes that are no UTF-8.
    for (const std::string name :
         {R"(Ann\nLee_1)", R"(Ann\u0000_1)", R"(\u0007Ann_1)", R"(Ann\u202e1_nnA)", R"(Ann\u200b_1)", "Ann\xC3(_1"}) {
        const Answer answer = ann.Send("PUT /v1/name", R"({"displayName":")" + name + R"("})");
        EXPECT_EQ(answer.status, 400) << name;
        EXPECT_TRUE(answer.body.contains("error")) << name;
    }
    EXPECT_EQ(ann.RowOf(ann.id), "Ann_1:1001");
}

// Each is followed by a request that would rename Ann, which must not run: a proxy before the server could have read
// the first request's end elsewhere, and so never have seen the second one.
TEST_F(HostileClient, ARequestWhoseEndIsInDoubtIsRefusedAndEndsItsConnection) {
    const ServerProcess server(database);
    Player ann = Ann(server.Port(), 1001);
    ASSERT_FALSE(HasFailure());
    const std::string rename = R"({"displayName":"Eve_1"})";
    const std::string smuggled =
        fmt::format("PUT /v1/name HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                    ann.token, rename.size(), rename);
    const std::string start = "PUT /v1/name HTTP/1.1\r\nAuthorization: Bearer " + ann.token + "\r\n";
    // The version, the head of the first request after its request line; its body is "{}", and the status that must
    // come back.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"1.1", fmt::format("Host: x\r\nContent-Length: 2\r\nContent-Length: {}\r\n", 2 + smuggled.size()), 400},
        {"1.1", "Host: x\r\nContent-Length: 2\r\nContent-Length: 2\r\n", 400},
        {"1.1", "Host: x\r\nTransfer-Encoding: gzip\r\n", 501},
        {"1.1", "Host: x\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", 501},
        {"1.1", "Host: x\r\nTransfer-Encoding: chunked\r\nContent-Length: 2\r\n", 400},
        {"1.1", "Content-Length: 2\r\n", 400},
        {"1.1", "Host: x\r\nHost: y\r\nContent-Length: 2\r\n", 400},
        {"1.2", "Host: x\r\nHost: y\r\nContent-Length: 2\r\n", 400},
        {"1.0", "Transfer-Encoding: chunked\r\n", 400},
        // What a reader that does not know the field takes for no length, and the server once took for none too.
        {"1.1", "Host: x\r\nContent-Length : 2\r\n", 400},
        {"1.1", "Host: x\r\nContent-Length\t: 2\r\n", 400},
        {"1.1", "Host: x\r\nTransfer-Encoding : chunked\r\nContent-Length: 2\r\n", 400},
        {"1.1", "Host: x\r\nX: y\r\n Content-Length: 2\r\n", 400},
        {"1.1", "Host: x\r\nX\rContent-Length: 2\r\n", 400},
    };
    for (const auto& [version, head, status] : cases) {
        const Peer peer("127.0.0.1", server.Port());
        std::string request = start + head + "\r\n{}" + smuggled;
        request.replace(request.find("HTTP/1.1"), 8, "HTTP/" + version);
        peer.Send(request);
        const std::string received = peer.ReadToEnd(Clock::now() + 5s);
        EXPECT_EQ(Read(received).status, status) << version << ' ' << head;
        // A second answer would follow the first one's body.
        EXPECT_THAT(received, testing::Not(testing::HasSubstr("}HTTP/"))) << version << ' ' << head;
        EXPECT_TRUE(peer.IsCut(Clock::now() + 1s)) << version << ' ' << head;
    }
    EXPECT_EQ(ann.RowOf(ann.id), "Ann_1:1001");
    // The coding that the server knows still renames her.
    const Peer peer("127.0.0.1", server.Port());
    peer.Send(fmt::format("{}Host: x\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                          start, rename.size(), rename));
    EXPECT_EQ(Read(peer.ReadToEnd(Clock::now() + 5s)).status, 200);
    EXPECT_EQ(ann.RowOf(ann.id), "Eve_1:1001");
}

TEST_F(HostileClient, ATokenEndsUnusedAndEightLoginsLater) {
    {
        const ServerProcess server(database, {"--token-idle-time", "2s"});
        Player ann(server.Port());
        ASSERT_EQ(ann.Login("ann").status, 200);
        EXPECT_EQ(ann.Board().status, 200);
        const std::string stale = ann.token;
        // The time of use is kept in whole seconds.
        std::this_thread::sleep_for(3200ms);
        EXPECT_EQ(ann.Board().status, 401);
        ASSERT_EQ(ann.Login("ann").status, 200);
        EXPECT_EQ(ann.Board().status, 200);
        ann.token = stale;
        EXPECT_EQ(ann.Board().status, 401);
    }
    const ServerProcess server(database);
    Player bob(server.Port());
    std::vector<std::string> tokens;
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(bob.Login("bob").status, 200);
        tokens.push_back(bob.token);
    }
    std::vector<int> statuses;
    for (const std::string& token : tokens) {
        bob.token = token;
        statuses.push_back(bob.Board().status);
    }
    EXPECT_THAT(statuses, testing::ElementsAre(401, 200, 200, 200, 200, 200, 200, 200, 200));
}

// Half of them trickle their headers, the others a body, and each keeps its connection busy.
TEST_F(HostileClient, SlowPeersHoldUpNoOrdinaryRequestAndAreCutAtTheDeadline) {
    constexpr int SLOW_PEERS = 200, PER_ADDRESS = 20;
    constexpr auto DEADLINE = 3s;
    const ServerProcess server(database, {"--request-deadline", "3"});
    std::vector<std::unique_ptr<Peer>> slow;
    const auto start = Clock::now();
    for (int i = 0; i < SLOW_PEERS; ++i) {
        slow.push_back(std::make_unique<Peer>(fmt::format("127.0.1.{}", 1 + i / PER_ADDRESS), server.Port()));
        const bool sendsABody = i % 2;
        slow.back()->Send(sendsABody ? "PUT /v1/name HTTP/1.1\r\nHost: x\r\nContent-Length: 900\r\n\r\n{"
                                     : "GET /v1/boards/campaign_board HTTP/1.1\r\nHost: x\r\nX-Slow: ");
    }
    std::jthread trickle([&](const std::stop_token& stop) {
        for (int round = 0; round < 50 && !stop.stop_requested(); ++round) {
            for (const auto& peer : slow) peer->Send(" ");
            std::this_thread::sleep_for(100ms);
        }
    });

    Player ann(server.Port(), "127.0.0.2");
    for (int i = 0; i < 10; ++i) {
        const auto sent = Clock::now();
        EXPECT_EQ(i == 0 ? ann.Login("ann").status : ann.Board().status, 200);
        EXPECT_LT(Clock::now() - sent, 1s) << "request " << i;
    }
    if (Clock::now() - start < DEADLINE - 500ms) {
        const auto stillOpen = std::ranges::count_if(slow, [](const auto& peer) { return !peer->IsCut(Clock::now()); });
        EXPECT_EQ(stillOpen, SLOW_PEERS) << "peers were cut before the deadline";
    }
    const auto cut = std::ranges::count_if(slow, [&](const auto& peer) { return peer->IsCut(start + DEADLINE + 2s); });
    EXPECT_EQ(cut, SLOW_PEERS);
    EXPECT_EQ(ann.Board().status, 200);
}

// The deadline is for a request under way, the idle time for a connection between requests; neither shortens the other.
TEST_F(HostileClient, AConnectionMayIdleLongerThanARequestMayTake) {
    const ServerProcess server(database, {"--request-deadline", "1", "--idle-time", "4"});
    const std::string request = "GET /v1/boards/campaign_board HTTP/1.1\r\nHost: x\r\n\r\n";
    const Peer idler("127.0.0.1", server.Port());
    const Peer slow("127.0.0.1", server.Port());
    ASSERT_TRUE(idler.Send(request));
    EXPECT_EQ(Read(idler.ReadToEnd(Clock::now() + 1s)).status, 401);
    std::this_thread::sleep_for(2s);
    // It has idled past the deadline; the other has waited as long, then begins a request that never ends.
    ASSERT_TRUE(idler.Send(request));
    EXPECT_EQ(Read(idler.ReadToEnd(Clock::now() + 1s)).status, 401);
    const auto begun = Clock::now();
    slow.Send("GET /v1/boards/campaign_board HTTP/1.1\r\nHost: x\r\n");
    for (int i = 0; i < 40 && slow.Send("X: y\r\n"); ++i) std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(slow.IsCut(begun + 2500ms));
    EXPECT_FALSE(idler.IsCut(Clock::now()));
    EXPECT_TRUE(idler.IsCut(Clock::now() + 4s));
}

// Peers that connect while the server is held up, by a write that waits for a file that another program holds, have
// sent the start of a request before the server takes their connections; those requests have the deadline, not the
// idle time.
TEST_F(HostileClient, BytesThatCameWithTheConnectionAreARequestUnderWay) {
    constexpr int PEERS = 20;
    const ServerProcess server(database, {"--request-deadline", "3", "--idle-time", "1"});
    Player ann = Ann(server.Port(), 2005);
    ASSERT_FALSE(HasFailure());
    Database other(database, "");
    other.Run("BEGIN IMMEDIATE");
    std::jthread write([&] { EXPECT_EQ(Player(ann).Score(2006).status, 503); });
    std::this_thread::sleep_for(10ms);
    const auto start = Clock::now();
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < PEERS; ++i) {
        peers.push_back(std::make_unique<Peer>(fmt::format("127.0.4.{}", 1 + i), server.Port()));
        peers.back()->Send("GET /v1/boards/campaign_board HTTP/1.1\r\nHost: x\r\nX-Slow: a");
    }
    write.join();
    other.Run("ROLLBACK");
    const auto cutBy = [&](Clock::time_point until) {
        return std::ranges::count_if(peers, [&](const auto& peer) { return peer->IsCut(until); });
    };
    EXPECT_EQ(cutBy(start + 2s), 0) << "cut at the idle time";
    EXPECT_EQ(cutBy(start + 4500ms), PEERS);
}

// A request that follows another on its connection, with its bytes sent before the first was answered, is under way
// from when the first is answered, and has a deadline of its own.
TEST_F(HostileClient, APipelinedRequestHasADeadlineOfItsOwn) {
    const ServerProcess server(database, {"--request-deadline", "2", "--idle-time", "6"});
    const Peer peer("127.0.0.1", server.Port());
    const auto begun = Clock::now();
    ASSERT_TRUE(peer.Send("GET /v1/boards/campaign_board HTTP/1.1\r\nHost: x\r\n"));
    for (int i = 0; i < 15; ++i) {
        std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(peer.Send("X: y\r\n"));
    }
    // The first ends, and the second's head comes with it; its body never does.
    const auto second = Clock::now();
    ASSERT_TRUE(peer.Send("\r\nPUT /v1/name HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n{"));
    EXPECT_FALSE(peer.IsCut(begun + 2500ms)) << "the second request had what was left of the first one's deadline";
    EXPECT_TRUE(peer.IsCut(second + 3s)) << "the second request was taken for an idle connection";
}

// The server stops once the requests under way are answered or past their deadline, and waits for them without
// taking a processor.
TEST_F(HostileClient, AStopWaitsForARequestUnderWayWithoutSpinning) {
    ServerProcess server(database, {"--request-deadline", "2"});
    const Peer slow("127.0.0.1", server.Port());
    ASSERT_TRUE(slow.Send("PUT /v1/name HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n{"));
    std::this_thread::sleep_for(200ms);
    const auto stopped = Clock::now();
    rusage used{};
    EXPECT_EQ(server.End(SIGTERM, &used), 0);
    const std::chrono::duration<double> waited = Clock::now() - stopped;
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    const double processor = seconds(used.ru_utime) + seconds(used.ru_stime);
    EXPECT_GT(waited.count(), 1.0) << "the request under way was not waited for";
    // A loop that spins takes as much processor as time.
    EXPECT_LT(processor, waited.count() / 4)
        << "the wait took " << processor << " s of processor in " << waited.count() << " s";
    EXPECT_TRUE(slow.IsCut(Clock::now()));
}

// The crowd holds every connection that the server can open, and more: with a request well inside the idle time on
// each, or with a request under way on each that never ends. Each of the crowd opens its connection again when it is
// cut, so that the server's queue of new connections holds the crowd's too.
TEST_F(HostileClient, ANewPlayerGetsInWhileACrowdHoldsEverySlot) {
    constexpr int DESCRIPTORS = 1024, LOGINS = 40;
    const std::pair<const char*, HeldConnections::Crowd> crowds[] = {
        {"asking", {.addresses = 40, .perAddress = 32}},
        {"trickling", {.addresses = 40, .perAddress = 32, .interval = 300ms, .trickles = true}},
    };
    for (const auto& [what, members] : crowds) {
        const ServerProcess server(database, {}, DESCRIPTORS);
        const HeldConnections crowd(server.Port(), members);
        // Each of the crowd has asked once, or begun.
        std::this_thread::sleep_for(2s);
        if (members.trickles) {
            // Nearly all the slots below those kept for new connections, less the members that wait to connect again.
            ASSERT_GE(crowd.Held(), DESCRIPTORS * 3 / 4) << what << ": the crowd is not there";
        } else {
            ASSERT_GE(crowd.Answered(), DESCRIPTORS / 2) << what << ": the crowd is not there";
        }
        const int answered = crowd.Answered();
        const auto start = Clock::now();

        std::vector<Clock::duration> waits;
        std::map<int, int> statuses;
        // A server that shuts them out would take five seconds for each.
        for (int i = 0; i < LOGINS && Clock::now() - start < 20s; ++i) {
            const auto sent = Clock::now();
            Player player(server.Port(), fmt::format("127.0.3.{}", i + 1));
            ++statuses[player.Login(fmt::format("new {}", i)).status];
            waits.push_back(Clock::now() - sent);
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(statuses, (std::map<int, int>{{200, LOGINS}})) << what;
        std::ranges::sort(waits);
        EXPECT_LT(waits[waits.size() * 99 / 100], 1s) << what;
        if (!members.trickles) {
            EXPECT_GT(crowd.Answered(), answered) << what << ": the crowd was shut out instead";
        }
    }
}

TEST_F(HostileClient, OneAddressGetsNoMoreConnectionsThanItsShare) {
    // The one past the share is closed at once, long before any connection could be closed for its time.
    const ServerProcess server(database,
                               {"--connections-per-address", "4", "--idle-time", "60", "--request-deadline", "60"});
    std::vector<std::unique_ptr<Peer>> held;
    for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<Peer>("127.0.0.3", server.Port()));
    // They are counted once the server has taken them.
    EXPECT_EQ(Call(server.Port(), "127.0.0.4", "GET /v1/boards/campaign_board").status, 401);

    const Peer extra("127.0.0.3", server.Port());
    EXPECT_TRUE(extra.IsCut(Clock::now() + 3s));
    EXPECT_EQ(Call(server.Port(), "127.0.0.4", "GET /v1/boards/campaign_board").status, 401);

    held.pop_back();
    int status = 0;
    for (const auto until = Clock::now() + 2s; status == 0 && Clock::now() < until;) {
        status = Call(server.Port(), "127.0.0.3", "GET /v1/boards/campaign_board").status;
    }
    EXPECT_EQ(status, 401);
}

TEST_F(HostileClient, FloodsOfLoginsWritesAndReadsGetA429AndSpareOtherAddresses) {
    const ServerProcess server(database,
                               {"--logins-per-minute", "10", "--writes-per-minute", "5", "--reads-per-minute", "4"});
    std::map<int, int> logins;
    for (int i = 0; i < 40; ++i) {
        const Answer answer = Player(server.Port(), "127.0.0.5").Login(fmt::format("flood {}", i));
        ++logins[answer.status];
        if (answer.status == 429) {
            EXPECT_THAT(answer.headers, testing::HasSubstr("Retry-After: "));
            EXPECT_THAT(answer.body.value("error", ""), testing::HasSubstr("try again in"));
        }
    }
    EXPECT_EQ(logins, (std::map<int, int>{{200, 10}, {429, 30}}));

    Player bob(server.Port(), "127.0.0.6");
    ASSERT_EQ(bob.Login("bob").status, 200);
    std::vector<int> writes;
    for (int i = 0; i < 7; ++i)
        writes.push_back(i % 2 ? bob.Name(fmt::format("Bob_{}", i)).status : bob.Score(1001 + i).status);
    EXPECT_THAT(writes, testing::ElementsAre(200, 200, 200, 200, 200, 429, 429));

    std::vector<int> reads;
    for (int i = 0; i < 6; ++i) reads.push_back(bob.Send("GET /v1/boards/campaign_board/around-me?count=100").status);
    EXPECT_THAT(reads, testing::ElementsAre(200, 200, 200, 200, 429, 429));
    EXPECT_THAT(bob.Board().headers, testing::HasSubstr("Retry-After: "));
    Player carol(server.Port(), "127.0.0.9");
    ASSERT_EQ(carol.Login("carol").status, 200);
    EXPECT_EQ(carol.RowOf(bob.id), "Bob_3:1005");
}

TEST_F(HostileClient, OnlyATrustedProxyNamesTheClient) {
    const ServerProcess server(
        database, {"--logins-per-minute", "2", "--trusted-proxy", "127.0.0.7", "--trusted-proxy", "198.51.100.250"});
    // Each line of the header is one X-Forwarded-For.
    const auto login = [&](const std::string& from, const std::string& lines) {
        std::string headers;
        for (const auto line : std::views::split(std::string_view(lines), '|'))
            headers += fmt::format("X-Forwarded-For: {}\r\n", std::string_view(line.begin(), line.end()));
        return Player(server.Port(), from).Send("POST /v1/login", R"({"deviceId":"d"})", headers).status;
    };
    // Two logins a minute for each client, then 429.
    const std::pair<const char*, int> cases[] = {
        {"198.51.100.1", 200},
        {"198.51.100.1:5000", 200},
        {"198.51.100.1:6000", 429},
        {"198.51.100.2", 200},
        {"198.51.100.99, 198.51.100.3", 200},
        // What the client wrote itself comes first, and a proxy that adds a line of its own comes after it.
        {"198.51.100.98|198.51.100.3", 200},
        {"198.51.100.97, 198.51.100.96|198.51.100.3", 429},
        {"[2001:db8::5]:443", 200},
        {"[2001:db8::5]", 200},
        {"2001:db8::5", 429},
        // The proxies in front are passed over, however they write themselves.
        {"198.51.100.4, 198.51.100.250:80|127.0.0.7", 200},
        {"198.51.100.4|[::ffff:198.51.100.250]", 200},
        {"198.51.100.4", 429},
    };
    for (const auto& [lines, status] : cases) EXPECT_EQ(login("127.0.0.7", lines), status) << lines;

    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i) statuses.push_back(login("127.0.0.8", fmt::format("198.51.100.{}", 10 + i)));
    EXPECT_THAT(statuses, testing::ElementsAre(200, 200, 429));
}

// A backup, or someone with a shell on the file, may hold it for as long as they like.
TEST_F(HostileClient, WhileAnotherProgramHoldsTheFileWritesGet503AndReadsGoOn) {
    constexpr int WRITES = 8;
    const ServerProcess server(database);
    Player ann = Ann(server.Port(), 2005);
    ASSERT_FALSE(HasFailure());
    Database other(database, "");
    other.Run("BEGIN IMMEDIATE");

    // All at once: a write that waited for the file would hold up every request behind it.
    std::vector<Answer> writes(WRITES);
    std::vector<std::jthread> writers;
    for (int i = 0; i < WRITES; ++i) writers.emplace_back([&, i] { writes[i] = Player(ann).Score(2006 + i); });
    std::this_thread::sleep_for(100ms);
    const auto sent = Clock::now();
    EXPECT_EQ(ann.RowOf(ann.id), "Ann_1:2005");
    EXPECT_LT(Clock::now() - sent, 1s);
    writers.clear();
    for (const Answer& answer : writes) {
        EXPECT_EQ(answer.status, 503);
        EXPECT_THAT(answer.headers, testing::HasSubstr("Retry-After: 1"));
        EXPECT_THAT(answer.body.value("error", ""), testing::HasSubstr("try again in"));
    }

    // The writes of the next second are refused without waiting for the file, even once it is free.
    other.Run("ROLLBACK");
    EXPECT_EQ(ann.Score(2019).status, 503);
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(ann.Score(2020).status, 200);
    EXPECT_EQ(ann.RowOf(ann.id), "Ann_1:2020");
}

// Writers push rising scores until the kill; whatever was answered 200 before it is on the board after it.
TEST_F(HostileClient, AKillDuringWritesLosesNothingThatWasAccepted) {
    constexpr int WRITERS = 4;
    std::vector<std::string> ids(WRITERS);
    std::vector<std::atomic<int>> accepted(WRITERS);
    {
        ServerProcess server(database, {"--writes-per-minute", "0"});
        std::vector<std::jthread> writers;
        for (int w = 0; w < WRITERS; ++w) {
            writers.emplace_back([&, w] {
                Player writer(server.Port(), fmt::format("127.0.2.{}", w + 1));
                if (writer.Login(fmt::format("writer {}", w)).status != 200) return;
                ids[w] = writer.id;
                for (int chapter = 1; chapter <= 10; ++chapter) {
                    for (int level = 1; level <= 31; ++level) {
                        const int value = chapter * 1000 + level;
                        if (writer.Score(value).status != 200) return;
                        accepted[w] = value;
                    }
                }
            });
        }
        const auto allWrite = [&] {
            return std::ranges::all_of(accepted, [](const auto& value) { return value > 0; });
        };
        for (const auto until = Clock::now() + 5s; !allWrite() && Clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(200ms);
        server.End(SIGKILL);
    }
    const ServerProcess server(database);
    Player reader(server.Port());
    ASSERT_EQ(reader.Login("reader").status, 200);
    for (int w = 0; w < WRITERS; ++w) {
        ASSERT_GT(accepted[w], 0) << "writer " << w << " wrote nothing before the kill";
        const std::string row = reader.RowOf(ids[w]);
        ASSERT_NE(row, "absent");
        EXPECT_GE(std::stoi(row.substr(row.find(':') + 1)), accepted[w]) << "writer " << w;
    }
}

}  // namespace
