#include "support/battle_stage.h"

#include "battle/battle_view.h"
#include "battle/game_manager.h"
#include "battle/units/ally_object.h"
#include "config/formulas/unit_stats.h"
#include "config/so_buff_battle.h"
#include "config/so_unit_template.h"
#include "config/so_work_shop.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_library.h"
#include "framework/constants.h"
#include "save/session_pref.h"
#include "support/test_tables.h"

namespace {

constexpr const char* SCENE = R"(
children:
  GameManager: {components: [GameManager]}
  camera: {components: [Camera], field: 20}
  effects: {extends: battle/effects}
  sound: {extends: services/sound_manager}
  view:
    components: [NotingView]
    children: {minX: {position: -5}, maxX: {position: 5}, minY: {position: 1}, maxY: {position: 14}}
)";

class NotingView : public BattleView {
public:
    void ResetUI() override {}
    void UpdateTotalUnit() override {}
    void OnKillEnemy() override {}
    void UpdateColorAllButton() override {}
    void DisableAllButton() override {}
    void OnLose() override {}
    void UpdateAllyStats() override {}
    void ShowBuffOffer() override { shown.emplace_back("buff"); }
    void ShowGameOver(bool isWin, bool isGiveUp) override {
        shown.emplace_back(isWin ? "won" : (isGiveUp ? "gave up" : "lost"));
    }
    void ShowWaveResult(bool isCompleteLevel) override { shown.emplace_back(isCompleteLevel ? "last wave" : "wave"); }

    std::vector<std::string> shown;

private:
    void OnCreate() override { Current = this; }
};

REGISTER_COMPONENT(NotingView);

}  // namespace

void BattleStage::LoadTables() {
    TestTables::LoadFixture();
    SOContainer::GetSO<SOBuffBattle>()->LevelActive.clear();
    SessionPref::InitData();
    TemplateLibrary::Add("scenes/Gameplay", DataNode::Parse(SCENE, "Gameplay.yaml"));
}

void BattleStage::StartBattle() {
    Scenes::LoadAsync("Gameplay", LoadSceneMode::Single);
    stage.Frame();
    stage.Frame();
}

void BattleStage::JumpToLevel(int level) {
    Level().object().Destroy();
    SessionPref::SetCurrentLevel(level);
    GameManager::Instance->SpawnLevel();
    stage.Frame();
}

AllyObject& BattleStage::AddAlly(AllyType type, float hp, float power) {
    SessionPref::GetCurrentStatisticBattle(type);
    SessionPref::SetStatisticAlly(type, {.Powers = power, .HP = hp, .ATKSpeed = 1});
    const Template<AllyObject> kind(SOContainer::GetSO<SOUnitTemplate>()->GetAlly(type).Template);
    AllyObject& ally = kind.CreateAt(GameplayConstance::SPAWN_POSITION);
    ally.rawRadiusAttack = GameUtil::GetRawStat(type, StatisticType::Radius_Attack);
    ally.rawSpeedMove = GameUtil::GetRawStat(type, StatisticType::Speed_Move);
    ally.rawSpeedRotate = GameUtil::GetRawStat(type, StatisticType::Speed_Rotate);
    ally.SetStatisticBuff(1);
    Level().OnChangeQuantityAlly(ally);
    return ally;
}

void BattleStage::SetStat(CardType type, float value) {
    const SOWorkShop::WorkShopItem& item = SOContainer::GetSO<SOWorkShop>()->GetWorkShopItem(type);
    const_cast<SOWorkShop::WorkShopItem&>(item).DefaultStat = value;
    if (SessionPref::GetLevelWorkShopStat(type) == 0) SessionPref::UpgradeWorkshopStat(type);
}

void BattleStage::Kill(BaseObject& victim) { victim.GetDamage(victim.CurrentHP() + victim.rawDefend + 1e6F, nullptr); }

const std::vector<std::string>& BattleStage::Shown() { return dynamic_cast<NotingView&>(*BattleView::Current).shown; }
