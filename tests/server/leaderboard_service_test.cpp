#include "server/leaderboard_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/platform/temp_folder.h"
#include "server/leaderboard_store.h"

namespace {

using nlohmann::json;

std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class LeaderboardApi : public testing::Test {
protected:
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

    void Score(const std::string& player, int value) {
        const json body = {{"statistics", {{{"name", "board"}, {"value", value}}}}};
        Accept({"PUT", "/v1/statistics", {}, player, body.dump()});
    }

    json Board(const std::string& player) { return Accept({"GET", "/v1/boards/board", {}, player}).at("entries"); }

    TempFolder folder;
    LeaderboardService service{folder.Path() / "board.db"};
};

TEST_F(LeaderboardApi, ADeviceIsOnePlayerAndActsOnlyOnItself) {
    const std::string ann = Login("ann's device"), bob = Login("bob's device", "C.UTF-8");
    const std::string hostile = "x'); DROP TABLE players; --", longest = Repeated("é", 40);
    Name(ann, longest);
    Name(bob, hostile);
    Score(ann, 1001);
    Score(bob, 1002);
    Score(Login("ann's device", "fr"), 2005);

    const json expected = {
        {{"playerId", "1"}, {"displayName", longest}, {"value", 2005}, {"position", 0}, {"country", "FR"}},
        {{"playerId", "2"}, {"displayName", hostile}, {"value", 1002}, {"position", 1}, {"country", ""}}};
    EXPECT_EQ(Board(ann), expected);
}

TEST_F(LeaderboardApi, RefusesBadRequestsAndChangesNothing) {
    const std::string ann = Login("device");
    Name(ann, "Ann");
    Score(ann, 5);
    const json before = Board(ann);

    const auto name = [&](std::string body) { return ApiRequest{"PUT", "/v1/name", {}, ann, body}; };
    const auto afterAGoodScore = [&](const std::string& item) {
        return ApiRequest{
            "PUT", "/v1/statistics", {}, ann, R"({"statistics":[{"name":"board","value":9},)" + item + "]}"};
    };
    const auto query = [&](std::string path, std::string key, std::string value) {
        return ApiRequest{"GET", path, {{key, value}}, ann};
    };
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
        {name(R"({"displayName":"Eve"})" + std::string(4096, ' ')), 413},
        {{"PUT", "/v1/statistics", {}, ann, R"({"statistics":{}})"}, 400},
        {afterAGoodScore("7"), 400},
        {afterAGoodScore(R"({"name":"board","value":"10"})"), 400},
        {afterAGoodScore(R"({"name":"board","value":10.5})"), 400},
        {afterAGoodScore(R"({"name":"board","value":2147483648})"), 400},
        {afterAGoodScore(R"({"value":10})"), 400},
        {query("/v1/boards/board", "count", "101"), 400},
        {query("/v1/boards/board/around-me", "count", "101"), 400},
        {query("/v1/boards/board", "start", "-1"), 400},
        {query("/v1/boards/board", "count", "3x"), 400},
    };
    for (const auto& [request, status] : cases) {
        const ApiAnswer answer = service.Handle(request);
        EXPECT_EQ(answer.status, status) << request.path << ' ' << request.body.substr(0, 100);
        EXPECT_TRUE(json::parse(answer.body)["error"].is_string());
    }
    EXPECT_EQ(Board(ann), before);
}

TEST_F(LeaderboardApi, StoresNeitherDeviceIdNorToken) {
    const std::string player = Login("a very secret device");
    Name(player, "Findable");

    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream file(entry.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(file), {});
    }
    EXPECT_TRUE(stored.find("Findable") != std::string::npos);
    EXPECT_TRUE(stored.find("a very secret device") == std::string::npos);
    EXPECT_TRUE(stored.find(player.substr(player.find(' ') + 1)) == std::string::npos);
}

TEST(LeaderboardStore, RanksLikeASortedListOfFirstArrivals) {
    constexpr int PLAYERS = 40;
    LeaderboardStore store(":memory:");
    for (int i = 0; i < PLAYERS; ++i) store.Login({.idHash = std::to_string(i)}, std::to_string(i));

    using Rank = std::pair<PlayerId, int>;
    std::vector<Rank> model;
    const auto expectRows = [&](const std::vector<BoardRow>& rows, int start, int count) {
        ASSERT_EQ(std::ssize(rows), std::clamp(static_cast<int>(model.size()) - start, 0, count));
        for (const BoardRow& row : rows) {
            EXPECT_EQ(row.position, start);
            EXPECT_EQ(Rank(row.player, row.value), model[start++]);
        }
    };

    RandomGenerator random(1);
    for (int step = 0; step < 300; ++step) {
        const PlayerId player = random.Range(1, PLAYERS + 1);
        const int value = random.Range(-2, 3 + step / 50);
        const auto held = std::ranges::find(model, player, &Rank::first);
        if (held == model.end()) {
            EXPECT_TRUE(store.Around("board", player, 5).empty());
        }
        if (held == model.end() || held->second < value) {
            if (held != model.end()) model.erase(held);
            model.insert(std::ranges::upper_bound(model, value, std::greater(), &Rank::second), {player, value});
        }
        store.Submit(player, {{"board", value}, {"other", -value}});

        const int start = random.Range(0, PLAYERS + 3), count = random.Range(1, 12);
        expectRows(store.Page("board", start, count), start, count);
        const int position = std::ranges::find(model, player, &Rank::first) - model.begin();
        const int lastStart = std::max(0, static_cast<int>(model.size()) - count);
        expectRows(store.Around("board", player, count), std::clamp(position - count / 2, 0, lastStart), count);
    }
}

}  // namespace
