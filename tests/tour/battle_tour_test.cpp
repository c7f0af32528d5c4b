/*
 * Plays whole battles through the game's own buttons and takes a look at chosen moments. Two
 * helpers steer a fight: one keeps both sides alive for a given time, the other kills enemies
 * until a condition holds, and skipping levels and recruiting build on them. Money is added
 * directly, so a test does not depend on what a fight earns. Many buttons exist only in the state
 * that the presses before them bring about, so the order of steps matters.
 */
#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "battle/units/weapon_object.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "framework/ui/popup_manager.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/battle_stage.h"
#include "tour/tour.h"

namespace {

bool HasPopup() { return !PopupManager::OpenPopups().empty(); }

// An empty side gives 1e9, as there is no health to compare.
template <class Side>
float WeakestOf(const Side& side) {
    float weakest = 1e9f;
    for (const auto& unit : side) weakest = std::min(weakest, unit->CurrentHP());
    return weakest;
}

// Units and their weapons hold their damage separately, so both are set.
template <class Side>
void Blunt(const Side& side, float damage) {
    for (const auto& unit : side) {
        unit->damage = damage;
        for (WeaponObject* weapon : unit->object().template GetAllInChildren<WeaponObject>()) weapon->Damage = damage;
    }
}

// Whatever the balance, blows land and hardly anyone falls.
void Spar(Driver& game, float seconds) {
    // The condition never holds, so the wait runs its full time and serves to set the damage again
    // and again, which also covers units that have just arrived. If the weakest on either side has
    // 1000 health, allies hit for 2 and enemies for 20.
    game.WaitUntil(
        [] {
            const LevelManager& level = *LevelManager::Instance;
            Blunt(level.AllyObjects(), WeakestOf(level.EnemyObjects()) / 500);
            Blunt(level.EnemyObjects(), WeakestOf(level.AllyObjects()) / 50);
            return false;
        },
        seconds);
}

// Strikes down every enemy that appears, until the condition holds.
void Slay(Driver& game, const std::function<bool()>& isDone) {
    const auto strike = [&] {
        // Asked before anything is struck, so whatever fulfils the condition is still alive when
        // the wait ends, such as a boss that has just appeared.
        if (isDone()) return true;
        // Between two levels there may be no level object, and then the wait just goes on.
        if (!GameManager::IsPlaying() || !LevelManager::Instance) return false;
        for (const auto& target : LevelManager::Instance->GetAllTransformLevelObject()) BattleStage::Kill(*target);
        return false;
    };
    if (!game.WaitUntil(strike, 180)) throw PlaytestError("the fight did not end");
}

// Until the level's object is there; it counts from 0.
void SkipToLevel(Driver& game, int level) {
    // The handle turns false once its level is destroyed, which is how the change of level is
    // noticed.
    const Handle<LevelManager> before = LevelManager::Instance;
    // One short of the level asked for, because the end of the present fight leads on to the next:
    // for level 12 this sets 11.
    SessionPref::SetCurrentLevel(level - 1);
    Slay(game, [&] { return !before; });
    // So far only the old level is known to be gone. Another frame passes before the caller works
    // with the new one.
    game.Frame();
}

void Recruit(Driver& game, int ofEachKind) {
    // Put back at the end, so that recruiting leaves the player's money as it was.
    const float money = SessionPref::GetCurrentBattleMoney();
    SessionPref::AddBattleMoney(1e9f);
    const int kinds = static_cast<int>(SessionPref::GetAllUnlockUnitType().size());
    for (int unit = 0; unit < ofEachKind * kinds; ++unit) {
        // Time has to pass between two purchases, and sparring meanwhile keeps the newcomers from
        // deciding the fight.
        Spar(game, 0.04f);
        // Goes round the kinds: with three of them and two of each, the buttons are 0, 1, 2, 0, 1,
        // 2.
        game.Tap(fmt::format("buyUnitBtn#{}", unit % kinds));
    }
    SessionPref::SetBattleMoney(money);
}

}  // namespace

TEST_P(LongTour, TheBattleOfANewPlayer) {
    StartAtHome();
    Press("playButton");
    game->Await("pauseBtn");
    ExpectSound("battle", "the battle");
    Look("battle_start", 0.5f);
    SessionPref::AddBattleMoney(300);
    for (int unit = 0; unit < 3; ++unit) Press("buyUnitBtn", "upgrade");
    Press("upgradeHealthBtn", "upgrade");
    Press("speedBtn");
    Press("pauseBtn");
    Look("battle_pause");
    // The pause popup stays open during this wait, and the battle is resumed only once the button
    // is there.
    ASSERT_TRUE(game->WaitUntil([] { return FindControl("bonusCashBtn") != nullptr; }, 60));
    Press("resumeBtn", "close");
    Look("battle_chest", 0.5f);
    Press("bonusCashBtn");
    Look("battle_lucky_offer");
    Press("LuckyOfferPopup/cancelBtn", "close");

    // Adding the full price makes the unlock affordable whatever the earlier purchases have left.
    SessionPref::AddBattleMoney(GameplayCanvasController::Instance->PriceUnlockNextUnit());
    Press("unlockNewUnitBtn");
    Look("battle_wheel");
    Press("spinBtn", "lucky_spin");
    game->Await("unit_option");
    Look("battle_choose_unit");
    Press("unit_option");

    Slay(*game, [] { return FindControl("buff_option") != nullptr; });
    Look("battle_choose_buff", 2);
    // Opened before the first buff is taken, to see the popup without buffs. The second round
    // opens it again with one.
    Press("infoBtn");
    Look("battle_no_buffs");
    Press("StatBuffPopup/closeBtn");
    Press("buff_option");
    Slay(*game, [] { return FindControl("buff_option") != nullptr; });
    Press("infoBtn");
    Look("battle_buffs");
    Press("StatBuffPopup/closeBtn");
    Press("buff_option");

    SessionPref::AddCrownArchie(120);
    Press("pauseBtn");
    Press("giveUpBtn", "lose");
    game->Await("homeBtn");
    Look("battle_defeat");
}

