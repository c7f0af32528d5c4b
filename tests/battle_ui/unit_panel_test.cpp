/*
 * Drives the unit panels of a battle: recruiting, upgrades, unlocking new kinds, and their state
 * across levels and dungeon waves. Tests choose the starting kinds before StartBattle, set the
 * money, tap buttons by name and compare labels, money, live units and logged events. Reading the
 * events empties them, so a bare call to Events() discards what came before. A suffix such as #1
 * picks among controls of the same name, counted from 0.
 */
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "battle_screen.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "config/army_bonus.h"
#include "engine/scene/time.h"
#include "framework/game_signals.h"
#include "framework/observer.h"
#include "playtest/sight.h"
#include "save/session_pref.h"

using UnitPanel = BattleScreen;

namespace {

// A grey sprite marks a button that cannot be used now, whether for lack of money, a full army or
// a pause between levels. The control has to be on screen, since the result of FindControl is
// dereferenced unchecked.
bool LooksPayable(std::string_view target) {
    return FindControl(target)->object().Get<Image>()->sprite->name != "ui/button_grey";
}

}  // namespace

TEST_F(UnitPanel, EachStartingKindGetsTheNextTierAndOneFreeUnit) {
    startingKinds = {AllyType::SPEAR, AllyType::ARCHER, AllyType::WIZARD};
    StartBattle();
    EXPECT_EQ(game->Text("totalUnitTxt"), "3/25<sprite index=0>");
    EXPECT_EQ(game->Text("buyUnitBtn/priceText#1"), "$75");
    // The price of the fourth kind: 2500 times ten for each of the two kinds unlocked after the
    // first.
    EXPECT_EQ(game->Text("priceUnlockNewUnitTxt"), "$ 250.0K");
    // The third tier is ten times as strong, and no faster.
    EXPECT_EQ(game->Text("upgradePowersBtn/statisticText#2"), "100.00");
    EXPECT_EQ(game->Text("upgradeHealthBtn/statisticText#2"), "1.0K");
    EXPECT_EQ(game->Text("upgradeAtkSpeedBtn/statisticText#2"), "1.00");
    EXPECT_FLOAT_EQ(Allies()[2]->damage, 100);
    EXPECT_FLOAT_EQ(Allies()[2]->CurrentHP(), 1000);
}

TEST_F(UnitPanel, UnitsGetDearerAndStopAtTheCap) {
    StartBattle();
    GameManager::Instance->maxUnit = 9;
    SetMoney(1000);
    // Starting from one unit, eight recruits reach the cap of 9. The prices add up to 97, which
    // leaves the 903 checked below. Recruits are charged in whole dollars, unlike the upgrades in
    // the next test.
    for (const float price : {3, 4, 6, 8, 11, 15, 21, 29}) {
        const float before = Money();
        game->Tap("buyUnitBtn");
        EXPECT_EQ(before - Money(), price);
    }
    EXPECT_EQ(Events(), Names(8, "game_upgrade_button_click:buy_unit"));
    // There is money left, so the grey comes from the cap.
    EXPECT_FALSE(LooksPayable("buyUnitBtn"));

    game->Tap("buyUnitBtn");
    EXPECT_EQ(Allies().size(), 9U);
    EXPECT_EQ(Money(), 903);
    EXPECT_EQ(Events(), Names());

    Allies().back()->Death();
    EXPECT_EQ(game->Text("totalUnitTxt"), "8/9<sprite index=0>");
    // The total falls to 8 with the death, but the figure on the button stays at 9.
    EXPECT_EQ(game->Text("buyUnitBtn/statisticText"), "9");
}

