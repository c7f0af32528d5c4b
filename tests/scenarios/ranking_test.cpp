/*
 * Plays the leaderboard popup end to end: against a server process shared by two devices, against
 * an address where nothing answers, and against an in-process HTTP server with canned rows. The
 * fixture's helpers build on each other: a device starts and logs in, a profile is created, won
 * levels send a score, and the board is opened and read back as strings. Launch settings, save
 * folder and locale are read when the game starts, so each test sets them first. Network answers
 * arrive in real time, so they are awaited by wall clock instead of by game time.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "battle/game_manager.h"
#include "battle/units/base_object.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "framework/ui/popup_manager.h"
#include "home/ranking/rank_views.h"
#include "home/ranking/ranking_popup.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "services/leaderboard/leaderboard_manager.h"
#include "support/battle_stage.h"
#include "support/scenario.h"
#include "support/server_process.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ranking : public Scenario {
protected:
    // The environment belongs to the whole process, so a locale set by StartDevice would otherwise
    // leak into tests that run later.
    ~Ranking() override { unsetenv("LC_MESSAGES"); }

    // The network takes real time, however fast the game's own runs.
    void AwaitAnswer(const std::function<bool()>& hasCome) {
        // The condition is tested before the clock, so an answer that lands in the last frame
        // still counts. Frames keep running meanwhile, because the game handles its answers there,
        // and the throw ends a test that would otherwise hang.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!hasCome()) {
            if (std::chrono::steady_clock::now() > limit) throw PlaytestError("no answer came");
            game->Frame();
            std::this_thread::yield();
        }
    }

    // A device is its save folder plus a locale: passing the same folder again restarts the same
    // device with its account. The old game goes first, before the environment changes under it.
    // LC_ALL has to be unset because it overrides LC_MESSAGES. The locale decides the flag on the
    // board, so fr_FR.UTF-8 ends up as flags/fr.
    void StartDevice(const TempFolder& save, const char* locale) {
        game.reset();
        unsetenv("LC_ALL");
        setenv("LC_MESSAGES", locale, 1);
        options.launch.saveDir = save.Path();
        StartAtHome();
        AwaitAnswer(LeaderboardManager::IsLoggedIn);
    }

    // Stops short of submitting, so that callers can check what nextBtn does. The field is emptied
    // first, as typing adds to what is already there. Avatar indexes start at 0.
    void EnterProfile(const std::string& name, int avatar) {
        game->AwaitAndTap("rankingBtn");
        game->AwaitAndTap("nameInput");
        while (!game->Text("nameInput/typed").empty()) game->Frame({{InputEvent::Kind::Backspace}});
        game->Type(name);
        game->Tap("avatarContainer/btn#" + std::to_string(avatar));
    }

    // The profile counts as set after the server has answered, so closing the popup has to wait
    // for that.
    void SetProfile(const std::string& name, int avatar) {
        EnterProfile(name, avatar);
        game->Tap("nextBtn");
        AwaitAnswer(SessionPref::IsSetProfile);
        game->AwaitAndTap("RankingPopup/close");
    }

    // The wait's condition does the fighting: until the first chapter's progress reaches the
    // count, each check kills whatever the level holds. Progress is tested first so that the wait
    // can end even when no battle is running. A failed ASSERT_TRUE leaves this helper but not the
    // calling test.
    void WinLevels(int count) {
        game->AwaitAndTap("playButton");
        ASSERT_TRUE(game->WaitUntil([&] {
            if (SessionPref::GetHighestLevelChapter(0) >= count) return true;
            if (!GameManager::IsPlaying() || !LevelManager::Instance) return false;
            for (const auto& target : LevelManager::Instance->GetAllTransformLevelObject()) BattleStage::Kill(*target);
            return false;
        }));
        // Requests are answered in order, so the score has arrived when this one has.
        bool answered = false;
        LeaderboardManager::GetLeaderboardTop3("campaign_board", [&](const auto& /*rows*/) { answered = true; });
        AwaitAnswer([&] { return answered; });
    }

    // The podium and the scrolling list load separately, so the board is ready once the first is
    // visible and the second has stopped loading.
    void OpenBoard() {
        game->AwaitAndTap("rankingBtn");
        AwaitAnswer([] { return IsShown("topsUI") && !IsShown("loadingRankScrollUI"); });
    }

    // Dereferences both lookups unchecked: the popup has to be in the scene and the part has to
    // exist, even if it is inactive.
    static Object& Part(std::string_view name) { return *Scenes::Find<RankingPopup>()->object().Find(name); }
    static bool IsShown(std::string_view name) { return Part(name).IsActive(); }

    // Each player shown there, as "position name avatar flag progress".
    static std::vector<std::string> Players(std::string_view where) {
        // Podium places have no positionTxt, so their entries start with the name: the same player
        // reads "1 Bo avatars/8 flags/vn 1-3" in the list and "Bo avatars/8 flags/vn 1-3" on the
        // podium. Progress is cut from the last space on, which also supplies the separator; a
        // text without a space would make substr throw.
        std::vector<std::string> players;
        for (const TopRankUI* view : Part(where).GetAllInChildren<TopRankUI>()) {
            const Object& row = view->object();
            const auto text = [&](const char* name) { return row.Find(name)->Get<Label>()->Text(); };
            const auto picture = [&](const char* name) { return row.Find(name)->Get<Image>()->sprite->name; };
            const std::string points = text("pointTxt");
            players.push_back((row.Find("positionTxt") ? text("positionTxt") + " " : "") + text("nameTxt") + " " +
                              picture("avt") + " " + picture("countryFlag") + points.substr(points.rfind(' ')));
        }
        return players;
    }

    // Looks through the labels visible right now for an exact match, so it has to be asked while
    // the toast is still up.
    static bool Toasts(std::string_view text) {
        return std::ranges::any_of(Sight::Now().texts, [&](const auto& shown) { return shown.label->Text() == text; });
    }
};

