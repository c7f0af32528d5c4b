#include "config/so_upgrade_dungeon.h"

#include "config/rows.h"

void ConditionUpgrade::Declare(Fields& fields) {
    fields.Required("upgrade", Type);
    Rows::ReadPositive(fields, "bought", Level);
    fields.Required("text", TitleBlock);
}

void DungeonStat::Declare(Fields& fields) {
    fields.Required("icon", Icon);
    fields.Required("description", Desciption);
    fields.Required("first", Stat.FirstStat);
    fields.Required("step", Stat.Step);
    fields.Optional("percent", Stat.IsPercent);
    // Reading a condition's level stores a record for it, so even a free upgrade names one that exists.
    Condition.Type = Type;
    fields.Optional("needs", Condition);
}

const DungeonStat& SOUpgradeDungeon::GetBaseDungeonStat(TagType type) const {
    return Rows::OrEmpty(Rows::Find(UpgradeStatInfo, &DungeonStat::Type, type));
}

void ReadField(const DataNode& node, SOUpgradeDungeon& value, Object* /*owner*/) {
    value.UpgradeStatInfo = Rows::Read(node, &DungeonStat::Type);
    // A missing one would take 1 off that multiplier, and leave the unit with nothing.
    for (const TagType type : {TagType::Power, TagType::Health, TagType::AtkSpeed}) {
        if (!node.Find(EnumName(type))) Rows::FailMissing(node, EnumName(type));
    }
    for (const DungeonStat& stat : value.UpgradeStatInfo) {
        const DataNode* needs = node.Find(EnumName(stat.Type))->Find("needs");
        if (needs && (stat.Condition.Type == stat.Type || !node.Find(EnumName(stat.Condition.Type)))) {
            needs->Find("upgrade")->Expected("another upgrade of this unit kind");
        }
    }
}

void DungeonUpgrades::Declare(Fields& fields) {
    _upgradeDungeons = Rows::ReadAll(fields, "upgrades", &SOUpgradeDungeon::UnitType);
}
