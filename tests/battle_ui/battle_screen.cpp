/*
 * Brings the real game from the home screen into a battle whose outcome the test controls.
 * StartBattle changes the shared unit, stage and buff tables after the start at home and before
 * entering, so startingKinds and buffLevels must be set before it is called. The other helpers act
 * on the current level or read the session, and a wait that fails throws PlaytestError.
 */
#include "battle_screen.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/ally_object.h"
#include "config/so_buff_battle.h"
#include "config/so_unit_template.h"
#include "engine/core/run_state.h"
#include "framework/ui/popup_manager.h"
#include "save/session_run.h"
#include "services/analytics/analytics_service.h"

void BattleScreen::StartBattle(const Action& prepare) {
    StartAtHome(prepare);
    FixTables();
    EnterBattle();
}

void BattleScreen::EnterBattle() {
    game->AwaitAndTap("playButton");
    if (!game->WaitUntil([] { return GameManager::IsPlaying() && Popups().empty(); })) {
        throw PlaytestError("the battle did not start");
    }
    game->Frame();
    // Drops the events of the start, so a test sees only its own.
    Events();
}

void BattleScreen::FixTables() const {
    using enum StatisticType;
    SOUnitTemplate& units = *SOContainer::GetSO<SOUnitTemplate>();
    for (auto& ally : units.allyTemplateContainers) ally.StatisticDefault = {{HP, 100}, {Damage, 10}, {ATK_Speed, 1}};
    for (auto& enemy : units.enemyTemplateContainers) enemy.StatisticDefault = {{HP, 1e9f}, {Damage, 0}};
    SOStageData::StageData& chapter = SOContainer::GetSO<SOStageData>()->StageDatas.front();
    chapter.DefaultAllyType = startingKinds;
    // The first level has no walls, which would fall and pay.
    for (SOStageData::LevelData& level : chapter.levelDatas) level = chapter.levelDatas.front();
    // Replaces the whole list, so with buffLevels left empty no level offers a buff.
    SOContainer::GetSO<SOBuffBattle>()->LevelActive = buffLevels;
}

void BattleScreen::KillAllEnemies() {
    for (const Handle<BaseObject>& enemy : LevelManager::Instance->GetAllTransformLevelObject()) enemy->Death();
}

void BattleScreen::WinLevel() {
    // Taken before the kill: the handle turns false when this level's manager is destroyed, which
    // marks the change of level.
    const Handle<LevelManager> won = LevelManager::Instance;
    KillAllEnemies();
    if (!game->WaitUntil([&] { return !won; })) throw PlaytestError("the next level did not come");
    game->Frame();
}

// Adds the difference, which is negative when the sum has to fall: from 400 to 0 it adds -400.
void BattleScreen::SetMoney(float money) { SessionPref::AddBattleMoney(money - Money()); }

float BattleScreen::Money() { return SessionPref::GetCurrentBattleMoney(); }

std::vector<AllyObject*> BattleScreen::Allies() {
    std::vector<AllyObject*> allies;
    for (const Handle<AllyObject>& ally : LevelManager::Instance->AllyObjects()) allies.push_back(ally.Get());
    return allies;
}

BattleScreen::Names BattleScreen::Popups() {
    Names names;
    for (const PopupUI* popup : PopupManager::OpenPopups()) names.push_back(popup->object().Name());
    return names;
}

BattleScreen::Names BattleScreen::Events() {
    Names names;
    for (const SentEvent& event : RunState<AnalyticsService>().TakeSentEvents()) {
        // Only the start of the name counts, so "game_ads_reward_click" is kept.
        if (event.name.starts_with("ads_")) continue;
        names.push_back(event.params.empty() ? event.name : event.name + ":" + event.params.front().second);
    }
    return names;
}
