/*
 * Runs one level or wave from its layout to its outcome. OnStart places the units and starts a
 * routine that steps them once a frame while the battle is playing. Deaths are reported back here;
 * each report updates the lists and the other side's targets, then checks for a win or a loss. An
 * outcome reached in a paused frame is only noted, and the routine settles it after the resume. A
 * win advances the run at once, but its successor is created after a delay.
 */
#include "battle/level_manager.h"

#include <numeric>

#include "battle/battle_view.h"
#include "battle/game_manager.h"
#include "battle/run_tables.h"
#include "battle/sound_manager.h"
#include "config/so_buff_battle.h"
#include "engine/scene/authoring.h"
#include "framework/game_signals.h"
#include "save/session_player.h"
#include "save/session_run.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(LevelManager);

namespace {

// Entries whose object is gone still sit in the list but do not count.
template <class T>
int CountLive(const std::vector<Handle<T>>& list) {
    return static_cast<int>(std::ranges::count_if(list, [](const Handle<T>& entry) { return entry.Get(); }));
}

// Pays out only on the newest unlocked chapter, so replaying an older one opens nothing. With
// three chapters, index 2 is the last, as 2 + 1 reaches 3.
void UnlockNextChapter() {
    const int chapter = SessionPref::GetCurrentChapter();
    const bool isLast = chapter + 1 >= std::ssize(SOContainer::GetSO<SOStageData>()->StageDatas);
    if (isLast || chapter != SessionPref::GetLastChapterUnlocked()) return;
    SessionPref::NextChapter();
    GameManager::Instance->hasUnlockedChapter = true;
}

}  // namespace

void SpawnPoint::Declare(Fields& fields) {
    fields.Required("point", point);
    fields.Optional("Quantity", Quantity);
}

void LevelManager::Declare(Fields& fields) {
    fields.Optional("SpawnPosition", SpawnPosition);
    fields.Optional("isDungeon", isDungeon);
    fields.Required("enemyContainer", enemyContainer);
    fields.Optional("spawnPoints", spawnPoints);
    fields.Optional("spawnPointsNotRecomment", spawnPointsNotRecomment);
    fields.Optional("enemySpawnDatas", enemySpawnDatas);
    map.Declare(fields);
}

void LevelManager::OnCreate() {
    Instance = this;
    // Kept from creation on, because a win moves the run's level forward while this object still
    // stands.
    hpStatScale = GetHPLevelScale();
    atkStatScale = GetDamageLevelScale();
    atkSpeedStatScale = GetATKSpeedLevelScale();
}

void LevelManager::OnStart() {
    object().SetWorldPosition(SpawnPosition);
    // Comes before any spawning: it supplies the spawn points and enlists the units that the
    // layout already holds.
    LayOutMap();
    if (isDungeon) {
        StartDungeon();
    } else {
        SpawnEnemy();
        SpawnSaveAlly();
    }
    progressGameplay = StartRoutine(ProgressGameplay());
    BattleView::Current->UpdateTotalUnit();
    // Has to follow StartDungeon, which sets the battle money outright and would wipe out what is
    // paid here.
    PayLevelStart();
    BattleView::Current->UpdateColorAllButton();
    // Set before the buff offer. The other way round, it would undo the pause that the offer has
    // just made.
    GameManager::Instance->_gameState = GameState::PLAYING;
    if (!isDungeon) InitBuffBattle();
    LogData();
}

void LevelManager::InitBuffBattle() {
    if (!SOContainer::GetSO<SOBuffBattle>()->IsLevelActive()) return;
    GameManager::Instance->Pause();
    BattleView::Current->ShowBuffOffer();
}

void LevelManager::LogData() const {
    if (isDungeon) {
        AnalyticsUtils::LogEventsAPI(EventKey::DUNGEON_START_FIGHT);
    } else {
        AnalyticsUtils::LogEventsAPI(EventKey::START_LEVEL + std::to_string(SessionPref::GetCurrentChapter()),
                                     {{"level", SessionPref::GetCurrentLevel()}});
    }
}

Routine LevelManager::ProgressGameplay() {
    while (true) {
        co_await NextFrame();
        if (!GameManager::IsPlaying()) continue;
        // A win that is due goes before a loss. The loss flag is used up here and the army counted
        // again, since an ally may have joined after the flag was set.
        if (isWinDue) {
            Win();
        } else if (std::exchange(isLossDue, false) && IsLose()) {
            Lose(false);
        } else {
            StepUnits();
        }
    }
}

const std::vector<Handle<AllyObject>>& LevelManager::AllyObjects() const {
    return isDungeon ? allyObjects : SessionPref::GetSaveAlly();
}

