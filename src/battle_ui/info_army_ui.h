#pragma once

#include <array>

#include "battle_ui/upgrade_button.h"
#include "config/formulas/cal_stat_upgrade.h"
#include "config/so_unit_template.h"
#include "framework/statistic_battle.h"

class AllyObject;

// The panel of one unit kind: spawns its first unit for free, and sells more of them and their upgrades.
class InfoArmyUI : public Component {
public:
    void Declare(Fields& fields) override;

    // Before its first frame, with the kind already in the run.
    void Init(const AllyTemplateContainer& kind, const StatIngame::CalStatUpgrade& tier);
    AllyType Type() const { return type; }
    // What a unit of the kind fights with, every bonus included.
    StatisticAlly CurrentStats() const;

    void SpawnUnit() const;
    void UpdateAllyStat() const;
    void UpdateColorPriceUI() const;
    // Changes only the looks.
    void SetActiveUpgradeButton(bool isActive) const;
    void DisableBuyBtn() const { buyUnitBtn->UpdateBG(false); }
    static bool GotDoubleSpawn();

private:
    struct UpgradeLine;
    static const UpgradeLine POWER;
    static const UpgradeLine HEALTH;
    static const UpgradeLine ATTACK_SPEED;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void OnClickButton(const Action& action);
    void OnClickBuyUnit(bool activeDouble);
    void OnClickUpgradePowers() { Upgrade(POWER); }
    void OnClickUpgradeHealth() { Upgrade(HEALTH); }
    void OnClickUpgradeAtkSpeed() { Upgrade(ATTACK_SPEED); }
    void OnSelectBuffBattle(BuffBattle buff, float value);

    void BuyUnit(bool activeDouble);
    void Upgrade(const UpgradeLine& line);
    void SetStasticAlly(AllyObject& ally) const;
    void UpdateUIUpgradeBtn();
    void DrawBuyButton();
    void DrawUpgradeButton(const UpgradeLine& line);
    void UpdateFixedColor(Color color) const;
    void UpdateBG(bool isActive) const;
    std::array<UpgradeButton*, 4> Buttons() const;

    Handle<Image> icon;
    Handle<Label> title;
    Handle<UpgradeButton> buyUnitBtn;
    Handle<UpgradeButton> upgradePowersBtn;
    Handle<UpgradeButton> upgradeHealthBtn;
    Handle<UpgradeButton> upgradeAtkSpeedBtn;

    AllyType type{};
    Template<AllyObject> unitTemplate;
    Sprite iconSprite;
    std::string nameArmy;
    std::vector<StatisticDefault> statisticAlly;
    std::vector<StatisticDefault> statisticDefaults;
    const StatIngame::CalStatUpgrade* statUpgrade = nullptr;
};
