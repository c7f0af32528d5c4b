/*
 * Covers the settings popup's switches and debug grant, then the popup that asks for a rating.
 * Results are read from the clips the audio started, from the captured log and from the saved
 * session. Taking the started clips also empties their list, so each check sees what was played
 * since the last one.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/ui/popup_manager.h"
#include "home/settings/game_util_rate.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "services/review/review_client.h"
#include "support/scenario.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using SettingsPopup = Scenario;

TEST_F(SettingsPopup, SwitchesSilenceTheGameAtOnceAndOutlastARestart) {
    StartAtHome();
    game->Tap("settingBtn");
    game->AwaitAndTap("musicOptionBtn");
    game->Tap("soundOptionBtn");
    EXPECT_EQ(FindControl("SettingPopup/cheatBtn"), nullptr);
    // Drops the clips started before both switches were off, so that the next check covers just
    // the closing tap.
    Audio::TakeStartedClips();
    game->Tap("SettingPopup/closeBtn");
    EXPECT_THAT(Audio::TakeStartedClips(), IsEmpty());

    RestartAtHome();
    game->Tap("settingBtn");
    game->AwaitAndTap("musicOptionBtn");
    // Music is switched on again while sound is still off, so "home" must be the one clip since
    // the restart: the taps made no noise, and the music had not started by itself.
    EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("home"));
    EXPECT_TRUE(FindControl("musicOptionBtn")->object().Find("on")->IsActive());
    EXPECT_FALSE(FindControl("soundOptionBtn")->object().Find("on")->IsActive());

    game->Tap("soundOptionBtn");
    game->Tap("SettingPopup/closeBtn");
    EXPECT_THAT(Audio::TakeStartedClips(), Contains("close"));
}

TEST_F(SettingsPopup, DebugToolsOfferAGrant) {
    options.launch.settings = {"debugTools=true"};
    StartAtHome();
    game->Tap("settingBtn");
    game->AwaitAndTap("SettingPopup/cheatBtn");
    EXPECT_EQ(SessionPref::GetGem(), 100000);
    EXPECT_EQ(SessionPref::GetCrown(), 100000);
    EXPECT_EQ(SessionPref::GetPotion(), 100000);
    EXPECT_GE(SessionPref::GetTicket(), 100000);
}

class Rating : public Scenario {
protected:
    // Passed to RestartAtHome to make the next run fall on another day.
    static constexpr int DAY = 24 * 3600;

    void StartUnrated(const Action& prepare = {}) {
        StartAtHome([&] {
            SessionPref::GetCurrentData().IsRated = false;
            if (prepare) prepare();
        });
    }

    // The callback has to fire even when no popup comes up, which is why the daily test ends with
    // 4 from four asks, two of them silent. The wait gives the popup time to appear.
    void Ask() {
        GameUtil::ShowRate([this] { ++finished; });
        game->Wait(0.6f);
    }

    static bool IsAsking() { return FindControl("RatingPopup/rateBtn") != nullptr; }

    int finished = 0;
    Log::Capture log;
};

// Three stars launch no review and leave the rating open, so the question returns the next day but
// not the same day. Four stars launch the review and end the asking for good.
TEST_F(Rating, AsksOnceADayUntilTheRatingIsGood) {
    StartUnrated();
    Ask();
    game->Tap("star3");
    game->Tap("rateBtn");
    Ask();
    EXPECT_FALSE(IsAsking());
    EXPECT_FALSE(log.Contains("launched"));

    RestartAtHome(DAY);
    Ask();
    game->Tap("star4");
    game->Tap("rateBtn");
    EXPECT_TRUE(log.Contains("Review flow 1 launched"));

    RestartAtHome(DAY);
    Ask();
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(finished, 4);
}

TEST_F(Rating, WithoutAStoreNothingIsLaunchedAndTheRatingStillCounts) {
    StartUnrated();
    RunState<ReviewStore>().isReachable = false;
    Ask();
    // The store is contacted while asking, before rateBtn is tapped, so its absence is logged
    // already here.
    EXPECT_TRUE(log.Contains("StoreNotFound"));
    EXPECT_EQ(finished, 1);

    game->Tap("rateBtn");
    EXPECT_FALSE(log.Contains("launched"));
    EXPECT_TRUE(SessionPref::IsRated());
}

TEST_F(Rating, IsAskedAtCertainWorkshopLevels) {
    const std::tuple<CardType, int, bool> cases[] = {{CardType::BLOCK_DMG, 3, false}, {CardType::BLOCK_DMG, 4, true},
                                                     {CardType::BLOCK_DMG, 9, false}, {CardType::HP, 4, false},
                                                     {CardType::HP, 9, true},         {CardType::HP, 29, true}};
    // Read at the start, so it has to be set first; it pays for the tapped upgrades.
    crowns = 1'000'000;
    StartUnrated();
    game->Tap("labTab");
    game->Tap("defTabBtn");
    // The stat is raised directly to one level below the target and the tap does the last step:
    // for HP 29 it goes from 9 to 28, then the tap makes 29. Levels never go down, so the cases of
    // one stat have to ascend.
    for (const auto& [stat, level, asks] : cases) {
        while (SessionPref::GetLevelWorkShopStat(stat) < level - 1) SessionPref::UpgradeWorkshopStat(stat);
        game->Tap(std::string(EnumName(stat)) + "/upgradeBtn");
        EXPECT_EQ(IsAsking(), asks) << EnumName(stat) << ' ' << level;
        PopupManager::HidePopup();
        game->Frame();
        // Otherwise one question would silence the cases after it for the rest of the day.
        SessionPref::GetCurrentData().IsShowRateInDay = false;
    }
}

TEST_F(Rating, IsAskedWithTheFourthEquippedCard) {
    StartUnrated([] {
        using enum CardType;
        // Two of the four collected cards start out active, so tapping HP equips the third and
        // RANGE the fourth.
        for (const CardType card : {POWER, ASPD, HP, RANGE}) SessionPref::AddCardCollection(card);
        for (const CardType card : {POWER, ASPD}) SessionPref::AddCardActive(card);
        SessionPref::AddCardSlot(1);
    });
    game->Tap("cardTab");
    game->Tap("collection/HP");
    EXPECT_FALSE(IsAsking());
    game->Tap("collection/RANGE");
    EXPECT_TRUE(IsAsking());
}

}  // namespace
