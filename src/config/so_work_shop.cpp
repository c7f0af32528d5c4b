/*
 * Reads the workshop's three groups of tiers and finds an item by its card type. While loading,
 * each tier is checked against those already stored, then the first defend tier is checked for the
 * tutorial, and last every card type must turn up somewhere. Lookups share Find, which walks the
 * groups and tiers in order; when it finds nothing, public callers get an empty item or -1.
 */
#include "config/so_work_shop.h"

#include <fmt/core.h>

#include "config/rows.h"
#include "save/records.h"

namespace {

// The tutorial ends by buying this upgrade, and a player who cannot finish it loses their record at every start.
void CheckTutorialUpgrade(const DataNode& written, const SOWorkShop::WorkShopTier& tier) {
    const auto* item = Rows::Find(tier.WorkShopItems, &SOWorkShop::WorkShopItem::Type, CardType::BLOCK_DMG);
    const float crowns = CurrentData().Crown;
    // A price equal to the crowns still passes: with 50 crowns, 50 is accepted and 51 fails.
    if (item && item->PriceFirstUpgrade <= crowns) return;
    written.Fail(
        fmt::format("expected BLOCK_DMG in the first tier at no more than {} crowns, for the tutorial", crowns));
}

}  // namespace

void SOWorkShop::WorkShopItem::Declare(Fields& fields) {
    fields.Optional("shownBase", NoneStat);
    fields.Required("step", DefaultStat);
    fields.Optional("percent", IsPercent);
    fields.Optional("multiplier", IsMul);
    Rows::ReadPositive(fields, "price", PriceFirstUpgrade);
}

const SOWorkShop::WorkShopItem& SOWorkShop::GetWorkShopItem(CardType type) const { return Rows::OrEmpty(Find(type)); }

const SOWorkShop::WorkShopItem* SOWorkShop::Find(CardType type) const {
    for (const WorkShopType& group : Types) {
        for (const WorkShopTier& tier : group.Tiers) {
            if (const WorkShopItem* item = Rows::Find(tier.WorkShopItems, &WorkShopItem::Type, type)) return item;
        }
    }
    return nullptr;
}

float SOWorkShop::ValueOf(CardType type, float WorkShopItem::*value) const {
    const WorkShopItem* item = Find(type);
    return item ? item->*value : -1;
}

void SOWorkShop::ReadGroup(Fields& fields, std::string_view name, WorkShopType& group) {
    const DataNode& tiers = Rows::Required(fields, name);
    fields.Check(tiers.IsList() && !tiers.items.empty() && tiers.items.size() <= MAX_TIERS, name, "one to three tiers");
    for (const DataNode& written : tiers.items) {
        WorkShopTier tier{.WorkShopItems = Rows::Read(written, &WorkShopItem::Type)};
        // The tier joins the group only after this loop, so Find sees the earlier tiers and groups
        // but not this one. Otherwise each item would be reported as its own duplicate.
        for (const WorkShopItem& item : tier.WorkShopItems) {
            if (Find(item.Type)) written.Find(EnumName(item.Type))->Fail("expected each stat in one tier only");
        }
        group.Tiers.push_back(std::move(tier));
    }
}

void SOWorkShop::Declare(Fields& fields) {
    // The names bind by position, so this order fixes which element of Types is which group.
    auto& [attack, defend, interest] = Types;
    ReadGroup(fields, "attack", attack);
    ReadGroup(fields, "defend", defend);
    ReadGroup(fields, "interest", interest);
    // Taking the front tier relies on ReadGroup, which has just required at least one.
    CheckTutorialUpgrade(*fields.Node().Find("defend"), defend.Tiers.front());
    for (const CardType type : EnumValues<CardType>()) {
        if (!Find(type)) Rows::FailMissing(fields.Node(), EnumName(type));
    }
}
