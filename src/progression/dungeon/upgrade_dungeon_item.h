#pragma once

#include "config/so_upgrade_dungeon.h"
#include "engine/scene/template.h"
#include "save/records.h"

class Button;
class Image;
class Label;

// One stat of one unit kind, with the button that buys its next level.
class UpgradeDungeonItem : public Component {
public:
    static float CalStat(const DungeonStat& row, const DungeonUpgradeStatPref& record) {
        return row.Stat.At(record.Level);
    }

    void Declare(Fields& fields) override;
    void Init(AllyType unit, const DungeonStat& row);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitUI();
    void ReUpdateUI() { InitUI(); }
    void OnClickUpgrade() const;

    DungeonUpgradeStatPref Record(TagType stat) const;
    int Price() const;
    bool IsDoneCondition() const { return Record(statData.Condition.Type).Level >= statData.Condition.Level; }
    bool IsFull() const { return statData.Stat.IsFull(data.Level); }

    Handle<Image> icon;
    Handle<Label> titleTxt;
    Handle<Label> levelTxt;
    Handle<Label> statTxt;
    Handle<Label> priceTxt;
    Handle<Object> blockUI;
    Handle<Label> titleBlock;
    Handle<Button> btn;
    // Stands in the place of the button once the chance is full.
    Handle<Object> fullUI;
    Template<Object> sparklesTemplate;

    AllyType unitType{};
    DungeonStat statData;
    // As last drawn. Buying a level replaces the item.
    DungeonUpgradeStatPref data;
};
