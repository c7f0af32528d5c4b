/*
 * Plays through the daily features: login rewards, quests, blessings and the VIP level. The tests
 * tap the real controls but shorten the way by changing the shared quest, blessing and VIP data,
 * which the running game reads too. RestartAtHome moves the clock forward by the seconds it is
 * given, so each test can separate what survives a restart from what ends with the day. Rewards
 * for videos are tried with the video closed early and watched to the end.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/ally_object.h"
#include "config/blessing_data_so.h"
#include "config/vip_data_so.h"
#include "daily/quests/daily_quest_data_so.h"
#include "engine/scene/time.h"
#include "engine/ui/screen.h"
#include "framework/game_signals.h"
#include "framework/ui/popup_manager.h"
#include "playtest/auto_player.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/daily_scenario.h"
#include "support/onlooker.h"
#include "support/watch_ad.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Daily : public DailyScenario {
protected:
    // Finds a quest by a part of its description; the first match wins, so the part must be
    // distinctive. The result is the shared object itself, so changes to it affect the game. An
    // unknown text throws.
    static BaseDailyQuestSO& Quest(std::string_view task) {
        for (BaseDailyQuestSO* quest : SOContainer::GetSO<DailyQuestDataSO>()->DailyQuest()) {
            if (quest->QuestDescription().find(task) != std::string::npos) return *quest;
        }
        throw std::out_of_range("no such quest");
    }

    void EnterBattle() {
        game->AwaitAndTap("playButton");
        game->Await("pauseBtn");
    }

    static BlessingDataSO& Block() { return *SOContainer::GetBlessing(BlessingType::BlockDamage); }
    // There must be at least one ally, so call this only once a battle has begun.
    static AllyObject& FirstAlly() { return *LevelManager::Instance->AllyObjects().front(); }
};

TEST_F(Daily, MissedLoginRewardsWaitAndOnlyTodaysIsLit) {
    // On the third day, days 1 and 2 are missed, 3 is today's and 4 is still to come.
    StartAtHome([] { SessionPref::GetCurrentData().TotalDayOpen = 3; });
    game->Tap("dailyRewardBtn");
    game->Frame();
    for (const int day : {1, 2, 3, 4}) {
        EXPECT_EQ(FindControl(fmt::format("day{}", day))->object().Find("lightEffect")->IsActive(), day == 3) << day;
    }
    // The list and the event count from 0, so day 2 is entry 1 in both.
    Claim("day2", Rewards().DailyRewards[1].Rewards);
    EXPECT_THAT(TakeEvents(), Contains(SentEvent{"daily_reward_claim_day", {{"type", "1"}}}));
    // Days 1 and 3 are still unclaimed, so the dot has to stay.
    EXPECT_TRUE(HasDot("dailyRewardBtn"));
}

TEST_F(Daily, QuestsCountRealPlayPayOnceAndEndWithEitherDay) {
    crowns = 1'000'000;
    StartWithACardEquipped();
    // A goal of 1 lets a single upgrade complete the quest.
    Quest("Lab").valueToComplete = 1;
    game->Tap("labTab");
    game->AwaitAndTap("upgradeBtn");
    EXPECT_EQ(Driver::Text("desTxt"), "[Done] Upgrade Workshop 1 Times");
    game->Tap("battleTab");
    EXPECT_TRUE(HasDot("dailyQuestBtn"));
    game->Tap("dailyQuestBtn");
    game->AwaitAndTap("completeBtn");
    EXPECT_EQ(SessionPref::GetGem(), Quest("Lab").gemReward);
    EXPECT_THAT(Driver::Text("questDescriptionTxt#5"), HasSubstr("Lab")) << "it moves to the end";
    game->Tap("btnClose");
    EXPECT_FALSE(HasDot("dailyQuestBtn"));

    EnterBattle();
    AutoPlayer(*game).Play(30);
    const int kills = Quest("Destroy").currentCount;
    EXPECT_GT(kills, 0);
    EXPECT_GT(Quest("Upgrade Stats").currentCount, 0);
    // An hour later it is still the same day, so counts and claims must be kept.
    RestartAtHome(HOUR);
    EXPECT_EQ(Quest("Destroy").currentCount, kills);
    EXPECT_TRUE(Quest("Lab").isRewarded);

    // Both steps together last 15 hours, yet each one clears the quests, so two different day
    // boundaries must count.
    for (const std::int64_t toNextMidnight : {2 * HOUR, 13 * HOUR}) {
        // A new kill before each restart makes sure there is a count to clear.
        GameSignals::OnDestroyEnemy.Dispatch();
        RestartAtHome(toNextMidnight);
        EXPECT_EQ(Quest("Destroy").currentCount, 0) << toNextMidnight;
        EXPECT_FALSE(Quest("Lab").isRewarded);
    }
}

TEST_F(Daily, ABonusQuestPaysOnlyAfterItsVideo) {
    StartAtHome();
    BaseDailyQuestSO& bonus = Quest("Bonus Quest: ");
    // Filling the count directly leaves only the video between the player and the gems.
    bonus.currentCount = bonus.valueToComplete;
    game->Tap("dailyQuestBtn");
    game->AwaitAndTap("completeAdsBtn");
    CloseAdEarly(*game);
    EXPECT_EQ(SessionPref::GetGem(), 0);
    game->AwaitAndTap("completeAdsBtn");
    WatchAd(*game);
    EXPECT_EQ(SessionPref::GetGem(), bonus.gemReward);
    // Two videos were opened, but only the one watched to the end counts.
    EXPECT_EQ(Quest("Watch").currentCount, 1);
}

TEST_F(Daily, EveryQuestLeadsToAControlAndEvenALockedOneLetsTheSpotlightGo) {
    StartAtHome([] {
        // Everything is locked again except the quests, so the spotlight has to deal with a locked
        // tab.
        SessionPref::GetUnlockFeatureData() = {};
        SessionPref::AddUnlockFeature(RewardProgress::Quest);
    });
    for (const auto& quest : SOContainer::GetSO<DailyQuestDataSO>()->dailyQuestInfos) {
        EXPECT_NE(DestinationPoint::First(quest->pointUI), nullptr) << quest->QuestDescription();
    }
    BaseDailyQuestSO& cards = Quest("Gacha");
    // One draw out of two leaves the quest unfinished, which is when its button leads to the
    // control.
    cards.valueToComplete = 2;
    cards.pointUI = DestinationType::CardBtn;
    GameSignals::OnGachaCards.Dispatch(1);
    game->Tap("dailyQuestBtn");
    game->AwaitAndTap("doingBtn");
    EXPECT_TRUE(PopupManager::OpenPopups().empty());
    EXPECT_EQ(SpotlightedName(), "cardTab");
    game->Wait(1);
    // The tap goes to a place on the screen and not to the control by name. The locked tab does
    // not open, but the spotlight must still end and leave the home screen usable.
    game->TapAt(Screen::CanvasToPixels() * FindControl("cardTab")->object().WorldPosition());
    game->Await("playButton", 1);
}

TEST_F(Daily, TheQuestCountdownRunsToTheNextUniversalMidnight) {
    // Twenty seconds before midnight; starting up uses some of them, so the countdown shows
    // between 10 and 19.
    options.clock = "2026-03-01T23:59:40Z";
    StartAtHome();
    game->Tap("dailyQuestBtn");
    EXPECT_THAT(Driver::Text("txtTimeReset"), testing::StartsWith("00:00:1"));
    // This runs past midnight with the popup open. The countdown holds at one second, and only
    // opening it again starts the new day's count.
    game->Wait(25);
    EXPECT_EQ(Driver::Text("txtTimeReset"), "00:00:01");
    game->Tap("btnClose");
    game->Tap("dailyQuestBtn");
    EXPECT_THAT(Driver::Text("txtTimeReset"), testing::StartsWith("23:59:"));
}

TEST_F(Daily, ABlessingRunsDownOnlyInBattleAndSurvivesARestart) {
    StartAtHome();
    game->Tap("blessingBtn");
    game->AwaitAndTap("blockSlot/btnFree");
    game->Wait(5);
    // Five seconds at home have taken nothing off the ten minutes.
    EXPECT_EQ(Driver::Text("blockSlot/activeMinuteTxt"), "10m0s");
    game->Tap("btnClose");
    EXPECT_TRUE(FindControl("blessingBtn")->object().Find("blockLight/lit")->IsActive());

    EnterBattle();
    game->Tap("pauseBtn");
    const float before = Block().playerInfo.activeTime;
    // The blessing's time goes on running behind the pause popup, as the battle has not been left.
    game->Wait(10);
    const float left = Block().playerInfo.activeTime;
    EXPECT_NEAR(before - left, 10, 1);
    RestartAtHome(HOUR);
    // The hour away costs nothing, so the value must match exactly.
    EXPECT_EQ(Block().playerInfo.activeTime, left);

    EnterBattle();
    EXPECT_EQ(FirstAlly().rawDefend, Block().BlessingValue());
    game->Tap("speedBtn");
    game->Tap("blessingBtn");
    // With two seconds left the blessing ends while the popup is open and the time scale is 0. Its
    // countdown therefore cannot depend on scaled time, and the ally must lose the defence at
    // once.
    Block().playerInfo.activeTime = 2;
    game->Wait(3);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(FirstAlly().rawDefend, 0);
    // The free use is spent, so only the video remains, worth 20 minutes or 1,200 seconds.
    EXPECT_EQ(FindControl("blockSlot/btnFree"), nullptr);
    EXPECT_EQ(Driver::Text("blockSlot/buffTimeTxt"), "20 Minutes");

    game->Tap("blockSlot/btnWatchAds");
    CloseAdEarly(*game);
    EXPECT_FALSE(Block().IsActive());
    game->AwaitAndTap("blockSlot/btnWatchAds");
    WatchAd(*game);
    EXPECT_NEAR(Block().playerInfo.activeTime, 1200, 1);
    EXPECT_EQ(FirstAlly().rawDefend, Block().BlessingValue());
    game->Tap("btnClose");
    EXPECT_TRUE(GameManager::IsPlaying());
    // Closing the popup brings back the speed chosen before it, not the normal 1.
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(Daily, VideosRaiseTheVipLevelForGood) {
    StartAtHome([] {
        // With the free uses spent, the blessings can only be had for videos.
        for (const BlessingType type : EnumValues<BlessingType>()) SessionPref::UseFreeBlessing(type);
    });
    // Two videos now suffice for the first level, and the loop below checks that one is not
    // enough.
    SOContainer::GetSO<VipDataSO>()->watchAdsToUpgrades[0] = 2;
    game->Tap("blessingBtn");
    for (int video = 0; video < 2; ++video) {
        EXPECT_EQ(Driver::Text("vipBox/vipLevelTxt"), "VIP 0");
        game->AwaitAndTap("btnWatchAds");
        WatchAd(*game);
    }
    EXPECT_EQ(Driver::Text("desTxt"), "Achieve VIP 1");
    EXPECT_EQ(Driver::Text("vipBox/vipLevelTxt"), "VIP 1");

    RestartAtHome(DAY);
    game->Tap("vipInfoBtn");
    EXPECT_EQ(Driver::Text("VipInfoPopup/vipLevelTxt"), "VIP 1");
    // The videos already watched are still counted after the level is reached and a day has
    // passed.
    EXPECT_THAT(Driver::Text("adsProcessTxt"), testing::StartsWith("2/"));
    game->Wait(1);
    game->TapAt({540, 60});
    EXPECT_TRUE(PopupManager::OpenPopups().empty()) << "a tap beside the popup closes it";
}

}  // namespace
