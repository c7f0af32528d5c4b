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
#include "services/leaderboard/country_data.h"
#include "services/leaderboard/leaderboard_manager.h"
#include "services/leaderboard/leaderboard_utils.h"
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
            const std::scoped_lock lock(mutex);
            bodies[request.path].push_back(request.body);
            if (std::ssize(bodies[request.path]) <= this->refusals[request.path]) {
                response.status = 429;
                if (!this->retryAfter.empty()) response.set_header("Retry-After", this->retryAfter);
                response.set_content(R"({"error":"too many requests from this address"})", "application/json");
            } else {
                response.set_content(request.path == "/v1/login" ? R"({"playerId":"1","token":"t"})" : "{}",
                                     "application/json");
            }
        };
        server.Post(".*", answer).Put(".*", answer);
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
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
    std::jthread thread;
};

class Leaderboard : public ServiceTest {
protected:
    // Queued behind every earlier call, so it also waits for those.
    static std::optional<int> Position() {
        std::optional<int> position;
        bool failed = false;
        GetPlayerGlobalRankPosition(
            CAMPAIGN_BOARD, [&](int told) { position = told; }, [&] { failed = true; });
        while (!position && !failed) RunFrames();
        return position;
    }

    static void StartAndLogIn(const TempFolder& save, const std::vector<std::string>& overrides = {}) {
        Start(save, overrides);
        Login();
        Position();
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
        Position();
        return rows;
    }
};

TEST_F(Leaderboard, TheFirstLoginNamesThePlayerOnceAndPushesNoScore) {
    StartAndLogIn(folder);
    EXPECT_THAT(Events(), ElementsAre(SentEvent{"ranking_login_success"}));
    EXPECT_FALSE(LocalStorageUtils::GetBoolean("first_login", true));
    EXPECT_EQ(Position(), -1);

    SessionPref::SaveHighestLevel(0, 4);
    const std::vector<std::string> board = Board();
    EXPECT_THAT(board, ElementsAre(MatchesRegex("[A-Z0-9]{5}_[0-8]:1005\\*")));

    StartAndLogIn(folder);
    EXPECT_EQ(Board(), board);
    EXPECT_FALSE(log.Contains(LocalStorageUtils::GetDeviceID()));
}

TEST_F(Leaderboard, ALaterLoginPushesTheScoreOfAPlayerWithAProfile) {
    StartAndLogIn(folder);
    UpdatePlayerDisplayName("Ann_2");
    StartAndLogIn(folder);
    EXPECT_THAT(Board(), IsEmpty());

    SessionPref::CompleteSetProfile();
    SessionPref::NextChapter();
    StartAndLogIn(folder);
    EXPECT_THAT(Board(), ElementsAre("Ann_2:2001*"));
}

TEST_F(Leaderboard, DevicesSeeEachOtherThroughOneServer) {
    const ServerProcess server(folder.Path() / "board.db");
    const TempFolder saves[4];
    for (int i = 0; i < 4; ++i) {
        StartAndLogIn(saves[i], {"leaderboardUrl=" + server.Url()});
        bool named = false;
        UpdatePlayerDisplayName(LeaderboardUtils::GetDisplayName("P", i), [&](bool succeeded) { named = succeeded; });
        SessionPref::SaveHighestLevel(0, i % 2);
        Position();
        EXPECT_TRUE(named);
    }
    EXPECT_THAT(Board(), ElementsAre("P_1:1002", "P_3:1002*", "P_0:1001"));
    EXPECT_THAT(Board(GetLeaderboardAroundPlayer), ElementsAre("P_1:1002", "P_3:1002*", "P_0:1001", "P_2:1001"));
    EXPECT_EQ(Position(), 1);
}

TEST_F(Leaderboard, APlayerWhoMovesToAServerKeepsTheirName) {
    StartAndLogIn(folder);
    UpdatePlayerDisplayName("Ann_2");
    SessionPref::CompleteSetProfile();
    Position();

    const ServerProcess server(folder.Path() / "board.db");
    StartAndLogIn(folder, {"leaderboardUrl=" + server.Url()});
    EXPECT_THAT(Board(), ElementsAre("Ann_2:1001*"));
}

