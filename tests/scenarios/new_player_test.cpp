// From an empty save folder to a battle that is the stronger for cards and the workshop, with nothing rigged.

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/ally_object.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "battle_ui/popups/lucky_offer_popup.h"
#include "config/formulas/cal_stat_work_shop.h"
#include "config/formulas/card_stats.h"
#include "engine/scene/time.h"
#include "playtest/auto_player.h"
#include "playtest/sight.h"
#include "playtest/tutorial_player.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"
#include "support/watch_ad.h"

namespace {

const AllyObject& FirstAlly() { return *LevelManager::Instance->AllyObjects().front(); }

class NewPlayer : public Scenario {
protected:
    // Gives the damage of a soldier in its battle.
    float FinishTheTutorial() {
        float damage = 0;
        const auto lookAtTheBattle = [&](const Object& control) {
            // Runs before each tap of the tutorial. The soldier is measured just before a unit is
            // bought, and a later purchase would overwrite the value.
            if (control.Name() == "buyUnitBtn") damage = FirstAlly().damage;
            // Taps made outside a battle end here; the hidden buttons below are a matter of the
            // battle screen.
            if (!GameManager::Instance) return;
            for (const char* hidden : {"pauseBtn", "bonusCashBtn", "blessingBtn"}) {
                EXPECT_EQ(FindControl(hidden), nullptr) << hidden << " at " << control.Name();
            }
        };
        // Its last step brings the player back to the battle tab.
        TutorialPlayer{.beforeTap = lookAtTheBattle}.Play(*game);
        return damage;
    }

    // Opens the chests that are ready, and fights for more, until cards are unlocked and an upgrade can be paid.
    void EarnCardsAndCrowns() {
        const auto hasCards = [] { return SessionPref::IsUnlockFeature(RewardProgress::Card); };
        // Ten rounds are the limit, so a player who earns too little ends in the error below and
        // not in an endless loop.
        for (int round = 0; round < 10; ++round) {
            if (SessionPref::GetCrown() >= CalStatWorkShop::GetPriceNextUpgrade(CardType::POWER) && hasCards()) return;
            // Chests are opened only until cards are unlocked. From then on a round is a fight for
            // crowns, even with another chest ready.
            if (FindControl("readyOpenBtn") && !hasCards()) {
                game->AwaitAndTap("readyOpenBtn");
                game->Wait(2.5f);
                // The card is drawn in the very round that unlocks cards, because the spotlight is
                // expected on the card tab just then.
                if (hasCards()) DrawAndEquipACard();
            } else {
                game->AwaitAndTap("playButton");
                AutoPlayer(*game).Play(1500);
                game->AwaitAndTap("homeBtn");
                AwaitHome();
            }
        }
        // An exception ends the whole test, whereas a failed ASSERT would leave only this helper
        // and let the test go on without its crowns.
        throw PlaytestError("cards and crowns stay out of reach");
    }

    void DrawAndEquipACard() {
        EXPECT_EQ(SpotlightedName(), "cardTab");
        // The path ends on the battle tab, where the next round of EarnCardsAndCrowns looks for
        // its buttons.
        for (const char* control : {"cardTab", "drawNewCardFreeBtn", "claimButton", "collection/POWER", "battleTab"}) {
            game->AwaitAndTap(control);
        }
    }

    void FightWithABoostAPauseAChestASpinAndABuff() {
        // The speed is raised before anything else, since each interruption that follows must give
        // back both the running battle and this same rate.
        game->AwaitAndTap("speedBtn");
        const float boost = Time::Scale();
        EXPECT_GT(boost, 1);
        const auto expectBoostedPlay = [boost](const char* after) {
            EXPECT_TRUE(GameManager::IsPlaying()) << after;
            EXPECT_EQ(Time::Scale(), boost) << after;
        };

        game->Tap("pauseBtn");
        const double pausedAt = Time::Now();
        // The wait runs while the game is paused: the bonus button must still turn up, although
        // game time has not moved at all by the end.
        ASSERT_TRUE(game->WaitUntil([] { return FindControl("bonusCashBtn") != nullptr; }, 60));
        game->Wait(0.5f);
        EXPECT_EQ(Time::Now(), pausedAt);
        game->Tap("resumeBtn");
        expectBoostedPlay("the pause");

        game->Tap("bonusCashBtn");
        // The promise is noted before the claim. Afterwards the money must be at least that much,
        // which leaves room for money from the battle.
        const float promised = SessionPref::GetCurrentBattleMoney() + LuckyOfferPopup::GetCashBonus();
        game->AwaitAndTap("claimBtn");
        WatchAd(*game);
        EXPECT_GE(SessionPref::GetCurrentBattleMoney(), promised);
        expectBoostedPlay("the chest");

        const std::size_t kinds = SessionPref::GetAllUnlockUnitType().size();
        // Adds the full price on top of what is there, so the spin can be paid whatever the battle
        // has earned so far.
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
};

// The stages share one save and build on each other: the tutorial gives the damage to compare
// with, the runs after it bring the card and the crowns for an upgrade, and the last battle shows
// the effect of both.
TEST_F(NewPlayer, FinishesTheTutorialGrowsStrongerAndMeetsAllThatABattleOffers) {
    Launch();
    const float firstDamage = FinishTheTutorial();
    EarnCardsAndCrowns();
    const float cardAlone = SessionPref::GetStatActiveCard(CardType::POWER);
    EXPECT_GT(cardAlone, 1);
    for (const char* control : {"labTab", "attackTabBtn", "POWER/upgradeBtn", "battleTab", "playButton"}) {
        game->AwaitAndTap(control);
    }

    game->Await("pauseBtn");
    // First damage times the card's factor is what the card alone would reach, so the excess must
    // come from the workshop. With a damage of 10 and a factor of 1.5 the soldier has to beat
    // 15.015; the extra 0.1 percent keeps a rounding error from passing as an upgrade.
    EXPECT_GT(FirstAlly().damage, firstDamage * cardAlone * 1.001f);
    EXPECT_GT(FirstAlly().rawDefend, 0) << "the tutorial's own upgrade";
    FightWithABoostAPauseAChestASpinAndABuff();
}

}  // namespace