// The writable twin of AllyObjects; both must choose the same list for a given mode.
std::vector<Handle<AllyObject>>& LevelManager::Allies() {
    return isDungeon ? allyObjects : SessionPref::GetInGameData().allyObjects;
}

int LevelManager::GetCurrentTotalUnit() const { return CountLive(AllyObjects()); }

int LevelManager::GetTotalEnemy() const {
    return std::accumulate(enemySpawnDatas.begin(), enemySpawnDatas.end(), 0,
                           [](int total, const auto& group) { return total + group.Quantity; });
}

void LevelManager::UpgradeStaticsArmy() { BattleView::Current->UpdateAllyStats(); }

void LevelManager::OnAllyDeath(AllyObject& ally) {
    // The dying unit leaves first. Its handle may still be live, and it would then be offered as a
    // target and counted by IsLose.
    std::erase(Allies(), &ally);
    InitEnemyOnChangeAlly();
    if (!IsLose()) return;
    if (GameManager::IsPlaying()) {
        Lose(false);
    } else {
        // A strike still plays out in the frame in which a popup pauses the battle. Were this last death dropped,
        // the level would go on for ever with nobody to lose it, so the loss is settled when the battle resumes.
        isLossDue = true;
    }
}

void LevelManager::OnEnemyDeath(EnemyObject& enemy, bool isBoss) {
    std::erase(enemyObjects, &enemy);
    RetargetAllies();
    // A wave is won by its boss's death, whoever else still stands. A campaign level needs every
    // wall and enemy gone, so its last enemy may fall without a win.
    if (isDungeon ? isBoss : IsWin()) {
        Win();
    } else if (isDungeon) {
        SpawnBoss();
    }
}

void LevelManager::OnWallDestroyed(WallObject& wall) {
    std::erase(wallObjects, &wall);
    RetargetAllies();
    if (!isDungeon && IsWin()) Win();
}

bool LevelManager::IsWin() const { return CountLive(wallObjects) == 0 && CountLive(enemyObjects) == 0; }
bool LevelManager::IsLose() const { return GetCurrentTotalUnit() == 0; }

// With both sides empty the win takes precedence.
void LevelManager::CheckGameOver() {
    if (IsWin()) {
        Win();
    } else if (IsLose()) {
        Lose(false);
    }
}

void LevelManager::Win() {
    if (!GameManager::IsPlaying()) {
        // Like a loss, a win that lands in a paused frame waits for the resume. A level already decided never
        // resumes, so a repeated report changes nothing.
        isWinDue = true;
        return;
    }
    // Leaves the state at PAUSE, so a second report in the same frame stops at the check above and
    // pays nothing twice.
    Halt();
    if (isDungeon) {
        OnWinDungeon();
    } else {
        // Moves the run on first, so that HasLevel below answers for the level that follows.
        NextLevel();
        // With the win, not with its popup: the player may quit before that opens.
        if (!RunTables::HasLevel()) UnlockNextChapter();
        Invoke(&LevelManager::SpawnNextLevel, HAND_OVER_DELAY);
    }
    StopAllies();
    BattleView::Current->DisableAllButton();
}

// Acts at once in whatever state the battle is; putting off a loss in a paused frame is left to
// OnAllyDeath.
void LevelManager::Lose(bool isGiveUp) {
    Halt();
    BattleView::Current->ShowGameOver(false, isGiveUp);
    BattleView::Current->OnLose();
    SoundManager::Instance->ActiveSFXSound(TagType::Lose);
    BattleView::Current->DisableAllButton();
}

// The sub-waves end too: time runs again on the way home, when the run no longer names this wave.
void LevelManager::Halt() const {
    progressGameplay.Stop();
    progressDungeon.Stop();
    // Only the state changes, not the time scale. The hand-over delay runs on game time and would
    // never end under GameManager::Pause.
    GameManager::Instance->_gameState = GameState::PAUSE;
}

void LevelManager::NextLevel() { SessionPref::NextLevel(); }

// The allies are left alone: they stand in the run's list, and the next level puts them back in
// their rows. Projectiles are known only to this level, so they go with it.
void LevelManager::SpawnNextLevel() {
    ClearCacheBullet();
    object().Destroy();
    if (RunTables::HasLevel()) {
        GameManager::Instance->SpawnLevel();
    } else {
        BattleView::Current->ShowGameOver(true, false);
        AnnounceClearedMap();
    }
}

void LevelManager::AnnounceClearedMap() {
    SoundManager::Instance->ActiveSFXSound(TagType::Win);
    GameSignals::OnClearMap.Dispatch();
}
