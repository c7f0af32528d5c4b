/*
 * Describes the running battle as JSON for the playtest reports. Battle gathers the totals and
 * hands each list of bodies to DescribeAll, which picks the matching Describe by type; those
 * overloads share one that writes the common fields.
 */
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "battle/units/wall_object.h"
#include "engine/core/names.h"
#include "playtest/reports.h"
#include "save/session_run.h"

namespace {

Json Describe(const BaseObject& body, std::string_view type, float damage) {
    Json entry = {{"type", type},     {"hp", body.CurrentHP()}, {"maxHp", body.rawHPReact},
                  {"damage", damage}, {"x", body.Position().x}, {"y", body.Position().y}};
    // Present only on bosses, so a reader must take a missing field as false.
    if (body.isBoss) entry["boss"] = true;
    return entry;
}

Json Describe(const AllyObject& ally) { return Describe(ally, EnumName(ally.type), ally.damage); }
Json Describe(const EnemyObject& enemy) { return Describe(enemy, EnumName(enemy.Type), enemy.damage); }
Json Describe(const WallObject& wall) { return Describe(wall, "WALL", 0); }

template <class T>
Json DescribeAll(const std::vector<Handle<T>>& list) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json entries = Json::array();
    for (const Handle<T>& entry : list) {
        // A handle may be empty, and is then left out; the entries' positions need not match those
        // in the list.
        if (entry) entries.push_back(Describe(*entry));
    }
    return entries;
}

}  // namespace

Json Reports::Battle() {
    // Becomes a JSON null, which tells no battle from an empty one.
    if (!GameManager::Instance) return nullptr;
    // A cleared chapter leaves the army standing without a level.
    const LevelManager* level = LevelManager::Instance.Get();
    // Without a level the allies come from the saved army, while enemies and walls are empty
    // arrays, so the fields are the same in both cases.
    return {{"state", EnumName(GameManager::Instance->_gameState)},
            {"dungeon", SessionPref::IsDungeon()},
            {"dungeonIndex", SessionPref::GetCurrentDungeonIndex()},
            {"chapter", SessionPref::GetCurrentChapter()},
            {"level", SessionPref::GetCurrentLevel()},
            {"money", SessionPref::GetCurrentBattleMoney()},
            {"crowns", SessionPref::GetCrowArchie()},
            {"unitCap", GameManager::Instance->maxUnit},
            {"allies", DescribeAll(level ? level->AllyObjects() : SessionPref::GetSaveAlly())},
            {"enemies", level ? DescribeAll(level->EnemyObjects()) : Json::array()},
            {"walls", level ? DescribeAll(level->WallObjects()) : Json::array()}};
}
