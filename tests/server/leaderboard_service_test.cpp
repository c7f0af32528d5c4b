/*
 * Checks the leaderboard at three depths: requests handed straight to LeaderboardService::Handle,
 * calls on LeaderboardStore, and a server run as a process of its own. Tests that need a database
 * make a fresh board.db in a temporary folder, so players get the ids 1, 2, 3 in the order of
 * their first logins, and several tests count on that. A login gives a token, later requests carry
 * it as "Bearer ..." and it alone says who is acting. Scores go in through /v1/statistics and come
 * back, ranked, through /v1/boards. Where time has to pass, a second Database connection sets
 * last_used back in the file instead of waiting.
 */
#include "server/leaderboard_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "config/so_dungeon.h"
#include "config/so_stage_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/platform/temp_folder.h"
#include "server/leaderboard_store.h"
#include "support/failing_disk.h"
#include "support/server_process.h"
#include "support/test_tables.h"
#include "support/text.h"

namespace {

using nlohmann::json;

// Gives a test its own service on an empty file, with short forms of the requests that are meant
// to succeed. A test that expects a refusal calls service.Handle itself, because these helpers
// count anything but 200 as a failure.
class LeaderboardApi : public testing::Test {
protected:
    // The status check does not stop the test, but it prints the body, so the service's own error
    // text is seen. A helper that then asks an error body for its "token" or "entries" throws,
    // which ends the test.
    json Accept(const ApiRequest& request) {
        const ApiAnswer answer = service.Handle(request);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return json::parse(answer.body);
    }

    // Gives the Authorization header.
    std::string Login(const std::string& device, const std::string& country = "VN") {
        const json body = {{"deviceId", device}, {"deviceModel", "phone"}, {"os", "Linux"}, {"country", country}};
        return "Bearer " + Accept({"POST", "/v1/login", {}, "", body.dump()}).at("token").get<std::string>();
    }

    void Name(const std::string& player, const std::string& name) {
        Accept({"PUT", "/v1/name", {}, player, json{{"displayName", name}}.dump()});
    }

    // Only builds the request, so a test can either pass it to Accept or look at the refusal. The
    // statistics are a JSON array, and one request may carry several scores.
    static ApiRequest Scores(const std::string& player, const json& statistics) {
        return {"PUT", "/v1/statistics", {}, player, json{{"statistics", statistics}}.dump()};
    }

    void Score(const std::string& player, int value) {
        // The braces matter: pairs that begin with a string become an object, and the outer pair
        // of braces makes the array of one that the service wants.
        Accept(Scores(player, {{{"name", "campaign_board"}, {"value", value}}}));
    }

    json Board(const std::string& player, const std::string& board = "campaign_board") {
        return Accept({"GET", "/v1/boards/" + board, {}, player}).at("entries");
    }

