/*
 * Drives the leaderboard client against server processes and in-process HTTP servers, and checks
 * what it shows, stores, logs and sends. Calls to the manager are answered through callbacks while
 * frames run, so a test has to run frames, often by way of Position(), before it looks at a
 * result. Waits between retries are tested by skipping the game's clock rather than by sleeping.
 * The in-process servers answer on their own threads and record what they get, so the tests
 * compare those records with the time skipped. Starting twice on one save folder plays the same
 * player coming back.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "save/local_storage_utils.h"
#include "save/session_player.h"
#include "services/leaderboard/backend_connection.h"
#include "services/leaderboard/country_data.h"
#include "services/leaderboard/leaderboard_manager.h"
#include "services/leaderboard/leaderboard_utils.h"
#include "services/scripted_backend.h"
#include "services/service_test.h"
#include "support/server_process.h"

namespace {

using namespace LeaderboardManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Answers as the server would, but refuses the first requests on the paths it is given with 429.
class RefusingServer {
public:
    // Without Retry-After when `retryAfter` is empty.
    RefusingServer(std::map<std::string, int> refusals, std::string retryAfter)
        : refusals(std::move(refusals)), retryAfter(std::move(retryAfter)) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test reads the bodies from its own,
            // so both sides take this lock.
            const std::scoped_lock lock(mutex);
            bodies[request.path].push_back(request.body);
            // The body is already stored, so the count includes this request: with 1 refusal the
            // first gives 1 <= 1 and is refused, the second gives 2 <= 1 and is taken. A path that
            // isn't listed gets 0 from operator[] and is never refused. The parameter of the same
            // name has been moved from, hence `this->`.
            if (std::ssize(bodies[request.path]) <= this->refusals[request.path]) {
                response.status = 429;
                if (!this->retryAfter.empty()) response.set_header("Retry-After", this->retryAfter);
                response.set_content(R"({"error":"too many requests from this address"})", "application/json");
            } else {
                response.set_content(request.path == "/v1/login" ? R"({"playerId":"1","token":"t"})" : "{}",
                                     "application/json");
            }
        };
        // Only POST and PUT have a handler, so a GET is neither recorded nor given one of these
        // answers.
        server.Post(".*", answer).Put(".*", answer);
        // Binding comes before the thread starts, so the port is known and `url` is complete when
        // the constructor returns.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return, which lets the destructor of `thread` join.
    ~RefusingServer() { server.stop(); }

    std::vector<std::string> Bodies(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return bodies[path];
    }

    std::string url;

private:
    std::map<std::string, int> refusals;
    const std::string retryAfter;
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> bodies;
    httplib::Server server;
    // Declared last so that it is destroyed, and so joined, first, while the server, the mutex and
    // the maps that the handlers use still exist.
    std::jthread thread;
};

class Leaderboard : public ServiceTest {
protected:
    // Queued behind every earlier call, so it also waits for those.
    static std::optional<int> Position() {
        // Empty when the query fails, which differs from -1, the answer for a player without a row
        // on the board. Positions count from 0.
        std::optional<int> position;
        // Needed beside `position`, which is empty both before the answer and after a failure;
        // without it a failed query would keep the loop running for good.
        bool failed = false;
        GetPlayerGlobalRankPosition(
            CAMPAIGN_BOARD, [&](int told) { position = told; }, [&] { failed = true; });
        while (!position && !failed) RunFrames();
        return position;
    }

    static void StartAndLogIn(const TempFolder& save, const std::vector<std::string>& overrides = {}) {
        Start(save, overrides);
        Login();
        // The result is dropped; the call is here to wait until the login and what it queued have
        // been dealt with.
        Position();
    }

    using Sent = std::vector<std::pair<double, ScriptedBackend::Request>>;

    // Runs that much real time in steps, and gives what the server got, each with the seconds from the start to the
    // step that sent it.
    static Sent Play(const ScriptedBackend& server, double seconds, const std::function<void(double)>& eachStep = {}) {
        Sent sent;
        const double start = Time::RealNow();
        for (double now = 0; now < seconds; now = Time::RealNow() - start) {
            Time::Skip(0.25);
            RunFrames();
            // This is the whole list since the server started, so `sent.size()` is the index of
            // the first request not yet noted. A second Play on the same server therefore gives
            // the earlier requests again, stamped with its first step.
            const auto requests = server.Requests();
            for (std::size_t i = sent.size(); i < requests.size(); ++i) sent.emplace_back(now, requests[i]);
            if (eachStep) eachStep(now);
        }
        return sent;
    }

    // Each row as "name:value", with a star on this player's.
    static std::vector<std::string> Board(decltype(GetLeaderboardTop3) query = GetLeaderboardTop3) {
        std::vector<std::string> rows;
        query(CAMPAIGN_BOARD, [&](const std::vector<LeaderboardEntry>& entries) {
            for (const LeaderboardEntry& entry : entries) {
                const bool isMine = entry.playerId == PlayerLoginResult().playerId;
                rows.push_back(fmt::format("{}:{}{}", entry.displayName, entry.statValue, isMine ? "*" : ""));
            }
        });
        // Must come before the return: the callback above writes to the local `rows`, and waiting
        // here makes sure that it has run or been given up.
        Position();
        return rows;
    }
};

TEST_F(Leaderboard, TheFirstLoginNamesThePlayerOnceAndPushesNoScore) {
    StartAndLogIn(folder);
    EXPECT_THAT(Events(), ElementsAre(SentEvent{"ranking_login_success"}));
    // The fallback is true, so false can only come from a value that the login stored.
    EXPECT_FALSE(LocalStorageUtils::GetBoolean("first_login", true));
    EXPECT_EQ(Position(), -1);

    // The arguments 0 and 4 show on the board as 1005, that is 1 * 1000 + 5, with both counted
    // from one.
    SessionPref::SaveHighestLevel(0, 4);
    const std::vector<std::string> board = Board();
    EXPECT_THAT(board, ElementsAre(MatchesRegex("[A-Z0-9]{5}_[0-8]:1005\\*")));

    // The same folder again: an equal board means that the second login kept the name instead of
    // drawing a new one.
    StartAndLogIn(folder);
    EXPECT_EQ(Board(), board);
    EXPECT_FALSE(log.Contains(LocalStorageUtils::GetDeviceID()));
}

TEST_F(Leaderboard, ALaterLoginPushesTheScoreOfAPlayerWithAProfile) {
    StartAndLogIn(folder);
    UpdatePlayerDisplayName("Ann_2");
    StartAndLogIn(folder);
    // Still empty after a second login, so coming back is not enough without a completed profile.
    EXPECT_THAT(Board(), IsEmpty());

    SessionPref::CompleteSetProfile();
    SessionPref::NextChapter();
    StartAndLogIn(folder);
    EXPECT_THAT(Board(), ElementsAre("Ann_2:2001*"));
}

TEST_F(Leaderboard, DevicesSeeEachOtherThroughOneServer) {
    const ServerProcess server(folder.Path() / "board.db");
    // One save for each device, so each login makes a separate player on the shared server.
    const TempFolder saves[4];
    for (int i = 0; i < 4; ++i) {
        StartAndLogIn(saves[i], {"leaderboardUrl=" + server.Url()});
        bool named = false;
        UpdatePlayerDisplayName(LeaderboardUtils::GetDisplayName("P", i), [&](bool succeeded) { named = succeeded; });
        SessionPref::SaveHighestLevel(0, i % 2);
        // Waits for the name and the score, so `named` is set before it is checked and before it
        // goes out of scope.
        Position();
        EXPECT_TRUE(named);
    }
    // The scores are 1001, 1002, 1001 and 1002 for P_0 to P_3, and of two equal ones the earlier
    // player comes first. The star is on P_3 because that device logged in last.
    EXPECT_THAT(Board(), ElementsAre("P_1:1002", "P_3:1002*", "P_0:1001"));
    EXPECT_THAT(Board(GetLeaderboardAroundPlayer), ElementsAre("P_1:1002", "P_3:1002*", "P_0:1001", "P_2:1001"));
    EXPECT_EQ(Position(), 1);
}

TEST_F(Leaderboard, APlayerWhoMovesToAServerKeepsTheirName) {
    StartAndLogIn(folder);
    UpdatePlayerDisplayName("Ann_2");
    SessionPref::CompleteSetProfile();
    Position();

    // A new database that has never seen this player, so the name on its board can only have come
    // from the save.
    const ServerProcess server(folder.Path() / "board.db");
    StartAndLogIn(folder, {"leaderboardUrl=" + server.Url()});
    EXPECT_THAT(Board(), ElementsAre("Ann_2:1001*"));
}

TEST_F(Leaderboard, WhenTheServerEndsTheTokenTheGameLogsInAgain) {
    const ServerProcess server(folder.Path() / "board.db", {"--token-idle-time", "2s"});
    StartAndLogIn(folder, {"leaderboardUrl=" + server.Url()});
    SessionPref::SaveHighestLevel(0, 4);
    EXPECT_EQ(Position(), 0);

    // Real sleep, since the server process measures the 2 s on its own clock, which Time::Skip
    // doesn't move.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    // The query that meets the ended token fails rather than waiting for the new login; that login
    // follows in later frames, which the loop below waits for.
    EXPECT_EQ(Position(), std::nullopt);
    std::vector<SentEvent> events = Events();
    for (int frame = 0; frame < 1000 && events.size() < 2; ++frame) {
        RunFrames();
        std::ranges::move(Events(), std::back_inserter(events));
    }
    EXPECT_THAT(events, ElementsAre(SentEvent{"ranking_login_success"}, SentEvent{"ranking_login_success"}));
    EXPECT_EQ(Position(), 0);
}

TEST_F(Leaderboard, WhatTheServerRefusesForNowIsSentAgainWhenItSays) {
    RefusingServer server({{"/v1/login", 1}, {"/v1/name", 1}, {"/v1/statistics", 1}}, "30");
    Start(folder, {"leaderboardUrl=" + server.url});
    const auto awaitRequests = [&](const char* path, std::size_t count) {
        // Gives up after 300 frames, about 5 s of game time, so a request that never comes fails
        // the caller's check instead of hanging.
        for (int frame = 0; frame < 300 && server.Bodies(path).size() < count; ++frame) RunFrames();
        return server.Bodies(path).size();
    };
    // Each frame moves real time on by its length.
    const auto requestsAfterAFewFrames = [&](const char* path) {
        RunFrames(3);
        return server.Bodies(path).size();
    };
    Login();
    ASSERT_EQ(awaitRequests("/v1/login", 1), 1u);
    // The server records a request before its answer arrives, so the game needs a few more frames
    // to see the refusal.
    RunFrames(2);
    EXPECT_THAT(Events(), ElementsAre(SentEvent{"ranking_login_fail", {{"result", "InvalidRequest"}}}));
    // With the few frames around it this stays just under the 30 s asked for, so no second request
    // may have come. The next skip takes the total past 37.5 s, the longest wait once 30 s is
    // drawn out by a quarter.
    Time::Skip(29.5);
    EXPECT_EQ(requestsAfterAFewFrames("/v1/login"), 1u);
    Time::Skip(8);
    EXPECT_EQ(awaitRequests("/v1/login", 2), 2u);
    for (int frame = 0; frame < 300 && !IsLoggedIn(); ++frame) RunFrames();
    ASSERT_TRUE(IsLoggedIn());

    ASSERT_EQ(awaitRequests("/v1/name", 1), 1u);
    SessionPref::SaveHighestLevel(0, 4);
    ASSERT_EQ(awaitRequests("/v1/statistics", 1), 1u);
    RunFrames(2);
    // Waits with the one refused.
    SessionPref::SaveHighestLevel(0, 5);
    Time::Skip(29.5);
    EXPECT_EQ(requestsAfterAFewFrames("/v1/name"), 1u);
    EXPECT_EQ(requestsAfterAFewFrames("/v1/statistics"), 1u);
    Time::Skip(8);
    EXPECT_EQ(awaitRequests("/v1/name", 2), 2u);
    EXPECT_EQ(awaitRequests("/v1/statistics", 2), 2u);
    // The name goes out again unchanged, while the score sent again is the newest: 1006 replaces
    // the refused 1005 without a request of its own.
    EXPECT_EQ(server.Bodies("/v1/name").back(), server.Bodies("/v1/name").front());
    EXPECT_THAT(server.Bodies("/v1/statistics").back(), testing::HasSubstr("1006"));
}

TEST_F(Leaderboard, TheGamesOwnNameGivesWayToOneSentSince) {
    RefusingServer server({{"/v1/name", 1}}, "30");
    Start(folder, {"leaderboardUrl=" + server.url});
    Login();
    for (int frame = 0; frame < 300 && server.Bodies("/v1/name").empty(); ++frame) RunFrames();
    // Empty until the callback runs, so no answer yet can be told from a refusal. The loop below
    // lasts about 5 s, so the new name must go out without waiting for the 30 s to pass.
    std::optional<bool> named;
    UpdatePlayerDisplayName("Ann_1", [&](bool accepted) { named = accepted; });
    for (int frame = 0; frame < 300 && !named; ++frame) RunFrames();
    EXPECT_EQ(named, true);
    // Longer than the longest wait of 37.5 s, so if the refused name were still due it would show
    // up as a third body.
    Time::Skip(40);
    RunFrames(3);
    EXPECT_THAT(server.Bodies("/v1/name"),
                ElementsAre(testing::Not(testing::HasSubstr("Ann_1")), R"({"displayName":"Ann_1"})"));
}

// A wait that doubles from 2 s, or one kept to 5 minutes, each drawn out by up to a quarter.
TEST_F(Leaderboard, ALoginIsTriedAgainSoonEnoughWhateverRetryAfterSays) {
    // Each row gives Retry-After, the number of refusals, and the least and most seconds until
    // login. An empty header, 0 or a date falls back to the doubling wait, so three refusals take
    // 2 + 4 + 8 = 14 s, or 17.5 s at most. A day, or a number too large for 64 bits, is cut to 300
    // s, and the drawing out doesn't go beyond that.
    const std::tuple<std::string, int, double, double> cases[] = {
        {"", 1, 2, 2.5},        {"", 3, 2 + 4 + 8, 17.5},
        {"0", 1, 2, 2.5},       {"Wed, 21 Oct 2026 07:28:00 GMT", 1, 2, 2.5},
        {"86400", 1, 300, 300}, {"99999999999999999999", 1, 300, 300}};
    for (const auto& [retryAfter, refusals, least, most] : cases) {
        RefusingServer server({{"/v1/login", refusals}}, retryAfter);
        Start(folder, {"leaderboardUrl=" + server.url});
        Login();
        for (int frame = 0; frame < 100 && server.Bodies("/v1/login").empty(); ++frame) RunFrames();
        RunFrames();
        double waited = 0;
        constexpr double STEP = 0.25;
        while (!IsLoggedIn() && waited < 400) {
            Time::Skip(STEP);
            RunFrames();
            // A step is the skipped time plus the one frame run after it, taken as 1/60 s.
            waited += STEP + 1 / 60.;
        }
        EXPECT_EQ(server.Bodies("/v1/login").size(), refusals + 1u) << retryAfter;
        EXPECT_GE(waited, least) << retryAfter;
        // Four steps, 1 s, are allowed for the coarse steps and for the request and its answer to
        // pass.
        EXPECT_LE(waited, most + 4 * STEP) << retryAfter;
    }
}

// Each row is a server, met by a new player, one with a profile, and one who has moved from another backend, for
// 20 minutes. Whatever it answers, the game asks no more than 20 times in the first 30 s, and by the end no more than
// once in each 5 minutes for each kind of request; what the player owes it (the login, a name, the score) gets there
// once the server takes it.
TEST_F(Leaderboard, NoAnswerMakesTheGameAskMoreOftenThanItsBackoffAllows) {
    using Reply = ScriptedBackend::Reply;
    using Script = ScriptedBackend::Script;
    // No count of earlier requests gets this high, so `first` never reaches its default reply.
    constexpr int FOR_GOOD = std::numeric_limits<int>::max();
    const auto first = [](int count, const Reply& reply) -> Script {
        // Captures by value, because the script outlives this call and `reply` may refer to a
        // temporary.
        return [=](const std::string&, int earlier) { return earlier < count ? reply : Reply(); };
    };
    // Lets logins through so that the requests which need a token are sent and meet the script.
    const auto butLogins = [](const Script& script) -> Script {
        return
            [=](const std::string& path, int earlier) { return path == "/v1/login" ? Reply() : script(path, earlier); };
    };
    const Reply unauthorised{401, R"({"error":"log in first"})"}, broken{500, R"({"error":"broken"})"}, closed{0},
        busy{503, R"({"error":"busy"})", "1"}, tooMany{429, R"({"error":"too many"})", "1"},
        refused{400, R"({"error":"no"})"}, rubbish{200, "<html>Welcome</html>"};
    struct Case {
        std::string_view server;
        Script script;
        // Every 5 s, as though the player closed the ranking and opened it again.
        bool opensTheRanking;
        // Whether everything owed has been taken by the end. It is compared both ways, so a
        // delivery where none is expected fails too.
        bool delivers;
    };
    const Case cases[] = {
        {"401 to all but logins", butLogins(first(FOR_GOOD, unauthorised)), true, false},
        {"401 to the first of each but logins", butLogins(first(1, unauthorised)), false, true},
        {"500 to the first three of each", first(3, broken), false, true},
        {"500 to all", first(FOR_GOOD, broken), false, false},
        {"closes the first three of each without a word", first(3, closed), false, true},
        {"closes all but logins without a word", butLogins(first(FOR_GOOD, closed)), false, false},
        {"503 to all but logins, back in 1 s", butLogins(first(FOR_GOOD, busy)), false, false},
        {"429 to all, back in 1 s", first(FOR_GOOD, tooMany), false, false},
        {"400 to all but logins", butLogins(first(FOR_GOOD, refused)), false, false},
        {"rubbish to all but logins", butLogins(first(FOR_GOOD, rubbish)), false, false},
        {"no token in the login", first(FOR_GOOD, {200, R"({"playerId":"1"})"}), false, false},
        {"503 to names, 401 to all else but logins",
         [&](const std::string& path, int) {
             if (path == "/v1/login") return Reply();
             return path == "/v1/name" ? busy : unauthorised;
         },
         true, false},
    };
    enum class Player { New, WithProfile, Moved };
    for (const auto& [serverKind, script, opensTheRanking, delivers] : cases) {
        for (const Player player : {Player::New, Player::WithProfile, Player::Moved}) {
            const std::string row = fmt::format("{}, player {}", serverKind, static_cast<int>(player));
            const TempFolder save;
            // Opens the save without the scripted server, so that the settings below are written
            // to it before the start that counts.
            Start(save);
            if (player != Player::New) {
                LocalStorageUtils::SetBoolean("first_login", false);
                SessionPref::CompleteSetProfile();
            }
            if (player == Player::Moved) BackendConnection::RememberName("Ann_1");
            const ScriptedBackend server(script);
            Start(save, {"leaderboardUrl=" + server.Url()});
            Login();

            // `nextOpening` lives in the lambda and keeps its value between steps, which is why
            // the lambda is mutable.
            const auto sent = Play(server, 20 * 60, [&, nextOpening = 5.0](double now) mutable {
                if (!opensTheRanking || now < nextOpening) return;
                GetLeaderboardTop3(CAMPAIGN_BOARD, nullptr);
                GetLeaderboardAroundPlayer(CAMPAIGN_BOARD, nullptr);
                nextOpening += 5;
            });
            std::string times;
            std::map<std::string, int> lateOnes;
            std::map<std::string, Reply> lastReplies;
            for (const auto& [time, request] : sent) {
                lastReplies[request.path] = request.reply;
                // Only for the failure message: " 2.1/log" is a login sent at 2.1 s. Long lists
                // are left out.
                if (sent.size() < 80) times += fmt::format(" {:.1f}{}", time, request.path.substr(3, 4));
                if (time >= 10 * 60) ++lateOnes[request.path];
            }
            EXPECT_LE(std::ranges::count_if(sent, [](const auto& one) { return one.first < 30; }), 20) << row << times;
            // The last 10 minutes hold two 5 minute gaps, so three requests fit, one at each end
            // and one between.
            for (const auto& [path, count] : lateOnes) EXPECT_LE(count, 3) << row << " " << path << times;

            std::vector<std::string> owed = {"/v1/login"};
            if (player != Player::WithProfile) owed.emplace_back("/v1/name");
            // Each kind of player owes something besides the login, so a server that takes only
            // logins delivers to none of them.
            if (player != Player::New) owed.emplace_back("/v1/statistics");
            const bool delivered = std::ranges::all_of(owed, [&](const std::string& path) {
                const auto taken = lastReplies.find(path);
                // An empty body with 200 marks the script's default reply. This keeps out the
                // rubbish and the login without a token, which also have status 200.
                return taken != lastReplies.end() && taken->second.status == 200 && taken->second.body.empty();
            });
            EXPECT_EQ(delivered, delivers) << row << times;
        }
    }
}

// Three tokens refused before they worked leave the next login 16 s or more away; one that has worked does not.
TEST_F(Leaderboard, ATokenThatHasWorkedEndsTheBackoffOfTheLoginsBeforeIt) {
    const ScriptedBackend server([](const std::string& path, int earlier) -> ScriptedBackend::Reply {
        // Gives login and refused name three times, then login and accepted name: 8 requests. The
        // waits between add up to 2 + 4 + 8 = 14 s, or 17.5 s at most, which fits in the 30 s
        // played.
        const bool refused = path == "/v1/name" ? earlier < 3 : path.starts_with("/v1/boards/") && earlier == 0;
        return refused ? ScriptedBackend::Reply{401, R"({"error":"log in first"})"} : ScriptedBackend::Reply();
    });
    Start(folder, {"leaderboardUrl=" + server.Url()});
    Login();
    const Sent naming = Play(server, 30);
    ASSERT_EQ(naming.size(), 8u);
    ASSERT_EQ(naming.back().second.reply.status, 200);

    GetLeaderboardTop3(CAMPAIGN_BOARD, nullptr);
    const Sent renewing = Play(server, 10);
    ASSERT_GE(renewing.size(), 10u);
    // Indices 0 to 7 are the naming requests again, so 8 is the refused board query and 9 the
    // login that follows. Its wait has to be back at the first step, 2.5 s at most, with two steps
    // of slack.
    EXPECT_EQ(renewing[8].second.path, "/v1/boards/campaign_board");
    EXPECT_EQ(renewing[9].second.path, "/v1/login");
    EXPECT_LE(renewing[9].first - renewing[8].first, 2.5 + 0.5);
}

TEST_F(Leaderboard, OfflineTheGameSimplyHasNone) {
    ServerProcess server(folder.Path() / "board.db");
    // The address stays known but nothing listens there any more, so connecting fails.
    server.End(SIGKILL);
    StartAndLogIn(folder, {"leaderboardUrl=" + server.Url()});
    EXPECT_THAT(Events(), ElementsAre(SentEvent{"ranking_login_fail", {{"result", "ConnectionError"}}}));

    SessionPref::SaveHighestLevel(0, 1);
    // Without a login the new score isn't even tried, whereas the direct call below is tried and
    // logged as failed.
    EXPECT_FALSE(log.Contains("Update"));
    std::optional<bool> named;
    UpdatePlayerDisplayName("Ann_1", [&](bool succeeded) { named = succeeded; });
    UpdateCampaignStatistic(1, 2, [](bool) { ADD_FAILURE(); });
    GetLeaderboardTop3(CAMPAIGN_BOARD, [](const auto&) { ADD_FAILURE(); });
    // Waits for the calls queued above, so their callbacks have run, or been passed over, before
    // the checks.
    EXPECT_EQ(Position(), std::nullopt);
    EXPECT_EQ(named, false);
    EXPECT_TRUE(log.Contains("Update statistic fail: "));
    // A failed login leaves the flag alone, so the next one that works still counts as the first.
    EXPECT_TRUE(LocalStorageUtils::GetBoolean("first_login", true));
}

TEST_F(Leaderboard, ADisplayNameSplitsAtItsLastUnderscore) {
    // The part after the last underscore is cut off even when it is no avatar number. The number
    // then becomes 0, as for "3x", an empty ending, or 99999999999, which doesn't fit in 32 bits.
    const std::pair<std::string, NameAndAvatar> cases[] = {
        {"K7Q2X_4", {"K7Q2X", 4}}, {"Blue_Sky_3", {"Blue_Sky", 3}}, {"Solo", {"Solo", 0}}, {"Solo_x", {"Solo", 0}},
        {"Solo_3x", {"Solo", 0}},  {"Solo_", {"Solo", 0}},          {"__5", {"_", 5}},     {"A_99999999999", {"A", 0}}};
    for (const auto& [displayName, expected] : cases) {
        EXPECT_EQ(LeaderboardUtils::GetPlayerNameByDisplayName({.displayName = displayName}), expected) << displayName;
    }
    // A player without a display name gets a made-up one of five characters, logged beside the
    // player's ID.
    const std::string standIn = LeaderboardUtils::GetPlayerNameByDisplayName({.playerId = "17"}).name;
    EXPECT_EQ(standIn.size(), 5u);
    EXPECT_TRUE(log.Contains("  17  " + standIn));
}

TEST_F(Leaderboard, AnUnlistedCountryShowsTheLastFlag) {
    const auto countries = ReadAs<CountryData>(DataNode::Parse(R"(countryInfos:
        - {countryCode: NO, countryFlag: flags/no}
        - {countryCode: Unknown, countryFlag: flags/aq}
        - {countryCode: EU, countryFlag: flags/eu})",
                                                               "countries"));
    // The first location decides, a default one matches the Unknown entry, and both an unlisted
    // code and an empty list fall back to the last entry. Only the unlisted code is logged.
    const std::pair<std::vector<PlayerLocation>, std::string> cases[] = {{{{"NO"}, {"EU"}}, "flags/no"},
                                                                         {{PlayerLocation()}, "flags/aq"},
                                                                         {{PlayerLocation{"XX"}}, "flags/eu"},
                                                                         {{}, "flags/eu"}};
    for (const auto& [locations, flag] : cases) EXPECT_EQ(countries.GetCountryFlag({"Ann_1", locations})->name, flag);
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("No country: XX   Ann_1")));
}

}  // namespace
