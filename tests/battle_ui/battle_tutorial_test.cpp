/*
 * Plays a battle from launch and checks where the tutorial halts it. A halt shows as a named
 * control in the spotlight, a time scale of 0 and a battle that still counts as playing. SetUp
 * enters the battle; the tests then set the money that makes a step due and tap the spotlighted
 * button to go on.
 */
#include "battle/game_manager.h"
#include "battle_screen.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "engine/scene/time.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "tutorial/focus_item.h"

namespace {

class BattleTutorial : public BattleScreen {
protected:
    void SetUp() override {
        Launch();
        AwaitHome();
        FixTables();
        EnterBattle();
    }

    static std::string Spotlighted() {
        const Object* target = GameplayCanvasController::Instance->Spotlight().Target();
        return target ? target->Name() : "";
    }

    void ExpectStopAt(const std::string& button) {
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(game->WaitUntil([&] { return Spotlighted() == button; }, 6)) << button;
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(GameManager::IsPlaying());
    }
};

}  // namespace

TEST_F(BattleTutorial, StopsForARecruitAtExactlyThreeAndThenForTheSpeed) {
    for (const char* hidden : {"pauseBtn", "blessingBtn", "speedBtn"}) EXPECT_EQ(FindControl(hidden), nullptr);
    // 3.5 would pay for the first recruit at 3, yet no spotlight comes in 50 seconds: the step
    // waits for exactly 3.
    SetMoney(3.5f);
    game->Wait(50);
    EXPECT_EQ(Spotlighted(), "");
    EXPECT_EQ(FindControl("bonusCashBtn"), nullptr);

    SetMoney(3);
    ExpectStopAt("buyUnitBtn");
    game->AwaitAndTap("buyUnitBtn");
    EXPECT_EQ(Allies().size(), 2U);
    ExpectStopAt("tutorialX2Btn");
    // Reading the events also empties them, so the check below sees the speed tap alone.
    Events();
    game->AwaitAndTap("tutorialX2Btn");
    game->Tap("speedBtn");
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(Events(), Names{"game_up_speed_click"});
    EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 4);
}

TEST_F(BattleTutorial, AStepThatComesDueAsALevelIsWonWaitsForTheNextLevel) {
    // A kill is paid before its victim falls.
    SetMoney(3);
    KillAllEnemies();
    ExpectStopAt("buyUnitBtn");
    game->AwaitAndTap("buyUnitBtn");
    game->Wait(1);
    KillAllEnemies();
    ExpectStopAt("tutorialX2Btn");
    game->AwaitAndTap("tutorialX2Btn");
    EXPECT_EQ(SessionPref::GetCurrentLevel(), 2);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(BattleTutorial, ATapThatBuysNothingStillStartsTheClock) {
    SetMoney(3);
    ExpectStopAt("buyUnitBtn");
    // The stop came with 3 in hand. With 0 the tap cannot buy, and a clock left at scale 0 would
    // freeze the battle.
    SetMoney(0);
    game->Wait(0.5f);
    game->Tap("buyUnitBtn");
    EXPECT_EQ(Time::Scale(), 1);
}