    // Must stay above the service: members are built in this order and destroyed in reverse, so
    // the folder exists before the file is opened and is still there when the service closes it.
    TempFolder folder;
    LeaderboardService service{folder.Path() / "board.db"};
};

TEST_F(LeaderboardApi, ADeviceIsOnePlayerAndActsOnlyOnItself) {
    const std::string ann = Login("ann's device"), bob = Login("bob's device", "C.UTF-8");
    // The name with a quote and SQL in it must come back letter for letter. The other has 40
    // letters of two bytes each, so the limit of 40 counts letters and not its 80 bytes.
    const std::string hostile = "x'); DROP TABLE players; --", longest = Repeated("é", 40);
    Name(ann, longest);
    Name(bob, hostile);
    Score(ann, 1001);
    Score(bob, 1002);
    // The second login of a device finds the same player, with the country now replaced, so 2005
    // goes to player 1 and no third row appears. The first token goes on working, as Board(ann)
    // below shows.
    Score(Login("ann's device", "fr"), 2005);

    // Compares the whole answer, so an extra row or field fails too. Positions count from 0, "fr"
    // is given back as "FR", and "C.UTF-8", which holds no country, as an empty text.
    const json expected = {
        {{"playerId", "1"}, {"displayName", longest}, {"value", 2005}, {"position", 0}, {"country", "FR"}},
        {{"playerId", "2"}, {"displayName", hostile}, {"value", 1002}, {"position", 1}, {"country", ""}}};
    EXPECT_EQ(Board(ann), expected);
}

TEST_F(LeaderboardApi, RefusesBadRequestsAndChangesNothing) {
    const std::string ann = Login("device");
    Name(ann, "Ann");
    Score(ann, 1005);
    const json before = Board(ann);

    // Takes the body as raw text, since many cases are not valid JSON or UTF-8 and json::dump
    // could not produce them.
    const auto name = [&](std::string body) { return ApiRequest{"PUT", "/v1/name", {}, ann, body}; };
    // Puts a good score of 1006 ahead of the bad item. A service that stored items one by one as
    // it read them would leave 1006 on the board, and the comparison at the end of the test would
    // show it instead of 1005.
    const auto afterAGoodScore = [&](const std::string& item) {
        return ApiRequest{"PUT",
                          "/v1/statistics",
                          {},
                          ann,
                          R"({"statistics":[{"name":"campaign_board","value":1006},)" + item + "]}"};
    };
    const auto query = [&](std::string path, std::string key, std::string value) {
        return ApiRequest{"GET", path, {{key, value}}, ann};
    };
    // The cases also fix which check comes first: an unknown board without a valid token gives
    // 401, and the same board with Ann's token 404. Limits are tried one step beyond: 41 letters,
    // a count of 101, and 2147483648, which is one more than an int holds. The name followed by
    // 4096 spaces is good JSON, so only its size can refuse it.
    const std::pair<ApiRequest, int> cases[] = {
        {{"PUT", "/v1/name", {}, "", R"({"displayName":"Eve"})"}, 401},
        {{"PUT", "/v1/statistics", {}, "Bearer guess", R"({"statistics":[]})"}, 401},
        {{"GET", "/v1/boards/board", {}, "Bearer "}, 401},
        {{"POST", "/v1/login", {}, "", R"({"deviceId":""})"}, 400},
        {{"POST", "/v1/login", {}, "", R"({"deviceId":"device","country":7})"}, 400},
        {{"GET", "/v1/login"}, 405},
        {{"GET", "/v2/anything", {}, ann}, 404},
        {name(R"({"displayName":"Eve")"), 400},
        {name(R"(["Eve"])"), 400},
        {name(R"({"displayName":3})"), 400},
        {name(R"({"displayName":""})"), 400},
        {name(R"({"displayName":")" + Repeated("é", 41) + "\"}"), 400},
        {name("{\"displayName\":\"\xC3(\"}"), 400},
        {name(R"({"displayName":"\ud800"})"), 400},
        {name(R"({"displayName":"Eve\u0000_1"})"), 400},
        {name(R"({"displayName":"Eve\u202e1_evE"})"), 400},
        {name(R"({"displayName":"\u3000\u00a0_1"})"), 400},
        {name(R"({"displayName":"Eve"})" + std::string(4096, ' ')), 413},
        {{"PUT", "/v1/statistics", {}, ann, R"({"statistics":{}})"}, 400},
        {afterAGoodScore("7"), 400},
        {afterAGoodScore(R"({"name":"campaign_board","value":"1007"})"), 400},
        {afterAGoodScore(R"({"name":"campaign_board","value":1006.5})"), 400},
        {afterAGoodScore(R"({"name":"campaign_board","value":2147483648})"), 400},
        {afterAGoodScore(R"({"value":1007})"), 400},
        {afterAGoodScore(R"({"name":"board","value":1007})"), 400},
        {query("/v1/boards/board", "count", "3"), 404},
        {query("/v1/boards/campaign_board", "count", "101"), 400},
        {query("/v1/boards/campaign_board/around-me", "count", "101"), 400},
        {query("/v1/boards/dungeon_board", "start", "-1"), 400},
        {query("/v1/boards/campaign_board", "count", "3x"), 400},
    };
    for (const auto& [request, status] : cases) {
        const ApiAnswer answer = service.Handle(request);
        EXPECT_EQ(answer.status, status) << request.path << ' ' << request.body.substr(0, 100);
        // On an object without "error", operator[] gives null, so a refusal that lacks its text
        // fails here without an exception.
        EXPECT_TRUE(json::parse(answer.body)["error"].is_string());
    }
    // Ann's name, score and place are compared at once, after the whole list of refusals.
    EXPECT_EQ(Board(ann), before);
}

