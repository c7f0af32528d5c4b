#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "config/so_container.h"
#include "engine/assets/sprite.h"

// Keeps an upgrade locked until another of the same unit kind has reached a level.
struct ConditionUpgrade {
    TagType Type{};
    int Level = 0;
    std::string TitleBlock;

    void Declare(Fields& fields);
};

struct UpgradeDungeonStat {
    float FirstStat = 0;
    float Step = 0;
    // A percentage is a chance, which is full at 100 and sold no further. Otherwise it is a multiplier.
    static constexpr float FULL_CHANCE = 100;
    bool IsPercent = false;

    float At(int level) const { return FirstStat + Step * static_cast<float>(level); }
    bool IsFull(int level) const { return IsPercent && At(level) >= FULL_CHANCE; }
    // A chance past full, as an older save may hold, acts as a full one.
    float Shown(int level) const { return IsPercent ? std::min(At(level), FULL_CHANCE) : At(level); }
};

struct DungeonStat {
    TagType Type{};
    Sprite Icon;
    std::string Desciption;
    ConditionUpgrade Condition;
    UpgradeDungeonStat Stat;

    void Declare(Fields& fields);
};

// What potions buy for one unit kind.
struct SOUpgradeDungeon {
    AllyType UnitType{};
    std::vector<DungeonStat> UpgradeStatInfo;

    // An upgrade without a row gives an empty one, which is 0 at every level.
    const DungeonStat& GetBaseDungeonStat(TagType type) const;
    float GetStat(TagType type, int level) const { return GetBaseDungeonStat(type).Stat.At(level); }
};

void ReadField(const DataNode& node, SOUpgradeDungeon& value, Object* owner);

struct DungeonUpgrades : ConfigAsset {
    std::vector<SOUpgradeDungeon> _upgradeDungeons;

    void Declare(Fields& fields);
};
