#pragma once

#include <array>
#include <vector>

#include "config/so_container.h"

struct SOWorkShop : ConfigAsset {
    static constexpr int MAX_TIERS = 3;

    struct WorkShopItem {
        CardType Type{};
        // Shown before the first upgrade.
        float NoneStat = 0;
        // Gained with each level.
        float DefaultStat = 0;
        bool IsPercent = false;
        bool IsMul = false;
        float PriceFirstUpgrade = 0;

        void Declare(Fields& fields);
    };

    struct WorkShopTier {
        // The workshop screen has unlock prices of its own.
        float PriceUnlock = 0;
        std::vector<WorkShopItem> WorkShopItems;
    };

    struct WorkShopType {
        std::vector<WorkShopTier> Tiers;
    };

    // Attack, Defend and Interest.
    std::array<WorkShopType, 3> Types;

    // -1 for a stat without an item.
    float GetDefaultStat(CardType type) const { return ValueOf(type, &WorkShopItem::DefaultStat); }
    float GetNoneStat(CardType type) const { return ValueOf(type, &WorkShopItem::NoneStat); }
    float GetDefaultPrice(CardType type) const { return ValueOf(type, &WorkShopItem::PriceFirstUpgrade); }

    // A stat without an item gives an empty one.
    const WorkShopItem& GetWorkShopItem(CardType type) const;
    bool IsPercent(CardType type) const { return GetWorkShopItem(type).IsPercent; }
    bool IsMul(CardType type) const { return GetWorkShopItem(type).IsMul; }

    void Declare(Fields& fields);

private:
    const WorkShopItem* Find(CardType type) const;
    float ValueOf(CardType type, float WorkShopItem::*value) const;
    void ReadGroup(Fields& fields, std::string_view name, WorkShopType& group);
};