// A player who has won a chapter's last level is on the level after it; nothing else is a place.
TEST_F(LeaderboardApi, TakesOnlyPlacesThatTheGameCanReach) {
    const std::string ann = Login("device");
    // A place is chapter * 1000 + level, so 1031 is level 31 of chapter 1, one past its 30 levels.
    // The campaign values rise because a board keeps a player's best: a lower one would be
    // accepted but not shown by the check below.
    const std::pair<const char*, int> reachable[] = {
        {"campaign_board", 1001}, {"campaign_board", 1031}, {"campaign_board", 10031}, {"dungeon_board", 3006}};
    for (const auto& [board, value] : reachable) {
        Accept(Scores(ann, {{{"name", board}, {"value", value}}}));
        EXPECT_EQ(Board(ann, board).at(0).at("value"), value);
    }
    // Both parts of the number are tried: 1032 is two past the last level, 2000 has level 0, 11001
    // names an eleventh chapter and 4001 a fourth dungeon. 1007 is refused for the first dungeon
    // although a campaign chapter has that level.
    const std::pair<const char*, int> unreachable[] = {
        {"campaign_board", 2147483647}, {"campaign_board", -5},   {"campaign_board", 0},    {"campaign_board", 999},
        {"campaign_board", 11000},      {"campaign_board", 1032}, {"campaign_board", 2000}, {"campaign_board", 11001},
        {"dungeon_board", 4001},        {"dungeon_board", 1007}};
    for (const auto& [board, value] : unreachable) {
        const ApiAnswer answer = service.Handle(Scores(ann, {{{"name", board}, {"value", value}}}));
        EXPECT_EQ(answer.status, 400) << board << ' ' << value;
    }
    // Only values above the held ones, such as 11000 or 4001, could show here had they been
    // stored. For the lower ones the status above is the whole check.
    EXPECT_EQ(Board(ann).at(0).at("value"), 10031);
    EXPECT_EQ(Board(ann, "dungeon_board").at(0).at("value"), 3006);
}

