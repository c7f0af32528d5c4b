/*
 * Lets the automatic player fight a battle from the home screen to the result, and checks that it
 * closes popups, keeps to its time limit and uses buffs, units and upgrades.
 */
#include "engine/scene/time.h"
#include "framework/ui/popup_manager.h"
#include "playtest/auto_player.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"

using BattleInterface = Scenario;

TEST_F(BattleInterface, TheAutomaticPlayerUsesEveryFreeMeansUntilTheResult) {
    StartAtHome();
    game->AwaitAndTap("playButton");
    AutoPlayer player(*game);
    for (const char* opener : {"pauseBtn", "BattleCanvas/blessingBtn"}) {
        game->AwaitAndTap(opener);
        player.Play(1);
        EXPECT_EQ(PopupManager::OpenPopups().size(), 0U) << opener;
    }
    // Ample money keeps the purchases checked below from depending on earnings.
    SessionPref::AddBattleMoney(100'000);
    const double start = Time::RealNow();
    // Play answers false when the time runs out before the result, and true once it is reached.
    EXPECT_FALSE(player.Play(60));
    EXPECT_NEAR(Time::RealNow() - start, 60, 0.1);

    EXPECT_EQ(SessionPref::GetCurrentGameSpeed(), 1.5f);
    EXPECT_TRUE(HasTakenABuff());
    EXPECT_GT(SessionPref::GetAllUnlockUnitType().size(), 1U);
    const StatisticNextUpgrade first = SessionPref::GetAllCurrentStatisticBattle().front().second.statisticNextUpgrade;
    // The smallest of the four exceeds 1 only if each was upgraded.
    EXPECT_GT(std::min({first.QuantityUnit, first.levelPowers, first.levelHP, first.levelATKSpeed}), 1);

    EXPECT_TRUE(player.Play(1800));
    game->Await("GameOverPopup/homeBtn");
}
