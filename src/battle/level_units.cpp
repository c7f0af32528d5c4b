// A field without units: these take their bodies when the unit classes arrive.

#include "battle/level_manager.h"

void LevelManager::LayOutMap() {}
void LevelManager::SpawnEnemy() {}
void LevelManager::SpawnEnemyDungeon(const Template<Object>&, Vec2, float, bool) {}
void LevelManager::SpawnSaveAlly() const {}
void LevelManager::OnChangeQuantityAlly(AllyObject&) {}
void LevelManager::OnEnemyAdd(EnemyObject&) {}
void LevelManager::AddBullet(WeaponObject&) {}
LevelManager::Targets LevelManager::GetAllTransformLevelObject() const { return {}; }
LevelManager::Targets LevelManager::GetAllAllyTranform() const { return {}; }
void LevelManager::RetargetAllies() const {}
void LevelManager::InitEnemyOnChangeAlly() const {}
void LevelManager::StepUnits() const {}
void LevelManager::StopAllies() const {}
void LevelManager::UpgradeStaticsArmy(AllyType, float) const {}
void LevelManager::ClearAlly() {}
void LevelManager::ClearCacheBullet() {}
