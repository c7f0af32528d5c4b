#include <gmock/gmock.h>

#include <csignal>
#include <optional>
#include <thread>

#include "engine/assets/fields.h"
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