// A full disk, a quota or a file system gone read-only, and one that cannot sync: each read that the file can answer
// is answered, also when its token is due to be touched, and each write is refused until the disk takes it.
TEST(LeaderboardOnAFailingDisk, AnswersTheReadsAndAsksTheWritesToWait) {
    constexpr int REFUSALS[] = {SQLITE_FULL, SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC};
    for (const int refusal : REFUSALS) {
        const TempFolder folder;
        // Made before the service, so it is in place when the database file is opened and outlives
        // the service that uses it.
        FailingDisk disk;
        const Log::Capture log;
        const std::string file = folder.Path() / "board.db";
        // Eight hours leave the tokens valid when the test makes them two hours older: old enough
        // to be noted as used again, too young to end.
        LeaderboardService service(file, {.tokenIdleTime = std::chrono::hours(8)});
        const auto send = [&](const std::string& method, const std::string& path, const std::string& player,
                              const json& body = nullptr) {
            // A null body is sent as empty text, because dump would turn it into the word "null".
            return service.Handle({method, path, {}, player, body.is_null() ? "" : body.dump()});
        };
        const auto login = [&](const std::string& device) {
            const ApiAnswer answer = send("POST", "/v1/login", "", {{"deviceId", device}});
            // An empty text stands for a login that was refused, which the last check of the loop
            // relies on.
            return answer.status == 200 ? "Bearer " + json::parse(answer.body).at("token").get<std::string>() : "";
        };
        const std::string ann = login("ann"), bob = login("bob");
        const auto score = [&](const std::string& player, int value) {
            return send("PUT", "/v1/statistics", player,
                        {{"statistics", {{{"name", "campaign_board"}, {"value", value}}}}});
        };
        ASSERT_EQ(score(ann, 1005).status, 200);
        ASSERT_EQ(score(bob, 1003).status, 200);
        const std::pair<std::string, std::string> reads[] = {{ann, "/v1/boards/campaign_board"},
                                                             {bob, "/v1/boards/campaign_board/around-me"}};
        std::vector<std::string> answered;
        // The answers are kept while the disk still works, so the same reads can be compared word
        // for word once it refuses.
        for (const auto& [player, path] : reads) answered.push_back(send("GET", path, player).body);
        // Two hours unused, which a read is to note.
        Database(file, "UPDATE tokens SET last_used = last_used - 7200");

        disk.Refuse(refusal);
        for (std::size_t i = 0; i < std::size(reads); ++i) {
            const ApiAnswer answer = send("GET", reads[i].second, reads[i].first);
            EXPECT_EQ(answer.status, 200) << refusal << ' ' << reads[i].second << ' ' << answer.body;
            EXPECT_EQ(answer.body, answered[i]) << refusal;
        }
        // The list runs from first to last. Ann's login counts as a write although her account
        // exists, since it has a new token to store. Bob's 2001 is a reachable place, so its
        // refusal can come only from the disk and not from the range check.
        const ApiAnswer writes[] = {send("POST", "/v1/login", "", {{"deviceId", "carol"}}),
                                    send("POST", "/v1/login", "", {{"deviceId", "ann"}}),
                                    send("PUT", "/v1/name", ann, {{"displayName", "Ann_1"}}), score(bob, 2001)};
        for (const ApiAnswer& answer : writes) {
            EXPECT_EQ(answer.status, 503) << refusal << ' ' << answer.body;
            EXPECT_EQ(answer.retryAfterSeconds, LeaderboardStore::STORAGE_WAIT.count()) << refusal;
        }
        // An unknown token is still told apart from a full disk: looking it up is a read, so the
        // answer is 401 and not 503.
        EXPECT_EQ(send("GET", reads[0].second, "Bearer guess").status, 401) << refusal;
        EXPECT_TRUE(log.Contains("The disk refuses")) << refusal;

        disk.Refuse(SQLITE_OK);
        // The same service recovers without being opened again, and the score that it refused
        // before now counts: 2001 puts Bob ahead of Ann's 1005.
        EXPECT_EQ(score(bob, 2001).status, 200) << refusal;
        EXPECT_EQ(json::parse(send("GET", reads[0].second, ann).body).at("entries").at(0).at("value"), 2001) << refusal;
        EXPECT_NE(login("carol"), "") << refusal;
    }
}

// As when the server is started again after the disk filled up: SQLite has no room for its helper files.
TEST(LeaderboardOnAFailingDisk, StartsWithoutRoomAndWritesOnceThereIs) {
    const TempFolder folder;
    FailingDisk disk;
    const Log::Capture log;
    const std::string file = folder.Path() / "board.db";
    // Takes the service as a parameter because the test has two, one after the other, on the same
    // file.
    const auto score = [](LeaderboardService& service, const std::string& player, int value) {
        return service.Handle({"PUT",
                               "/v1/statistics",
                               {},
                               player,
                               json{{"statistics", {{{"name", "campaign_board"}, {"value", value}}}}}.dump()});
    };
    const auto top = [](LeaderboardService& service, const std::string& player) {
        const ApiAnswer answer = service.Handle({"GET", "/v1/boards/campaign_board", {}, player});
        // A refusal comes back as the negative status, for instance -503, which cannot be mistaken
        // for a place on the board.
        return answer.status == 200 ? json::parse(answer.body).at("entries").at(0).at("value").get<int>()
                                    : -answer.status;
    };
    std::string ann;
    {
        // The block closes the first service before the disk begins to refuse, so the next one has
        // to open the file from nothing.
        LeaderboardService service(file);
        ann = "Bearer " + json::parse(service.Handle({"POST", "/v1/login", {}, "", R"({"deviceId":"ann"})"}).body)
                              .at("token")
                              .get<std::string>();
        ASSERT_EQ(score(service, ann, 1005).status, 200);
    }
    disk.Refuse(SQLITE_FULL);
    LeaderboardService service(file);
    EXPECT_EQ(top(service, ann), 1005);
    EXPECT_EQ(score(service, ann, 2001).status, 503);
    EXPECT_EQ(service.Handle({"POST", "/v1/login", {}, "", R"({"deviceId":"bob"})"}).status, 503);
    // Read once more after the refused writes: neither the file nor the order that the service
    // answers from may have taken the 2001.
    EXPECT_EQ(top(service, ann), 1005);

    disk.Refuse(SQLITE_OK);
    EXPECT_EQ(score(service, ann, 2001).status, 200);
    EXPECT_EQ(top(service, ann), 2001);
    EXPECT_EQ(service.Handle({"POST", "/v1/login", {}, "", R"({"deviceId":"bob"})"}).status, 200);
}

