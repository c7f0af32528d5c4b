/*
 * Sets up a benchmark battle of even sides and keeps both at full strength while it runs. The
 * constructor rewrites the shared unit tables before it awaits the home screen, so every battle of
 * this object uses the changed strengths. Enter starts a battle and runs the warm-up through
 * Frame, which first tops up the sides and then advances the game. Leave returns to the home
 * screen, where Enter can begin again.
 */
#include "staged_battle.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/enemy_object.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "config/formulas/unit_stats.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "framework/constants.h"
#include "playtest/settled_player.h"
#include "save/session_pref.h"

namespace {

constexpr float HEALTH = 200;
constexpr float DAMAGE = 10;
// Makes up for the allies' workshop.
constexpr float ENEMY_EDGE = 2;
// The sides gain a unit a frame, so a side may have no more units than there are frames here, or
// it would still be growing when the count of the fallen begins.
constexpr int WARM_UP_FRAMES = 5 * BenchGame::FPS;
constexpr Rect ENEMY_CAMP{{-5.5f, 11}, {5.5f, 14.5f}};

// The new entries go in front of those the table already has, which stay in the list behind them.
template <class Kind>
void SetStrength(Kind& kind, float healthScale, float damageScale) {
    kind.StatisticDefault.insert(kind.StatisticDefault.begin(), {{StatisticType::HP, HEALTH * healthScale},
                                                                 {StatisticType::Damage, DAMAGE * damageScale}});
}

// An ally's base is divided by its tier and workshop scales, so that multiplying by them gives the
// plain figure again. With a tier of 2 and an upgrade of 1.25, health is set to 200 / 2.5 = 80.
// Enemies get 400 health and 20 damage.
void EvenTheSides() {
    SOUnitTemplate& units = *SOContainer::GetSO<SOUnitTemplate>();
    std::vector<AllyType>& startingKinds = SOContainer::GetSO<SOStageData>()->StageDatas.front().DefaultAllyType;
    startingKinds.clear();
    for (AllyTemplateContainer& kind : units.allyTemplateContainers) {
        startingKinds.push_back(kind.Type);
        // The kind was just added, so the size is its number counted from 1.
        const float tier = StatIngame::TierOfKind(static_cast<int>(startingKinds.size())).StatScale;
        SetStrength(kind, 1 / (tier * GameUtil::GetStatUpgrade(kind.Type, CardType::HP)),
                    1 / (tier * GameUtil::GetStatUpgrade(kind.Type, CardType::POWER)));
    }
    for (EnemyTemplateContainer& kind : units.enemyTemplateContainers) SetStrength(kind, ENEMY_EDGE, ENEMY_EDGE);
}

// The serial goes round the panels, so the kinds take turns: with 5 panels, serial 5 is the first
// again.
void SendAlly(int serial) {
    const auto& panels = GameplayCanvasController::Instance->InfoUpgradeList();
    panels[serial % panels.size()]->SpawnUnit();
}

void SendEnemy(int serial) {
    const auto& kinds = SOContainer::GetSO<SOUnitTemplate>()->enemyTemplateContainers;
    const Vec2 place{Random::Range(ENEMY_CAMP.min.x, ENEMY_CAMP.max.x),
                     Random::Range(ENEMY_CAMP.min.y, ENEMY_CAMP.max.y)};
    const Template<EnemyObject> kind(kinds[serial % kinds.size()].Template);
    LevelManager::Instance->OnEnemyAdd(kind.CreateAt(place, 180, &LevelManager::Instance->object()));
}

}  // namespace

// An odd number of units is rounded down: 7 gives 3 on each side.
StagedBattle::StagedBattle(int units) : unitsPerSide(units / 2) {
    EvenTheSides();
    SettledPlayer::AwaitHome(game);
}

void StagedBattle::Enter() {
    SessionPref::SaveGameSpeed(SPEED);
    SessionPref::SetTimerGameSpeed(GameplayConstance::TIMER_GAME_SPEED_2x);
    SessionPref::SetCurrentStage(0);
    game.AwaitAndTap("playButton");
    game.Await("pauseBtn");
    // Starts the growth anew, as an earlier battle leaves this at full size.
    sideSize = 0;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) Frame();
    // Units sent so far filled the sides as well as replacing losses. From here on, one is sent
    // only for one that is gone.
    alliesSent = enemiesSent = 0;
}

void StagedBattle::Frame() {
    // Read before the game's frame, since the check below needs to see the boost run down within
    // it.
    const float boostLeft = SessionPref::GetTimerGameSpeed();
    Reinforce();
    game.Frame();
    BenchGame::Require(Time::Scale() == SPEED && SessionPref::GetTimerGameSpeed() < boostLeft, "a boosted battle");
}

void StagedBattle::Leave() {
    game.Tap("pauseBtn");
    game.AwaitAndTap("giveUpBtn");
    game.AwaitAndTap("GameOverPopup/homeBtn");
    SettledPlayer::AwaitHome(game);
}

void StagedBattle::Reinforce() {
    // The sides grow to their size a unit a frame, since a crowd put on one spot would burst off the field.
    sideSize = std::min(sideSize + 1, unitsPerSide);
    // Both loops read the live counts again after each unit, so a unit sent has to appear in them
    // at once for the loops to end.
    const LevelManager& level = *LevelManager::Instance;
    while (level.GetCurrentTotalUnit() < sideSize) SendAlly(alliesSent++);
    while (std::ssize(level.EnemyObjects()) < sideSize) SendEnemy(enemiesSent++);
}
