// The level object's hands on its units: making, placing, aiming, stepping and removing them.

#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "battle/units/wall_object.h"
#include "battle/units/weapon_object.h"
#include "config/so_unit_template.h"
#include "engine/core/random.h"
#include "engine/scene/faults.h"
#include "framework/constants.h"
#include "save/session_run.h"

namespace {

// Takes a copy of the list, since a unit can leave it or join it in the meantime.
template <class T, class Visit>
void ForEachLive(const std::vector<Handle<T>>& list, Visit visit) {
    for (const Handle<T>& entry : std::vector(list)) {
        if (entry) visit(*entry);
    }
}

template <class T>
void AppendLive(const std::vector<Handle<T>>& list, LevelManager::Targets& targets) {
    for (const Handle<T>& entry : list) {
        if (entry) targets.emplace_back(entry);
    }
}

template <class T>
void DestroyAll(std::vector<Handle<T>>& list) {
    // The list is emptied before anything is destroyed, so code that runs during the destruction
    // and reads it finds no half-removed units.
    ForEachLive(std::exchange(list, {}), [](T& entry) { entry.object().Destroy(); });
}

Object& CreateUnder(Object& parent, const Template<Object>& kind, Vec2 position) {
    return kind.Create(&parent, [&](Object& copy) { copy.SetPosition(position); });
}

// Hands out each point once. The list must not be empty, which SpawnEnemy checks beforehand.
Vec2 TakeRandomPoint(std::vector<SpawnPoint>& points) {
    const auto taken = points.begin() + Random::Range(0, static_cast<int>(points.size()));
    const Vec2 point = taken->point;
    points.erase(taken);
    return point;
}

// The first place of each kind's row.
auto CloneRespawnPoint() { return GameplayConstance::RESPAWN_POSITION; }

// 0, 1, -1, 2, -2...
float NextPlaceInRow(float x) { return x > 0 ? -x : 1 - x; }

}  // namespace

// Pieces are created before the children are collected, so the drawn units and those already in
// the template are enlisted together. Units spawned later enlist themselves; collecting after them
// would list them twice.
void LevelManager::LayOutMap() {
    for (const auto& [kind, position] : map.pieces) CreateUnder(*enemyContainer, kind, position);
    for (const Vec2 point : map.points) spawnPoints.push_back({point});
    for (const Vec2 point : map.fallbackPoints) spawnPointsNotRecomment.push_back({point});
    for (WallObject* wall : object().GetAllInChildren<WallObject>()) wallObjects.emplace_back(wall);
    for (EnemyObject* enemy : object().GetAllInChildren<EnemyObject>()) enemyObjects.emplace_back(enemy);
}

void LevelManager::SpawnEnemy() {
    // With a minimum of 3, level index 4 asks for 7 enemies. Fewer appear when the points run out:
    // five points and one fallback hold 6.
    const int count = SessionPref::GetCurrentLevel() + RunTables::Chapter().MinTotalEnemy;
    for (int i = 0; i < count; ++i) {
        const auto& kind =
            SOContainer::GetSO<SOUnitTemplate>()->GetTemplate(Random::Pick(RunTables::Level().EnemyTypes));
        // Chosen anew on each pass, because the main list shrinks; fallback points serve only once
        // it is empty.
        std::vector<SpawnPoint>& points = spawnPoints.empty() ? spawnPointsNotRecomment : spawnPoints;
        if (points.empty()) return;
        enemyObjects.emplace_back(CreateUnder(*enemyContainer, kind, TakeRandomPoint(points)).Get<EnemyObject>());
    }
}

void LevelManager::SpawnEnemyDungeon(const Template<Object>& kind, Vec2 center, float offset, bool isBoss) {
    // The square reaches from the centre towards larger x and y. An offset of 0, as for the boss,
    // lands exactly on the centre.
    const float dx = Random::Range(0.0f, offset);
    const float dy = Random::Range(0.0f, offset);
    EnemyObject& enemy = Template<EnemyObject>(kind).CreateAt(center + Vec2(dx, dy), 0, enemyContainer.Get());
    enemy.isBoss = isBoss;
    if (isBoss) enemy.SetScale(GameplayConstance::SIZE_SCALE_BOSS);
    // Joins a fight in progress, so both sides get new targets at once. SpawnEnemy only lists its
    // enemies and leaves the targets to SpawnSaveAlly.
    OnEnemyAdd(enemy);
}