TEST(LeaderboardSettings, KnowTheGamesChaptersAndDungeons) {
    TestTables::LoadShipped();
    std::vector<int> chapters, dungeons;
    // The counts are taken in table order, as the position in the list is what gives a chapter its
    // number. A chapter added to the game's table but not to the server's settings fails the
    // comparison below.
    for (const auto& chapter : SOContainer::GetSO<SOStageData>()->StageDatas)
        chapters.push_back(chapter.levelDatas.size());
    for (const auto& dungeon : SOContainer::GetSO<SODungeon>()->DungeonLevels)
        dungeons.push_back(dungeon.DungeonWaves.size());
    EndRun();
    const auto boards = LeaderboardSettings::GameBoards();
    // Stops the test on a wrong count, since boards[1] would otherwise be read beyond the end.
    ASSERT_EQ(boards.size(), 2);
    EXPECT_EQ(boards[0].name, "campaign_board");
    EXPECT_EQ(boards[0].levels, chapters);
    EXPECT_EQ(boards[1].name, "dungeon_board");
    EXPECT_EQ(boards[1].levels, dungeons);
}

TEST(LeaderboardSettings, GiveTheBoardsAndTheirRanges) {
    const TempFolder folder;
    // Chapter 1 gets two levels and chapter 2 one. With the level after the last, that allows 1001
    // to 1003 and 2001 to 2002, so 1004 and 3001 are the nearest values to be refused.
    LeaderboardService service(folder.Path() / "board.db", {.boards = {{"campaign_board", {2, 1}}}});
    const std::string login = service.Handle({"POST", "/v1/login", {}, "", R"({"deviceId":"d"})"}).body;
    const std::string player = "Bearer " + json::parse(login).at("token").get<std::string>();
    const auto score = [&](const char* board, int value) {
        return service
            .Handle({"PUT",
                     "/v1/statistics",
                     {},
                     player,
                     json{{"statistics", {{{"name", board}, {"value", value}}}}}.dump()})
            .status;
    };
    EXPECT_EQ(score("campaign_board", 1003), 200);
    EXPECT_EQ(score("campaign_board", 2002), 200);
    EXPECT_EQ(score("campaign_board", 1004), 400);
    EXPECT_EQ(score("campaign_board", 3001), 400);
    // The settings replace the boards instead of adding to them. A score for a board that is not
    // in them is a bad request, while reading one is not found.
    EXPECT_EQ(score("dungeon_board", 1001), 400);
    EXPECT_EQ(service.Handle({"GET", "/v1/boards/dungeon_board", {}, player}).status, 404);
}

// A login may carry a body of them, which would make each account that much larger on the disk.
TEST_F(LeaderboardApi, StoresTheDevicesModelAndSystemCutBeforeALetter) {
    const std::string sixtyFour(64, 'm'), emoji = "\U0001F4F1";
    // The limit is 64 bytes, and a letter that would cross it is left out whole. "m" and 31 "é"
    // make 63 bytes, and one more would end at 65. After 62 bytes the four-byte emoji does not
    // fit; after 60 it ends exactly at 64 and only the last "m" goes.
    const std::pair<std::string, std::string> cases[] = {
        {"Pixel 8", "Pixel 8"},
        {sixtyFour, sixtyFour},
        {std::string(2000, 'm'), sixtyFour},
        {"m" + Repeated("é", 40), "m" + Repeated("é", 31)},
        {std::string(62, 'm') + emoji, std::string(62, 'm')},
        {std::string(60, 'm') + emoji + "m", std::string(60, 'm') + emoji},
    };
    // Counts device ids and player ids at once: each round logs in a new device, so its account
    // has the same number, and the query below can use it.
    int device = 0;
    for (const auto& [sent, kept] : cases) {
        Accept({"POST",
                "/v1/login",
                {},
                "",
                json{{"deviceId", std::to_string(++device)}, {"deviceModel", sent}, {"os", sent}}.dump()});
        Database stored = Database::ForReading(folder.Path() / "board.db");
        QueryRows row = stored.Query("SELECT model, os FROM players WHERE id = ?", device);
        ASSERT_TRUE(row.Next());
        EXPECT_EQ(row.Text(0), kept) << sent.size();
        EXPECT_EQ(row.Text(1), kept) << sent.size();
    }
}