TEST_P(LongTour, TheLastBattle) {
    StartLateInTheGame([] { SessionPref::UnlockGameSpeed(2); });
    Press("playButton");
    game->Await("pauseBtn");
    const int levels = static_cast<int>(RunTables::Chapter().levelDatas.size());
    // Levels count from 0, so the last is one less than their number.
    SkipToLevel(*game, levels - 1);
    // A choice of buffs may be open at this point or not, and it would cover the battle's buttons.
    if (HasPopup()) Press("buff_option");
    SessionPref::AddBattleMoney(9e10f);
    Spar(*game, 0.1f);
    // Ends when the button is gone, so it needs no number of units and looks at each choice on the
    // way.
    while (FindControl("unlockNewUnitBtn")) {
        Press("unlockNewUnitBtn");
        Press("spinBtn");
        game->Await("unit_option");
        Look(fmt::format("last_choice_{}", SessionPref::GetAllUnlockUnitType().size()));
        Press("unit_option");
        Spar(*game, 0.1f);
    }
    Recruit(*game, 6);
    for (int level = 0; level < 12; ++level) {
        // Controls count from 0 too, so #4 is the fifth button of its name.
        for (const char* button : {"upgradePowersBtn#4", "upgradeHealthBtn#4", "upgradeAtkSpeedBtn#4"}) {
            game->Tap(button);
            Spar(*game, 0.04f);
        }
    }
    Look("last_battle", 0);

    SessionPref::AddCrownArchie(88'888'888);
    Slay(*game, HasPopup);
    ExpectSound("win", "the cleared chapter");
    Look("last_victory_countdown", 0.8f);
    game->Await("homeBtn");
    Look("last_victory");
}

TEST_P(LongTour, EachChapter) {
    // Serves only to read the number of chapters, as each chapter starts afresh in the loop.
    StartAtHome();
    const int chapters = static_cast<int>(SOContainer::GetSO<SOStageData>()->StageDatas.size());
    for (int chapter = 0; chapter < chapters; ++chapter) {
        StartAtHome([&] {
            SessionPref::GetCurrentData().LastChapterUnlocked = chapter;
            // One entry for each chapter up to this one: chapter 2 gets three zeros.
            SessionPref::GetCurrentData().HighestLevels.assign(chapter + 1, 0);
        });
        Look(fmt::format("chapter_{:02}_home", chapter + 1));
        Press("playButton");
        game->Await("pauseBtn");
        // The level rises with the chapter, from 12 in the first to 17 in the sixth.
        SkipToLevel(*game, 12 + chapter);
        if (HasPopup()) Press("buff_option");
        // Shares about twelve units among the kinds, rounded down: five kinds get two each, which
        // makes ten.
        Recruit(*game, 12 / static_cast<int>(SessionPref::GetAllUnlockUnitType().size()));
        Spar(*game, 2);
        EXPECT_FALSE(HasPopup()) << chapter;
        Look(fmt::format("chapter_{:02}_battle", chapter + 1), 0);
    }
}

TEST_P(LongTour, EachDungeonBoss) {
    StartAtHome([] {
        SessionPref::AddTicketAccumulated(20);
        SessionPref::GetCurrentData().LastChapterUnlocked = 2;
        SessionPref::GetCurrentData().HighestLevels.assign(3, 0);
    });
    const auto hasBoss = [] {
        return std::ranges::any_of(LevelManager::Instance->EnemyObjects(), [](auto& enemy) { return enemy->isBoss; });
    };
    const int dungeons = static_cast<int>(SOContainer::GetSO<SODungeon>()->DungeonLevels.size());
    for (int dungeon = 0; dungeon < dungeons; ++dungeon) {
        Press("dungeonTab");
        Press(fmt::format("entry/playBtn#{}", dungeon));
        // The number of waves is not known beforehand. The loop ends at the first victory that
        // offers no next button.
        for (int wave = 1;; ++wave) {
            const std::string name = fmt::format("dungeon_{}_{}", dungeon + 1, wave);
            game->Await("pauseBtn");
            Recruit(*game, 4);
            // Stops as soon as the boss is there. The sparring after it must leave the boss alive
            // for the look, and only then is it struck down.
            Slay(*game, hasBoss);
            Spar(*game, 6);
            EXPECT_TRUE(hasBoss()) << name;
            Look(name + "_boss", 0);
            Slay(*game, HasPopup);
            game->Await("homeButton");
            Look(name + "_won");
            if (!FindControl("nextButton")) break;
            Press("nextButton");
        }
        Press("homeButton");
        AwaitHome();
    }
    Press("dungeonTab");
    Look("dungeon_list");
    Press("entry/playBtn");
    Press("pauseBtn");
    Press("giveUpBtn", "lose");
    Look("dungeon_defeat", 3);
}