TEST_F(Leaderboard, WhenTheServerEndsTheTokenTheGameLogsInAgain) {
    const ServerProcess server(folder.Path() / "board.db", {"--token-idle-time", "2s"});
    StartAndLogIn(folder, {"leaderboardUrl=" + server.Url()});
    SessionPref::SaveHighestLevel(0, 4);
    EXPECT_EQ(Position(), 0);

    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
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
    RunFrames(2);
    EXPECT_THAT(Events(), ElementsAre(SentEvent{"ranking_login_fail", {{"result", "InvalidRequest"}}}));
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
    Time::Skip(29.5);
    EXPECT_EQ(requestsAfterAFewFrames("/v1/name"), 1u);
    EXPECT_EQ(requestsAfterAFewFrames("/v1/statistics"), 1u);
    Time::Skip(8);
    EXPECT_EQ(awaitRequests("/v1/name", 2), 2u);
    EXPECT_EQ(awaitRequests("/v1/statistics", 2), 2u);
    EXPECT_EQ(server.Bodies("/v1/name").back(), server.Bodies("/v1/name").front());
    EXPECT_THAT(server.Bodies("/v1/statistics").back(), testing::HasSubstr("1005"));
}

TEST_F(Leaderboard, TheGamesOwnNameGivesWayToOneSentSince) {
    RefusingServer server({{"/v1/name", 1}}, "30");
    Start(folder, {"leaderboardUrl=" + server.url});
    Login();
    for (int frame = 0; frame < 300 && server.Bodies("/v1/name").empty(); ++frame) RunFrames();
    std::optional<bool> named;
    UpdatePlayerDisplayName("Ann_1", [&](bool accepted) { named = accepted; });
    for (int frame = 0; frame < 300 && !named; ++frame) RunFrames();
    EXPECT_EQ(named, true);
    Time::Skip(40);
    RunFrames(3);
    EXPECT_THAT(server.Bodies("/v1/name"),
                ElementsAre(testing::Not(testing::HasSubstr("Ann_1")), R"({"displayName":"Ann_1"})"));
}

// A wait that doubles from 2 s, or one kept to 5 minutes, each drawn out by up to a quarter.
TEST_F(Leaderboard, ALoginIsTriedAgainSoonEnoughWhateverRetryAfterSays) {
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
            waited += STEP + 1 / 60.;
        }
        EXPECT_EQ(server.Bodies("/v1/login").size(), refusals + 1u) << retryAfter;
        EXPECT_GE(waited, least) << retryAfter;
        EXPECT_LE(waited, most + 4 * STEP) << retryAfter;
    }
}

TEST_F(Leaderboard, OfflineTheGameSimplyHasNone) {
    ServerProcess server(folder.Path() / "board.db");
    server.End(SIGKILL);
    StartAndLogIn(folder, {"leaderboardUrl=" + server.Url()});
    EXPECT_THAT(Events(), ElementsAre(SentEvent{"ranking_login_fail", {{"result", "ConnectionError"}}}));

    SessionPref::SaveHighestLevel(0, 1);
    EXPECT_FALSE(log.Contains("Update"));
    std::optional<bool> named;
    UpdatePlayerDisplayName("Ann_1", [&](bool succeeded) { named = succeeded; });
    UpdateCampaignStatistic(1, 2, [](bool) { ADD_FAILURE(); });
    GetLeaderboardTop3(CAMPAIGN_BOARD, [](const auto&) { ADD_FAILURE(); });
    EXPECT_EQ(Position(), std::nullopt);
    EXPECT_EQ(named, false);
    EXPECT_TRUE(log.Contains("Update statistic fail: "));
    EXPECT_TRUE(LocalStorageUtils::GetBoolean("first_login", true));
}

TEST_F(Leaderboard, ADisplayNameSplitsAtItsLastUnderscore) {
    const std::pair<std::string, NameAndAvatar> cases[] = {
        {"K7Q2X_4", {"K7Q2X", 4}}, {"Blue_Sky_3", {"Blue_Sky", 3}}, {"Solo", {"Solo", 0}}, {"Solo_x", {"Solo", 0}},
        {"Solo_3x", {"Solo", 0}},  {"Solo_", {"Solo", 0}},          {"__5", {"_", 5}},     {"A_99999999999", {"A", 0}}};
    for (const auto& [displayName, expected] : cases) {
        EXPECT_EQ(LeaderboardUtils::GetPlayerNameByDisplayName({.displayName = displayName}), expected) << displayName;
    }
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
    const std::pair<std::vector<PlayerLocation>, std::string> cases[] = {{{{"NO"}, {"EU"}}, "flags/no"},
                                                                         {{PlayerLocation()}, "flags/aq"},
                                                                         {{PlayerLocation{"XX"}}, "flags/eu"},
                                                                         {{}, "flags/eu"}};
    for (const auto& [locations, flag] : cases) EXPECT_EQ(countries.GetCountryFlag({"Ann_1", locations})->name, flag);
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("No country: XX   Ann_1")));
}

}  // namespace