TEST_F(LeaderboardApi, StoresNeitherDeviceIdNorToken) {
    const std::string player = Login("a very secret device");
    Name(player, "Findable");

    std::string stored;
    // Reads the raw bytes of every file in the folder and not just board.db, because SQLite may
    // hold recent writes in a helper file beside it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream file(entry.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(file), {});
    }
    // Shows that the search works: the name is stored as plain text, so if even that were not
    // found, the two checks after it would prove nothing.
    EXPECT_TRUE(stored.find("Findable") != std::string::npos);
    EXPECT_TRUE(stored.find("a very secret device") == std::string::npos);
    // Cuts off "Bearer " first, as the token alone is what a file could hold.
    EXPECT_TRUE(stored.find(player.substr(player.find(' ') + 1)) == std::string::npos);
}

// Such a file has tokens that never end. Theirs begin to count when it is first opened.
TEST(LeaderboardStore, OpensAFileFromBeforeTokensEnded) {
    const TempFolder folder;
    const std::string file = folder.Path() / "board.db";
    Database(file,
             "CREATE TABLE players(id INTEGER PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE, model TEXT NOT NULL, "
             "os TEXT NOT NULL, country TEXT NOT NULL, name TEXT NOT NULL DEFAULT '');"
             "CREATE TABLE tokens(id INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, player INTEGER NOT NULL);"
             "INSERT INTO players(device_hash, model, os, country) VALUES('d', 'phone', 'Linux', 'VN');"
             "INSERT INTO tokens(hash, player) VALUES('old', 1)");
    LeaderboardStore store(file);
    // The tokens table above has no last_used column, so the store has to add it on opening and
    // count the old token as used now. Otherwise it would have ended at once.
    EXPECT_EQ(store.PlayerOf("old"), 1);
    EXPECT_EQ(store.Login({.idHash = "d"}, "new"), 1);
    EXPECT_EQ(store.PlayerOf("new"), 1);
    // Asked again after the login, because a new token must not replace the ones that a player
    // already has.
    EXPECT_EQ(store.PlayerOf("old"), 1);
}

// A login must not wait for a million of them to be deleted; the sweep takes them a few at a time, and no other.
TEST(LeaderboardStore, SweepsTheTokensThatEndedInBatchesAndNotAtALogin) {
    const TempFolder folder;
    const std::string file = folder.Path() / "board.db";
    // Tokens end after one hour here, so Dan's, 3500 seconds old, has 100 seconds left for the
    // rest of the test.
    LeaderboardStore store(file, std::chrono::hours(1));
    for (const char* player : {"ann", "bob", "carol", "dan", "eve"}) store.Login({.idHash = player}, player);
    // Ann's, Bob's and Carol's are a day unused, Dan's not quite the hour.
    Database other(file, "UPDATE tokens SET last_used = last_used - 86400 WHERE hash IN ('ann', 'bob', 'carol')");
    other.Run("UPDATE tokens SET last_used = last_used - 3500 WHERE hash = 'dan'");
    // Reads through the other connection, so it sees what is in the file. PlayerOf could not tell
    // a token that has ended from one that was deleted.
    const auto stored = [&] {
        std::vector<std::string> tokens;
        for (QueryRows rows = other.Query("SELECT hash FROM tokens ORDER BY hash"); rows.Next();)
            tokens.push_back(rows.Text(0));
        return tokens;
    };

    store.Login({.idHash = "fay"}, "fay");
    EXPECT_THAT(stored(), testing::ElementsAre("ann", "bob", "carol", "dan", "eve", "fay"));
    // The result is the number deleted. Three have ended, so batches of two give 2, then 1, then
    // 0, and 0 means that there is nothing left to do.
    EXPECT_EQ(store.SweepEndedTokens(2), 2);
    EXPECT_EQ(stored().size(), 4);
    EXPECT_EQ(store.SweepEndedTokens(2), 1);
    EXPECT_EQ(store.SweepEndedTokens(2), 0);
    EXPECT_THAT(stored(), testing::ElementsAre("dan", "eve", "fay"));
    for (const char* player : {"dan", "eve", "fay"}) EXPECT_TRUE(store.PlayerOf(player)) << player;
}

