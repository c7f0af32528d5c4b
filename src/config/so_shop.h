#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/so_container.h"
#include "engine/assets/sprite.h"

struct SOShop : ConfigAsset {
    // The tab that holds the free-gem pack, and shows its red dot.
    static constexpr std::string_view GEM_TAB = "Gem";

    struct RewardIcon {
        ShopItem Type{};
        Sprite Icon;
    };

    struct RewardShop {
        ShopItem Type{};
        int Quantity = 0;
        std::string QuantityText;

        void Declare(Fields& fields);
    };

    struct ShopPack {
        // Granted at once; any other pack is the free-gem pack, which takes a video.
        bool IsBuyPack = false;
        std::string Title;
        std::string Description;
        std::vector<RewardShop> Rewards;
        Sprite IconSpecial;
        // Gone once it has been taken.
        bool HideAfterPurchase = false;
        bool HadConditionUnlock = false;
        // The id of the pack that must be taken first.
        int PackCondition = 0;

        void Declare(Fields& fields);
    };

    // A pack or a heading. A pack's id is its row's position among all rows of all tabs.
    struct ShopItemUI {
        bool IsPack = false;
        std::string Title;
        ShopPack Pack;

        void Declare(Fields& fields);
    };

    struct ShopItemTag {
        std::string Name;
        std::vector<ShopItemUI> Packs;

        void Declare(Fields& fields);
    };

    std::vector<RewardIcon> RewardIcons;
    std::vector<ShopItemTag> ShopItemsTab;

    Sprite GetIcon(ShopItem type) const;

    void Declare(Fields& fields);
};