TEST_F(Ranking, TwoDevicesSeeEachOtherOnOneServer) {
    // Locals are destroyed in reverse order, so the server goes before the folder that holds its
    // database.
    const TempFolder serverFolder, annsPhone, bosPhone;
    const ServerProcess server(serverFolder.Path() / "board.db");
    options.launch.settings = {"leaderboardUrl=" + server.Url()};
    const std::string ann = "Ann_Lee avatars/3 flags/fr 1-2";
    const std::string bo = "Bo avatars/8 flags/vn 1-3";

    StartDevice(annsPhone, "fr_FR.UTF-8");
    SetProfile("Ann_Lee", 3);
    WinLevels(1);

    StartDevice(bosPhone, "vi_VN.UTF-8");
    SetProfile("Bo", 8);
    WinLevels(2);
    // A second start from the same folder leaves the battle and shows that the saved account is
    // recognised.
    StartDevice(bosPhone, "vi_VN.UTF-8");
    OpenBoard();
    EXPECT_THAT(Players("rankTagPlayer"), ElementsAre("1 " + bo));
    EXPECT_THAT(Players("list"), ElementsAre("1 " + bo, "2 " + ann));

    StartDevice(annsPhone, "fr_FR.UTF-8");
    OpenBoard();
    EXPECT_THAT(Players("rankTagPlayer"), ElementsAre("2 " + ann));
    EXPECT_THAT(Players("firstPlace"), ElementsAre(bo));
    EXPECT_THAT(Players("secondPlace"), ElementsAre(ann));
    EXPECT_THAT(Players("thirdPlace"), IsEmpty());
    // The game is a fixture member and would outlive the server and the folders, which are locals
    // of this test.
    game.reset();
}

TEST_F(Ranking, TheProfileNeedsANameAndTakesNoLongerOneThanTheBackend) {
    StartAtHome();
    EnterProfile("", 0);
    game->Tap("nextBtn");
    game->Wait(1);
    EXPECT_TRUE(Toasts("Must have at least 1 character in the name"));
    EXPECT_FALSE(SessionPref::IsSetProfile());

    game->Tap("nameInput");
    // Each letter takes two bytes in UTF-8, so 120 bytes are typed, and the account must still be
    // created.
    for (int letter = 0; letter < 60; ++letter) game->Type("é");
    game->Tap("nextBtn");
    game->Wait(1);
    EXPECT_TRUE(Toasts("Account was created"));
    EXPECT_THAT(PopupManager::OpenPopups(), ElementsAre(Scenes::Find<RankingPopup>()));
}

// The backend would refuse them for the same reasons.
TEST_F(Ranking, TheProfileSaysWhyANameWouldNotShowAsTyped) {
    StartAtHome();
    // The messages are compared whole. The last name puts five marks on one letter, one over the
    // limit its message gives.
    const std::pair<const char*, const char*> cases[] = {
        {"Ann\xE2\x80\xAE", "The name cannot hold direction marks"},
        {"A\xE2\x80\x8Bnn", "The name cannot hold invisible characters"},
        {"Ann\xC2\x85", "The name cannot hold control characters"},
        {" \xE3\x80\x80 ", "The name must have at least 1 visible character"},
        {"Zo\xCC\x81\xCC\x82\xCC\x83\xCC\x84\xCC\x85", "At most 4 marks can go on one letter"}};
    for (const auto& [name, why] : cases) {
        EnterProfile(name, 1);
        game->Tap("nextBtn");
        game->Wait(1);
        EXPECT_TRUE(Toasts(why)) << why;
        // A refusal must leave the form usable. Closing it then lets the next EnterProfile begin
        // at rankingBtn again.
        game->Await("nextBtn");
        game->Tap("closeBtn");
    }
    EXPECT_FALSE(SessionPref::IsSetProfile());
}