TEST_F(UnitPanel, AnUpgradeReachesTheLiveUnitsAndCostsItsUnroundedPrice) {
    const struct {
        std::string button, event;
        // A pointer to member lets one loop read a different field of the unit for each button.
        float AllyObject::*stat;
        float price, nextPrice, value;
        const char *valueText, *priceText;
    } cases[] = {
        {"upgradePowersBtn", "power", &AllyObject::damage, 4, 5.92f, 12.2f, "12.20", "$5"},
        {"upgradeHealthBtn", "hp", &AllyObject::rawHPReact, 5, 7.4f, 118, "118.00", "$7"},
        {"upgradeAtkSpeedBtn", "atk_speed", &AllyObject::speedAttack, 6, 9.72f, 1.05f, "1.05", "$9"},
    };
    StartBattle();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        // Enough for the first upgrade and 0.1 short of the second. For power that is 4 + 5.92 -
        // 0.1 = 9.82, and 5.82 after the first tap. This would cover the $5 on the label, so a
        // second purchase would show that the rounded price was charged.
        SetMoney(row.price + row.nextPrice - 0.1f);
        EXPECT_TRUE(LooksPayable(row.button));
        game->Tap(row.button);
        game->Tap(row.button);
        EXPECT_NEAR(Money(), row.nextPrice - 0.1f, 1e-4);
        EXPECT_FALSE(LooksPayable(row.button));
        EXPECT_FLOAT_EQ(Allies()[0]->*row.stat, row.value);
        EXPECT_EQ(game->Text(row.button + "/statisticText"), row.valueText);
        EXPECT_EQ(game->Text(row.button + "/priceText"), row.priceText);
        // One event for two taps: the refused one logs nothing.
        EXPECT_EQ(Events(), Names{"game_upgrade_button_click:" + row.event});
    }
}

TEST_F(UnitPanel, ADoubleRecruitIsPaidForAndHappensOnce) {
    StartBattle();
    SessionPref::UpdateBuffBattle(BuffBattle::SpawnUnit, 200);
    SetMoney(15);
    game->Tap("buyUnitBtn");
    EXPECT_EQ(Allies().size(), 3U);
    // One tap brings two units, each at its own price: 3 + 4 = 7 out of 15.
    EXPECT_EQ(Money(), 8);
    game->Tap("buyUnitBtn");
    EXPECT_EQ(Allies().size(), 4U);
    // The third recruit costs 6, and the 2 left cannot pay the next price of 8, so the double
    // comes down to a single unit.
    EXPECT_EQ(Money(), 2);
}

TEST_F(UnitPanel, NewArchersSpreadOutFromTheMiddle) {
    startingKinds = {AllyType::ARCHER};
    StartBattle();
    // New units take places on alternating sides, one step further out after each pair. The
    // controller is called directly, so no money is needed.
    for (const float x : {-1, 1, -2, 2}) {
        GameplayCanvasController::Instance->SpawnOneUnit(0);
        EXPECT_EQ(Allies().back()->Position().x, x);
    }
}

TEST_F(UnitPanel, ABuffRedrawsItsOwnStatInFull) {
    StartBattle();
    // The buff is a percentage of the raw 100: 100 + 1150% of 100 = 1250. The label then shows the
    // number in full, whereas a starting third tier shows 1000 as 1.0K.
    SessionPref::UpdateBuffBattle(BuffBattle::HP, 1150);
    EXPECT_EQ(game->Text("upgradeHealthBtn/statisticText"), "1,250.00");
    EXPECT_EQ(game->Text("upgradePowersBtn/statisticText"), "10.00");
    EXPECT_FLOAT_EQ(Allies()[0]->rawHPReact, 1250);
}

TEST_F(UnitPanel, EachDungeonWaveStartsWithFreshPanelsAndNoKills) {
    StartAtHome();
    FixTables();
    game->AwaitAndTap("dungeonTab");
    game->AwaitAndTap("dungeonScreen/playBtn");
    game->Await("pauseBtn");
    SetMoney(100);
    Events();
    game->Tap("upgradePowersBtn");
    EXPECT_EQ(Events(), Names{"dungeon_click_upgrade_tab:power"});

    // Evaluated anew at each call, because the current wave changes. The value for the first wave
    // is kept in total before the next one begins.
    const auto ofTotal = [] { return "/" + std::to_string(RunTables::Wave().GetTotalEnemy()); };
    const std::string total = ofTotal();
    const auto slayUntilTheResult = [] {
        // Iterates over a copy, as killing an enemy may change the manager's own list. A handle
        // can also outlive its enemy, hence the test before IsAlive.
        for (const Handle<EnemyObject>& enemy : std::vector(LevelManager::Instance->EnemyObjects())) {
            if (enemy && enemy->IsAlive()) enemy->GetDamage(1e20f, Allies()[0]);
        }
        return !Popups().empty();
    };
    // The predicate runs again and again, so enemies that appear later are killed too, until the
    // result popup opens.
    ASSERT_TRUE(game->WaitUntil(slayUntilTheResult, 300));
    // The boss is not among them.
    EXPECT_EQ(game->Text("BattleCanvas/levelTxt"), total.substr(1) + total);

    game->AwaitAndTap("nextButton");
    EXPECT_EQ(game->Text("BattleCanvas/levelTxt"), "0" + ofTotal());
    // Back to the first price, although power was upgraded in the wave before.
    EXPECT_EQ(game->Text("upgradePowersBtn/priceText"), "$4");
    EXPECT_EQ(FindControl("buyUnitBtn#1"), nullptr);
    EXPECT_EQ(Allies().size(), 1U);
}

