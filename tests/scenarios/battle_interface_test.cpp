#include "battle/game_manager.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "battle_ui/popups/lucky_offer_popup.h"
#include "engine/scene/time.h"
#include "framework/ui/popup_manager.h"
#include "playtest/auto_player.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/scenario.h"
#include "support/watch_ad.h"

using BattleInterface = Scenario;

namespace {

bool HasTakenABuff() {
    return std::ranges::any_of(SessionPref::GetBuffInGame().Stats, [](const auto& buff) { return buff.Value > 0; });
}

}  // namespace

TEST_F(BattleInterface, OneBattleWithABoostAPauseAChestASpinAndABuff) {
    StartAtHome();
    game->AwaitAndTap("playButton");
    game->AwaitAndTap("speedBtn");
    const auto expectBoostedPlay = [](const char* after) {
        EXPECT_TRUE(GameManager::IsPlaying()) << after;
        EXPECT_EQ(Time::Scale(), 1.5f) << after;
    };
    expectBoostedPlay("the boost");

    game->Tap("pauseBtn");
    const double pausedAt = Time::Now();
    ASSERT_TRUE(game->WaitUntil([] { return FindControl("bonusCashBtn") != nullptr; }, 60));
    game->Wait(0.5f);
    EXPECT_EQ(Time::Now(), pausedAt);
    game->Tap("resumeBtn");
    expectBoostedPlay("the pause");

    game->Tap("bonusCashBtn");
    const float promised = SessionPref::GetCurrentBattleMoney() + LuckyOfferPopup::GetCashBonus();
    game->AwaitAndTap("claimBtn");
    WatchAd(*game);
    EXPECT_GE(SessionPref::GetCurrentBattleMoney(), promised);
    expectBoostedPlay("the chest");

    const std::size_t kinds = SessionPref::GetAllUnlockUnitType().size();
    SessionPref::AddBattleMoney(GameplayCanvasController::Instance->PriceUnlockNextUnit());
    game->Tap("unlockNewUnitBtn");
    game->AwaitAndTap("spinBtn");
    game->AwaitAndTap("unit_option#1");
    EXPECT_EQ(SessionPref::GetAllUnlockUnitType().size(), kinds + 1);
    expectBoostedPlay("the spin");

    // The chest's money carries the army to the first choice.
    AutoPlayer(*game).Play(3);
    game->AwaitAndTap("buff_option", 180);
    EXPECT_TRUE(HasTakenABuff());
    expectBoostedPlay("the buff");
}

TEST_F(BattleInterface, TheAutomaticPlayerUsesEveryFreeMeansUntilTheResult) {
    StartAtHome();
    game->AwaitAndTap("playButton");
    AutoPlayer player(*game);
    for (const char* opener : {"pauseBtn", "BattleCanvas/blessingBtn"}) {
        game->AwaitAndTap(opener);
        player.Play(1);
        EXPECT_EQ(PopupManager::OpenPopups().size(), 0U) << opener;
    }
    SessionPref::AddBattleMoney(100'000);
    const double start = Time::RealNow();
    EXPECT_FALSE(player.Play(60));
    EXPECT_NEAR(Time::RealNow() - start, 60, 0.1);

    EXPECT_EQ(SessionPref::GetCurrentGameSpeed(), 1.5f);
    EXPECT_TRUE(HasTakenABuff());
    EXPECT_GT(SessionPref::GetAllUnlockUnitType().size(), 1U);
    const StatisticNextUpgrade first = SessionPref::GetAllCurrentStatisticBattle().front().second.statisticNextUpgrade;
    EXPECT_GT(std::min({first.QuantityUnit, first.levelPowers, first.levelHP, first.levelATKSpeed}), 1);

    EXPECT_TRUE(player.Play(1800));
    game->Await("GameOverPopup/homeBtn");
}