TEST(LeaderboardServer, SweepsTheTokensThatEndedOnceItStarts) {
    const TempFolder folder;
    const std::string file = folder.Path() / "board.db";
    {
        LeaderboardStore store(file);
        // One batch makes the 250 logins a single write. The block then closes the store before
        // the server opens the file.
        store.Batch([&] {
            for (int i = 0; i < 250; ++i) store.Login({.idHash = std::to_string(i)}, std::to_string(i));
        });
    }
    Database other(file, "UPDATE tokens SET last_used = last_used - 40 * 86400 WHERE player > 1");
    const ServerProcess server(file);
    // The server sweeps in its own process, so the test looks every 20 milliseconds for up to 10
    // seconds. Only player 1's token was left young, which makes 1 the final count; a lower one
    // would mean that a valid token was swept too.
    std::int64_t left = 0;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        // Ends with the loop body, before the pause, so no query is left open on the file while
        // the server is deleting.
        QueryRows count = other.Query("SELECT count(*) FROM tokens");
        left = count.Next() ? count.Number(0) : -1;
        if (left == 1) break;
    }
    EXPECT_EQ(left, 1);
}

TEST(LeaderboardStore, RanksLikeASortedListOfFirstArrivals) {
    constexpr int PLAYERS = 40;
    const TempFolder folder;
    const std::string file = folder.Path() / "board.db";
    LeaderboardStore store(file);
    for (int i = 0; i < PLAYERS; ++i) store.Login({.idHash = std::to_string(i)}, std::to_string(i));

    using Rank = std::pair<PlayerId, int>;
    // The plain list that the store is measured against: highest value first, and among equals the
    // one who reached it first.
    std::vector<Rank> model;
    // Expects as many rows as the list has from start on, up to count. With 5 players, start 3 and
    // count 12 give 2 rows, and start 7 gives none. Positions must run on from start without gaps.
    const auto expectRows = [&](const std::vector<BoardRow>& rows, int start, int count) {
        ASSERT_EQ(std::ssize(rows), std::clamp(static_cast<int>(model.size()) - start, 0, count));
        for (const BoardRow& row : rows) {
            EXPECT_EQ(row.position, start);
            EXPECT_EQ(Rank(row.player, row.value), model[start++]);
        }
    };

    // A fixed seed repeats the same steps on each run, so a failure can be followed again.
    RandomGenerator random(1);
    for (int step = 0; step < 300; ++step) {
        const PlayerId player = random.Range(1, PLAYERS + 1);
        // The narrow range gives many ties, and its upper bound grows from 3 to 8 over the run, so
        // players go on beating their own scores. The store takes negative values and any board
        // name here; the game's ranges are the service's concern.
        const int value = random.Range(-2, 3 + step / 50);
        const auto held = std::ranges::find(model, player, &Rank::first);
        if (held == model.end()) {
            EXPECT_TRUE(store.Around("board", player, 5).empty());
        }
        // An equal or lower score changes nothing, so it does not cost a player the place among
        // equals.
        if (held == model.end() || held->second < value) {
            // The old entry goes before the new place is looked for. upper_bound then gives the
            // spot behind all equal values: a 2 put into 4, 2, 2, 1 lands at index 3, after those
            // who had it earlier.
            if (held != model.end()) model.erase(held);
            model.insert(std::ranges::upper_bound(model, value, std::greater(), &Rank::second), {player, value});
        }
        // The second board gets the opposite values, so a store that mixed its boards would soon
        // disagree with the list.
        store.Submit(player, {{"board", value}, {"other", -value}});

        const int start = random.Range(0, PLAYERS + 3), count = random.Range(1, 12);
        expectRows(store.Page("board", start, count), start, count);
        const int position = std::ranges::find(model, player, &Rank::first) - model.begin();
        const int lastStart = std::max(0, static_cast<int>(model.size()) - count);
        // The player stands in the middle unless an end is near, where the window moves to stay
        // full. With 40 players and a count of 5, position 10 starts at 8, position 1 at 0 and
        // position 39 at 35.
        expectRows(store.Around("board", player, count), std::clamp(position - count / 2, 0, lastStart), count);
    }
    // The order is read from the file at the start.
    LeaderboardStore reopened(file);
    expectRows(reopened.Page("board", 0, PLAYERS), 0, PLAYERS);
}

