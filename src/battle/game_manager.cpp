/*
 * Sets up the battle scene and creates its levels. OnStart settles the colour and creates the
 * first level or wave; later ones come when LevelManager calls back into SpawnLevel or
 * SpawnDungeon. Which one to create is read from the run's session each time, not passed in. In
 * between, signals keep the unit cap and the army's stats up to date.
 */
#include "battle/game_manager.h"

#include "battle/battle_view.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle/sound_manager.h"
#include "config/army_bonus.h"
#include "config/formulas/cal_util.h"
#include "config/formulas/card_stats.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "framework/constants.h"
#include "framework/game_signals.h"
#include "save/session_dungeon.h"
#include "save/session_run.h"
#include "services/analytics/ui_cache.h"

REGISTER_COMPONENT(GameManager);

void GameManager::OnCreate() {
    Instance = this;
    SessionPref::ClearSaveData();
    InitObserver();
    UpdateMaxUnit();
}

// Each listener added here needs its twin in RemoveObserver, or the signal would go on calling a
// destroyed object.
void GameManager::InitObserver() {
    GameSignals::OnUpgradeBuffBattle.AddListener(this, &GameManager::OnSelectBuffBattle);
    ArmyBonus::OnChanged.AddListener(this, &GameManager::OnArmyBonusChanged);
}

void GameManager::OnDestroy() { RemoveObserver(); }

void GameManager::RemoveObserver() {
    GameSignals::OnUpgradeBuffBattle.RemoveListener(this, &GameManager::OnSelectBuffBattle);
    ArmyBonus::OnChanged.RemoveListener(this, &GameManager::OnArmyBonusChanged);
}

void GameManager::OnStart() {
    Scenes::SetActive("Gameplay");
    // Has to come before the spawn, since CreateLevel copies chapterColor into the level.
    SaveColor();
    if (SessionPref::IsDungeon()) {
        FirstSpawnDungeon();
    } else {
        SpawnLevel();
    }
    SoundManager::Instance->ActiveBGMusic(TagType::Battle);
    UICache::CurrentScreen() = "Gameplay";
}

void GameManager::Pause() {
    _gameState = GameState::PAUSE;
    Time::SetScale(0);
}

void GameManager::Resume() {
    _gameState = GameState::PLAYING;
    Time::SetScale(SessionPref::GetCurrentGameSpeed());
}

// Each bonus is rounded by itself: 1.4 and 1.4 add 1 + 1 = 2, not the 3 that their sum would round
// to.
void GameManager::UpdateMaxUnit() {
    maxUnit = GameplayConstance::DEFAULT_MAX_UNIT + RoundToInt(SessionPref::GetUpgradeStatIngame(CardType::MAX_UNIT)) +
              RoundToInt(SessionPref::GetBuffBattle(BuffBattle::MaxUnit));
}

// The amount in the signal goes unused. The cap is worked out afresh from the session, which must
// hold the new buff by then.
void GameManager::OnSelectBuffBattle(BuffBattle type, float /*value*/) {
    if (type != BuffBattle::MaxUnit) return;
    UpdateMaxUnit();
    BattleView::Current->UpdateTotalUnit();
}

void GameManager::OnArmyBonusChanged() {
    // On the way home the army still stands, but the run has dropped the stats that it is worked out from.
    if (LevelManager::Instance && !SessionPref::GetAllCurrentStatisticBattle().empty())
        LevelManager::UpgradeStaticsArmy();
}

void GameManager::SaveColor() {
    chapterColor = SessionPref::IsDungeon() ? RunTables::Dungeon().MainColor
                                            : SOContainer::GetSO<SOStageData>()->GetColor(RunTables::Chapter());
}

void GameManager::SpawnLevel() const {
    if (RunTables::HasLevel()) {
        const SOStageData::LevelData& level = RunTables::Level();
        // A random level draws its layout from the shared list, not from its own entry. The
        // chapter counts from 0, hence the + 1.
        CreateLevel(level.isRandom ? Random::Pick(SOContainer::GetSO<SOStageData>()->levelRandomList) : level.Template,
                    CalCrown::GetCrownScale(SessionPref::GetCurrentChapter() + 1));
    }
    BattleView::Current->ResetUI();
}

// Goes on from the wave that OnWinDungeon last recorded for this dungeon, or from wave 0 without a
// record.
void GameManager::FirstSpawnDungeon() const {
    const auto saved = SessionPref::GetDungeonLevelPref(SessionPref::GetCurrentDungeonIndex());
    SessionPref::SetCurrentLevel(saved ? saved->CurrentWave : 0);
    SpawnDungeon();
}

void GameManager::SpawnDungeon() const {
    CreateLevel(RunTables::Wave().Template, GameplayConstance::CROWN_SCALE_DUNGEON);
}

void GameManager::CreateLevel(const Template<Object>& layout, float crownScale) const {
    LevelManager& level = Template<LevelManager>(layout).Create();
    level.crownScale = crownScale;
    level.EnemyColor = chapterColor.WithAlpha(1);
}
