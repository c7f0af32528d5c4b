/*
 * Reads the shop's tabs, whose rows are headings or packs, and then links each pack to the one
 * that must be taken before it. The linking is a second pass over the written data, because an id
 * counts rows across all tabs and is known only when they have been read.
 */
#include "config/so_shop.h"

#include "config/rows.h"

namespace {

// Turns each `after: <title>` into that pack's id. Only earlier packs count, so no chain can close on itself.
void LinkPacks(std::vector<SOShop::ShopItemTag>& tabs, const DataNode& writtenTabs) {
    std::vector<std::string> titlesById;
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        const DataNode& writtenRows = *writtenTabs.items[tab].Find("rows");
        for (std::size_t row = 0; row < tabs[tab].Packs.size(); ++row) {
            SOShop::ShopPack& pack = tabs[tab].Packs[row].Pack;
            if (const DataNode* after = writtenRows.items[row].Find("after")) {
                const auto found = std::ranges::find(titlesById, after->text);
                // Headings put empty titles in the list, so an empty text would match one of them
                // and has to be refused.
                if (after->text.empty() || found == titlesById.end()) after->Expected("the title of an earlier pack");
                pack.PackCondition = static_cast<int>(found - titlesById.begin());
            }
            // Headings are added too, which keeps an index equal to a row's id. After a heading
            // and pack A, the list is "", A, so a pack that follows A gets condition 1.
            titlesById.push_back(pack.Title);
        }
    }
}

}  // namespace

void SOShop::RewardShop::Declare(Fields& fields) {
    using enum ShopItem;
    fields.Required("type", Type);
    fields.Check(Type != TICKET && Type != POTION, "type", "a reward that the shop grants: no tickets or potions");
    if (Type == GEM || Type == CROWN || Type == CARD) Rows::ReadPositive(fields, "quantity", Quantity);
    QuantityText = std::to_string(Quantity);
    fields.Optional("text", QuantityText);
}

void SOShop::ShopPack::Declare(Fields& fields) {
    fields.Required("title", Title);
    fields.Required("description", Description);
    fields.Optional("badge", IconSpecial);
    Rows::ReadAtLeastOne(fields, "rewards", Rewards);
    // Records only that there is a condition; LinkPacks fills in PackCondition later.
    HadConditionUnlock = fields.Take("after") != nullptr;

    fields.Required("buy", IsBuyPack);
    fields.Required("hides", HideAfterPurchase);
    // Nothing is paid for a pack, so one that stays after it has been taken could be taken for ever.
    fields.Check(!IsBuyPack || HideAfterPurchase, "hides", "true for a pack that is taken without a video");
    fields.Check(IsBuyPack || Rewards.front().Type == ShopItem::GEM, "rewards", "gems first in a video pack");
}

void SOShop::ShopItemUI::Declare(Fields& fields) {
    fields.Optional("heading", Title);
    // The presence of a heading alone decides the kind of row. A pack's fields stand directly in
    // the row, so it reads from the same Fields.
    IsPack = !fields.Node().Find("heading");
    if (IsPack) Pack.Declare(fields);
}

void SOShop::ShopItemTag::Declare(Fields& fields) {
    fields.Required("name", Name);
    Rows::ReadAtLeastOne(fields, "rows", Packs);
    // IsPack must be tested, since a heading's unused Pack has IsBuyPack false and would otherwise
    // count as a video pack.
    const bool hasVideo = std::ranges::any_of(Packs, [](const auto& row) { return row.IsPack && !row.Pack.IsBuyPack; });
    fields.Check(!hasVideo || Name == GEM_TAB, "name", "\"Gem\" for the tab with a video pack");
}

Sprite SOShop::GetIcon(ShopItem type) const {
    // A type without an icon gives a default Sprite.
    return Rows::OrEmpty(Rows::Find(RewardIcons, &RewardIcon::Type, type)).Icon;
}

void SOShop::Declare(Fields& fields) {
    RewardIcons = Rows::ReadAll(fields, "icons", &RewardIcon::Type, &RewardIcon::Icon);
    Rows::ReadAtLeastOne(fields, "tabs", ShopItemsTab);
    LinkPacks(ShopItemsTab, *fields.Node().Find("tabs"));
}