TEST_F(Ranking, OfflineTheProfileCanBeRetriedAndTheBoardKeepsWaiting) {
    // Nothing is expected to listen on port 1, so requests fail without leaving the machine.
    options.launch.settings = {"leaderboardUrl=http://127.0.0.1:1"};
    StartAtHome();
    EnterProfile("Ann", 1);
    game->Tap("nextBtn");
    AwaitAnswer([] { return Toasts("Network error, please try again later"); });
    EXPECT_FALSE(SessionPref::IsSetProfile());
    game->Await("nextBtn");
    game->Tap("closeBtn");

    // Marks the profile as done locally, so that rankingBtn leads to the board instead of the
    // form.
    SessionPref::CompleteSetProfile();
    game->AwaitAndTap("rankingBtn");
    game->Wait(2);
    EXPECT_TRUE(IsShown("loadingTop3UI") && IsShown("loadingRankScrollUI") && IsShown("loadingRankPlayerUI"));
    EXPECT_THAT(Players("mainUI"), IsEmpty());
}

TEST_F(Ranking, AnAnswerToAClosedPopupIsDropped) {
    StartAtHome();
    EnterProfile("Ann", 1);
    // Input events are in pixels while the button's position is in canvas units. Press and release
    // share one frame, so the popup can be hidden right after the request goes out.
    const Vec2 next = Screen::CanvasToPixels() * FindControl("nextBtn")->object().WorldPosition();
    game->Frame({{InputEvent::Kind::Press, next}, {InputEvent::Kind::Release, next}});
    PopupManager::HidePopup();
    game->Wait(1);
    EXPECT_THAT(PopupManager::OpenPopups(), IsEmpty());

    // No expectation follows: reaching the end shows that hiding the popup one frame after it
    // opened does no harm.
    PopupManager::ShowPopup<RankingPopup>();
    game->Frame();
    PopupManager::HidePopup();
    game->Wait(1);
}

TEST_F(Ranking, WhateverOtherPlayersAreCalledItIsShownAsPlainText) {
    std::string rows;
    // The expected texts lose everything from the last underscore on, so Ann_-1 is shown as Ann.
    // The rows share one playerId yet must stay four rows, and that id differs from the one given
    // at login. The value 2005 reads as 2-5.
    for (const char* name : {"<size=900%>X_77", "Ann_-1", "Bo_2", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW_1"}) {
        rows += fmt::format(R"({}{{"playerId":"2","displayName":"{}","value":2005,"position":0,"country":"ZZ"}})",
                            rows.empty() ? "" : ",", name);
    }
    httplib::Server backend;
    const auto answer = [](std::string body) {
        return [body](const auto& /*request*/, auto& response) { response.set_content(body, "application/json"); };
    };
    backend.Post(".*", answer(R"({"playerId":"1","token":"t"})"));
    backend.Put(".*", answer("{}"));
    backend.Get(".*", answer(R"({"entries":[)" + rows + "]}"));
    // The port is chosen here, before the game starts, so the URL is known in time.
    options.launch.settings = {
        fmt::format("leaderboardUrl=http://127.0.0.1:{}", backend.bind_to_any_port("127.0.0.1"))};
    // The jthread's destructor requests a stop and then joins. The callback turns that request
    // into backend.stop(), without which listen_after_bind would never return and the join would
    // hang.
    const std::jthread serving([&](const std::stop_token& stop) {
        const std::stop_callback onStop(stop, [&] { backend.stop(); });
        backend.listen_after_bind();
    });

    StartAtHome(SessionPref::CompleteSetProfile);
    AwaitAnswer(LeaderboardManager::IsLoggedIn);
    OpenBoard();
    EXPECT_THAT(Players("firstPlace"), ElementsAre("<size=900%>X avatars/0 icons/flag_unknown 2-5"));
    EXPECT_THAT(Players("secondPlace"), ElementsAre("Ann avatars/0 icons/flag_unknown 2-5"));
    EXPECT_EQ(Players("list").size(), 4);
    EXPECT_TRUE(IsShown("loadingRankPlayerUI"));
    // Both names must fit their label without shrinking to half of it: in a label 100 wide,
    // anything above 50 and up to 100 passes.
    for (const char* target : {"list/nameTxt#0", "list/nameTxt#3"}) {
        const Label& name = *FindLabel(target);
        EXPECT_LE(name.NativeSize().x, name.object().Size().x) << target;
        EXPECT_GT(name.NativeSize().x, name.object().Size().x / 2) << target;
    }
}

}  // namespace