void LevelManager::SpawnSaveAlly() const {
    RespawnSaveAlly();
    // With no army there is nobody to aim at; the first ally to join sets the targets through
    // OnChangeQuantityAlly.
    if (AllyObjects().empty()) return;
    RetargetAllies();
    InitEnemyOnChangeAlly();
}

void LevelManager::RespawnSaveAlly() const {
    // A copy, used as a cursor for each kind: every placed ally moves its row on. In a row that
    // starts at x 0, three allies of one kind stand at 0, 1 and -1.
    auto rows = CloneRespawnPoint();
    ForEachLive(AllyObjects(), [&](AllyObject& ally) {
        Vec2& place = rows.at(static_cast<std::size_t>(ally.type));
        ally.object().SetPosition(place);
        ally.object().SetRotation(0);
        place.x = NextPlaceInRow(place.x);
    });
}

void LevelManager::InitAlly(AllyObject& ally) {
    Allies().emplace_back(ally);
    ally.InitTargetObject(GetAllTransformLevelObject());
}

// The other allies keep their targets, since no enemy or wall has changed. Every enemy, however,
// has to learn of the newcomer.
void LevelManager::OnChangeQuantityAlly(AllyObject& ally) {
    InitAlly(ally);
    InitEnemyOnChangeAlly();
}

void LevelManager::OnEnemyAdd(EnemyObject& enemy) {
    enemyObjects.emplace_back(enemy);
    RetargetAllies();
    InitEnemyOnChangeAlly();
}

// Spent projectiles make room, so that a long fight does not pile up their entries.
void LevelManager::AddBullet(WeaponObject& bullet) {
    // Sweeps only when the vector would otherwise have to grow, so most additions cost nothing
    // extra. At a capacity of 8, the ninth projectile first clears out the dead entries and may
    // then fit without new storage.
    if (bulletObjects.size() == bulletObjects.capacity()) std::erase(bulletObjects, nullptr);
    bulletObjects.emplace_back(bullet);
}

LevelManager::Targets LevelManager::GetAllTransformLevelObject() const {
    Targets targets;
    AppendLive(wallObjects, targets);
    AppendLive(enemyObjects, targets);
    return targets;
}

LevelManager::Targets LevelManager::GetAllAllyTranform() const {
    Targets targets;
    AppendLive(AllyObjects(), targets);
    return targets;
}

// Called whenever a wall or enemy comes or goes. The targets are gathered once and the same list
// is given to each ally.
void LevelManager::RetargetAllies() const {
    const Targets targets = GetAllTransformLevelObject();
    ForEachLive(AllyObjects(), [&](AllyObject& ally) { ally.InitTargetObject(targets); });
}

void LevelManager::InitEnemyOnChangeAlly() const {
    const Targets targets = GetAllAllyTranform();
    ForEachLive(enemyObjects, [&](EnemyObject& enemy) { enemy.InitTargetObject(targets); });
}

void LevelManager::StepUnits() const {
    // One unit's fault must not end the routine that moves them all.
    const auto step = [](CharacterObject& unit) { Faults::Guard(&unit.object(), [&] { unit.Progress(); }); };
    // Taken before the allies move. An enemy struck off the list by their steps still gets its own
    // step this frame if its handle is live, and one that joins meanwhile waits for the next
    // frame.
    const std::vector<Handle<EnemyObject>> enemies = enemyObjects;
    ForEachLive(AllyObjects(), step);
    ForEachLive(enemies, step);
}

void LevelManager::StopAllies() const {
    ForEachLive(AllyObjects(), [](AllyObject& ally) { ally.StopAttack(); });
}

// Touches one kind of ally only; the overload without parameters has the view update the stats
// instead.
void LevelManager::UpgradeStaticsArmy(AllyType allyType, float statScale) const {
    ForEachLive(AllyObjects(), [&](AllyObject& ally) {
        if (ally.type == allyType) ally.SetStatisticBuff(statScale);
    });
}

// Empties whichever list Allies picks. In the campaign that would be the run's own army, so only
// the wave hand-over calls this.
void LevelManager::ClearAlly() { DestroyAll(Allies()); }
void LevelManager::ClearCacheBullet() { DestroyAll(bulletObjects); }