TEST_F(UnitPanel, NothingAnswersBetweenTwoLevels) {
    StartBattle();
    // Enough for each purchase tried below, so a refusal can only come from the state between the
    // levels.
    SetMoney(5000);
    KillAllEnemies();
    EXPECT_FALSE(LooksPayable("buyUnitBtn"));
    Events();
    for (const char* button :
         {"buyUnitBtn", "upgradePowersBtn", "unlockNewUnitBtn", "pauseBtn", "blessingBtn", "speedBtn"}) {
        game->Tap(button);
    }
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(Popups(), Names());
    EXPECT_EQ(Events(), Names());
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(game->WaitUntil(GameManager::IsPlaying));
    EXPECT_EQ(game->Text("levelTxt"), "Level 2/30");
    EXPECT_TRUE(LooksPayable("buyUnitBtn"));
    EXPECT_TRUE(LooksPayable("unlockNewUnitBtn"));
}

TEST_F(UnitPanel, TheBattleTakesItsListenersAwayWithIt) {
    // Counts the listeners on two observer keys and two signals that the battle screen may
    // subscribe to. A listener left behind would be called for panels that are gone.
    const auto listeners = [] {
        return std::vector{Observer::GetActionList(ObserverKey::ON_CHANGE_BATTLE_MONEY).size(),
                           Observer::GetActionList(ObserverKey::ON_CHANGE_CURRENCY).size(),
                           GameSignals::OnUpgradeBuffBattle.ListenerCount(), ArmyBonus::OnChanged.ListenerCount()};
    };
    startingKinds = {AllyType::SPEAR, AllyType::ARCHER};
    StartAtHome();
    FixTables();
    const auto atHome = listeners();
    EnterBattle();
    // Without this check, the final comparison would also pass if the battle registered nothing.
    ASSERT_NE(listeners(), atHome);

    game->Tap("pauseBtn");
    game->AwaitAndTap("giveUpBtn");
    game->AwaitAndTap("dungeonHomeBtn");
    AwaitHome();
    EXPECT_EQ(listeners(), atHome);
}

TEST_F(UnitPanel, SpinsBringInEveryKindAndThenTheUnlockGoes) {
    StartBattle();
    // The label cuts off the fraction, and the 0.1 missing from 2500 is enough to refuse the
    // unlock.
    SetMoney(2499.9f);
    EXPECT_EQ(game->Text("battleMoneyTxt"), "$2,499");
    game->Tap("unlockNewUnitBtn");
    EXPECT_EQ(Popups(), Names());

    for (const float price : {2500, 25'000, 250'000, 2'500'000}) {
        const Object& unlock = FindControl("unlockNewUnitBtn")->object();
        // The unlock button has to remain the last child of its row as new panels are added, so it
        // is looked up again in each pass.
        EXPECT_EQ(unlock.Parent()->Children().back().get(), &unlock);
        SetMoney(price);
        game->Tap("unlockNewUnitBtn");
        EXPECT_EQ(Money(), 0);
        game->AwaitAndTap("spinBtn");
        game->Tap("spinBtn");
        game->Await("unit_option");
        EXPECT_EQ(Popups(), Names{"ChooseAUnitPopup"});
        EXPECT_EQ(Time::Scale(), 0);
        // While several kinds are missing, the spin offers two different ones. At the last price
        // one kind is left and so is one option.
        if (price < 2'500'000) {
            EXPECT_NE(game->Text("nameUnitTxt#0"), game->Text("nameUnitTxt#1"));
        } else {
            EXPECT_EQ(FindControl("unit_option#1"), nullptr);
        }
        game->Tap("unit_option");
        EXPECT_TRUE(GameManager::IsPlaying());
    }
    EXPECT_EQ(FindControl("unlockNewUnitBtn"), nullptr);
    ASSERT_EQ(Allies().size(), 5U);
    // The fifth tier multiplies the base damage of 10 by 1000.
    EXPECT_FLOAT_EQ(Allies()[4]->damage, 10'000);
    for (const char* end : {"buyUnitBtn#0", "buyUnitBtn#4"}) EXPECT_TRUE(BringWithinReach(*FindControl(end))) << end;
}
