#pragma once

#include <vector>

#include "battle/level_map.h"
#include "config/so_stage_data.h"
#include "engine/scene/component.h"

class AllyObject;
class BaseObject;
class EnemyObject;
class WallObject;
class WeaponObject;

struct SpawnPoint {
    void Declare(Fields& fields);

    Vec2 point{0};
    int Quantity = 0;
};

// One campaign level or one dungeon wave: drives its units, hears of their deaths, and decides win and loss.
class LevelManager : public Component {
public:
    using Targets = std::vector<Handle<BaseObject>>;

    // Empty once a chapter's last level is gone, although the battle scene is still there.
    static inline Handle<LevelManager> Instance;

    void Declare(Fields& fields) override;

    // The live walls, then the live enemies.
    Targets GetAllTransformLevelObject() const;
    Targets GetAllAllyTranform() const;
    int GetCurrentTotalUnit() const;
    int GetTotalEnemy() const;
    // In the campaign this is the run's own list, which is how the army passes from level to level.
    const std::vector<Handle<AllyObject>>& AllyObjects() const;
    const std::vector<Handle<EnemyObject>>& EnemyObjects() const { return enemyObjects; }
    const std::vector<Handle<WallObject>>& WallObjects() const { return wallObjects; }

    void OnChangeQuantityAlly(AllyObject& ally);
    void OnEnemyAdd(EnemyObject& enemy);
    void AddBullet(WeaponObject& bullet);
    void OnAllyDeath(AllyObject& ally);
    void OnEnemyDeath(EnemyObject& enemy, bool isBoss);
    void OnEnemyDungeonDeath() { SpawnBoss(); }
    void OnWallDestroyed(WallObject& wall);

    static void UpgradeStaticsArmy();
    void UpgradeStaticsArmy(AllyType allyType, float statScale) const;
    void OnUpgradeStatisticAlly() {}

    void CheckGameOver();
    void Lose(bool isGiveUp);
    void OnLoseDungeon() {}
    static void NextLevel();
    // Hands over to the next wave.
    void SpawnDungeon();

    bool IsDungeon() const { return isDungeon; }
    bool IsSpawning() const { return isSpawning; }
    float HPStatScale() const { return hpStatScale; }
    float ATKStatScale() const { return atkStatScale; }
    float ATKSpeedStatScale() const { return atkSpeedStatScale; }
    static float GetScaleDungeonTier();

    float crownScale = 0;
    Color EnemyColor;

private:
    // Seconds of game time between a win and what follows it.
    static constexpr float HAND_OVER_DELAY = 2;

    void OnCreate() override;
    void OnStart() override;

    // level_manager.cpp
    Routine ProgressGameplay();
    static void InitBuffBattle();
    void LogData() const;
    bool IsWin() const;
    bool IsLose() const;
    void Win();
    void Halt() const;
    void SpawnNextLevel();
    static void AnnounceClearedMap();

    // level_units.cpp
    std::vector<Handle<AllyObject>>& Allies();
    void LayOutMap();
    void SpawnEnemy();
    void SpawnSaveAlly() const;
    void RespawnSaveAlly() const;
    void InitAlly(AllyObject& ally);
    void StepUnits() const;
    void RetargetAllies() const;
    void InitEnemyOnChangeAlly() const;
    void StopAllies() const;
    void ClearAlly();
    void ClearCacheBullet();

    // level_economy.cpp
    float GetHPLevelScale() const;
    float GetDamageLevelScale() const;
    float GetATKSpeedLevelScale() const;
    static void PayLevelStart();

    // level_dungeon.cpp
    void StartDungeon();
    Routine ProgressDungeon();
    void SpawnNormalEnemyDungeon();
    void SpawnEnemyDungeon(const Template<Object>& kind, Vec2 center, float offset, bool isBoss);
    void SpawnBoss();
    void OnWinDungeon();
    void SpawnNextDungeon();

    Vec2 SpawnPosition{0};
    bool isDungeon = false;
    Handle<Object> enemyContainer;
    LevelMap map;
    std::vector<Handle<WallObject>> wallObjects;
    std::vector<Handle<EnemyObject>> enemyObjects;
    std::vector<SpawnPoint> spawnPoints;
    std::vector<SpawnPoint> spawnPointsNotRecomment;
    std::vector<SOStageData::EnemySpawnData> enemySpawnDatas;

    std::vector<Handle<AllyObject>> allyObjects;
    std::vector<Handle<WeaponObject>> bulletObjects;
    RoutineHandle progressGameplay;
    RoutineHandle progressDungeon;
    float hpStatScale = 0;
    float atkStatScale = 0;
    float atkSpeedStatScale = 0;
    bool isSpawning = false;
    int currentQuest = 0;
    // A blow can still land in the frame in which a popup pauses the battle. What it decides waits for the resume.
    bool isWinDue = false;
    bool isLossDue = false;
};
