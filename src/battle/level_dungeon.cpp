// A dungeon wave: its timed groups, its boss, its reward and the hand-over to the next.

#include <fmt/core.h>

#include "battle/battle_view.h"
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "config/formulas/cal_util.h"
#include "config/so_unit_template.h"
#include "engine/core/random.h"
#include "save/session_dungeon.h"
#include "save/session_player.h"
#include "save/session_run.h"
#include "services/analytics/analytics_utils.h"

namespace {

// How much each of a group's enemies adds to the side of the square that they land in.
constexpr float SPREAD_PER_ENEMY = 0.25f;

// Works from the run's current level, so it has to run before OnWinDungeon moves that level on.
void PayWaveReward() {
    const auto [potions, gems] =
        CalUtil::CalRewardWinDungeon(SessionPref::GetCurrentLevel(), SessionPref::GetCurrentDungeonIndex());
    SessionPref::AddPotion(potions);
    SessionPref::SavePotionReward(potions);
    SessionPref::AddGem(gems);
    SessionPref::SaveGemReward(gems);
}

// Called after the run's level has moved on: clearing wave index 0 of dungeon 2 logs
// "chapter_level 2_1".
void LogEventWinDungeon() {
    const std::string wave =
        fmt::format("chapter_level {}_{}", SessionPref::GetCurrentDungeonIndex(), SessionPref::GetCurrentLevel());
    AnalyticsUtils::LogEventsAPI(EventKey::DUNGEON_WIN_LEVEL, {{"level", wave}});
}

}  // namespace

void LevelManager::StartDungeon() {
    const float waveCash = SOContainer::GetSO<SODungeon>()->BonusCashWave.at(SessionPref::GetCurrentLevel());
    // Sets the money and does not add to it: with 100 for the wave and 40 carried over from the
    // last one, the wave opens with 140.
    SessionPref::SetBattleMoney(waveCash + SessionPref::GetBattleMoneyDungeon());
    progressDungeon = StartRoutine(ProgressDungeon());
}

Routine LevelManager::ProgressDungeon() {
    isSpawning = true;
    for (const SODungeon::QuestWave& group : RunTables::Wave().QuestWaves) {
        co_await WaitSeconds(group.DelaySpawn);
        SpawnNormalEnemyDungeon();
        // SpawnNormalEnemyDungeon finds its group through this index, so it must move in step with
        // the loop and only after the spawn.
        ++currentQuest;
    }
    // Cleared before the call, because SpawnBoss refuses while groups are still due.
    isSpawning = false;
    SpawnBoss();
}

void LevelManager::SpawnNormalEnemyDungeon() {
    const SODungeon::QuestWave& group = RunTables::Wave().QuestWaves.at(currentQuest);
    const Vec2 center = BattleView::Current->GetRandomZone();
    for (int i = 0; i < group.TotalEnemy; ++i) {
        const auto& kind = SOContainer::GetSO<SOUnitTemplate>()->GetTemplate(Random::Pick(group.EnemyTypeSpawn));
        // The whole group shares one centre. Eight enemies give a square with a side of 8 * 0.25 =
        // 2.
        SpawnEnemyDungeon(kind, center, static_cast<float>(group.TotalEnemy) * SPREAD_PER_ENEMY, false);
    }
}

// Tried when the last group is out and again at each lesser enemy's death. Whichever comes last
// brings the boss, so a field emptied between two groups does not call it early.
void LevelManager::SpawnBoss() {
    if (isSpawning || !enemyObjects.empty()) return;
    SpawnEnemyDungeon(RunTables::Wave().BossTemplate, BattleView::Current->GetRandomZone(), 0, true);
}

void LevelManager::OnWinDungeon() {
    PayWaveReward();
    const int next = SessionPref::GetCurrentLevel() + 1;
    SessionPref::SaveDungeonWave(next);
    SessionPref::SetCurrentLevel(next);

    // Asked after the level has moved on, so it tells whether another wave follows. If none does,
    // both the carried money and the recorded wave go back to 0.
    const bool isComplete = !RunTables::HasWave();
    SessionPref::SetBattleMoneyDungeon(isComplete ? 0 : SessionPref::GetCurrentBattleMoney());
    if (isComplete) SessionPref::SetBattleMoney(0);
    SessionPref::SetDungeonLevelPref(
        {.Index = SessionPref::GetCurrentDungeonIndex(), .CurrentWave = isComplete ? 0 : next});
    // In the frame that starts the waves over, so that quitting cannot keep the one without the other.
    if (isComplete) SessionPref::NextTierDungeon(SessionPref::GetCurrentDungeonIndex());
    Invoke(&LevelManager::SpawnNextDungeon, HAND_OVER_DELAY);
}

void LevelManager::SpawnNextDungeon() {
    const bool isComplete = !RunTables::HasWave();
    BattleView::Current->ShowWaveResult(isComplete);
    LogEventWinDungeon();
    if (isComplete) AnnounceClearedMap();
}

// Unlike the campaign's hand-over, this destroys the army as well: a wave's allies stand in its
// own list and do not pass on. The next wave is created only after this one is given up.
void LevelManager::SpawnDungeon() {
    ClearCacheBullet();
    ClearAlly();
    SessionPref::ClearDungeonData();
    object().Destroy();
    GameManager::Instance->SpawnDungeon();
}