TEST(LeaderboardStore, FollowsScoresThatAnotherProgramWrites) {
    const TempFolder folder;
    const std::string file = folder.Path() / "board.db";
    // Each store keeps an order of its own, so what one writes reaches the other only through the
    // file.
    LeaderboardStore store(file), other(file);
    const PlayerId ann = store.Login({.idHash = "ann"}, "ann's token");
    store.Submit(ann, {{"board", 5}});
    const PlayerId bob = other.Login({.idHash = "bob"}, "bob's token");
    other.Submit(bob, {{"board", 9}});

    const std::vector<BoardRow> rows = store.Page("board", 0, 10);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].player, bob);
    // Ann had position 0 when this store last wrote. With a count of 1 the answer is her row
    // alone, now behind Bob's 9.
    EXPECT_EQ(store.Around("board", ann, 1).at(0).position, 1);
    // Its own write goes on from the order that it read again.
    store.Submit(ann, {{"board", 11}});
    EXPECT_EQ(other.Page("board", 0, 1).at(0).player, ann);
    EXPECT_EQ(store.Page("board", 1, 1).at(0).player, bob);
}

TEST(LeaderboardStore, AWriteThatFailsOrCannotHaveTheFileChangesNothing) {
    const TempFolder folder;
    const std::string file = folder.Path() / "board.db";
    LeaderboardStore store(file);
    const PlayerId ann = store.Login({.idHash = "ann"}, "ann's token"), bob = store.Login({.idHash = "bob"}, "bob's");
    store.Submit(ann, {{"board", 5}});
    const auto board = [&] {
        std::vector<std::pair<PlayerId, int>> rows;
        for (const BoardRow& row : store.Page("board", 0, 10)) rows.emplace_back(row.player, row.value);
        return rows;
    };
    // The first submit succeeds inside the batch, so both the file and the order in memory have to
    // go back when the later part throws.
    EXPECT_THROW(store.Batch([&] {
        store.Submit(bob, {{"board", 9}});
        throw std::runtime_error("a later part of the batch failed");
    }),
                 std::runtime_error);
    // The parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(board(), (std::vector<std::pair<PlayerId, int>>{{ann, 5}}));

    // Ann's token is due to be touched, which a read does when it can.
    Database other(file, "UPDATE tokens SET last_used = last_used - 7200");
    // Takes SQLite's write lock and holds it. Others can still read the file but not write to it
    // until the rollback.
    other.Run("BEGIN IMMEDIATE");
    EXPECT_THROW(store.Submit(bob, {{"board", 7}}), StoreUnavailable);
    EXPECT_THROW(store.SetName(ann, "Ann"), StoreUnavailable);
    EXPECT_THROW(store.Login({.idHash = "carol"}, "carol's"), StoreUnavailable);
    // The token cannot be marked as used now, but that must not cost the player the read.
    EXPECT_EQ(store.PlayerOf("ann's token"), ann);
    EXPECT_EQ(store.Around("board", ann, 3).size(), 1);

    other.Run("ROLLBACK");
    std::this_thread::sleep_for(LeaderboardStore::BUSY_TIME + std::chrono::milliseconds(100));
    // 3 is below the 9 and the 7 that failed. Had either been kept, this lower score would not
    // replace it and the board would not show 3.
    store.Submit(bob, {{"board", 3}});
    EXPECT_EQ(board(), (std::vector<std::pair<PlayerId, int>>{{ann, 5}, {bob, 3}}));
}

}  // namespace
