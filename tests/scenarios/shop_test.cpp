/*
 * Buys from the shop's tabs and checks what the session holds afterwards: gifts that are granted
 * once, packs that wait for another pack, boosts of different strength, and gems paid for with
 * watched videos. Most tests replace the tabs with a small table while the game starts, before the
 * shop is opened. Packs are found by their place on the current tab, and that place shifts
 * whenever a taken gift disappears.
 */
#include <map>

#include "config/so_shop.h"
#include "framework/ui/popup_manager.h"
#include "playtest/sight.h"
#include "progression/shop/shop_pack_ui.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"
#include "support/watch_ad.h"

namespace {

// The game's own table, so what a test assigns here is what the shop shows.
std::vector<SOShop::ShopItemTag>& Tabs() { return SOContainer::GetSO<SOShop>()->ShopItemsTab; }

// A gift is free and disappears once taken. With isGift false the row stays and is paid for with a
// video. The reward's label is its quantity as text, so a quantity of 5 is labelled "5".
SOShop::ShopItemUI Pack(ShopItem type, int quantity = 0, bool isGift = true) {
    SOShop::ShopItemUI row;
    row.IsPack = true;
    row.Pack.IsBuyPack = row.Pack.HideAfterPurchase = isGift;
    row.Pack.Rewards = {{type, quantity, std::to_string(quantity)}};
    return row;
}

std::vector<int> ShownPacks() {
    std::vector<int> ids;
    // The number of ids found so far is also the index to look for next, so the loop ends at the
    // first index without a button. A tab without packs gives an empty list.
    while (const Control* button = FindControl("pack/button#" + std::to_string(ids.size()))) {
        ids.push_back(button->object().GetInParents<ShopPackUI>()->Id());
    }
    return ids;
}

class Shop : public Scenario {
protected:
    void StartInShop(const Action& prepare = {}) {
        StartAtHome(prepare);
        game->AwaitAndTap("shopTab");
    }

    // Takes gifts until none is left on any tab.
    int TakeAllGifts() {
        int taken = 0;
        for (const SOShop::ShopItemTag& tab : Tabs()) {
            game->AwaitAndTap("tabContainer/" + tab.Name);
            // The row advances only past a pack that is not free: a taken gift vanishes and the
            // next pack moves into its place. The limit of 100 ends the loop if a gift stays after
            // being taken.
            for (int row = 0; row < std::ssize(ShownPacks()) && taken < 100;) {
                const std::string nth = "#" + std::to_string(row);
                if (game->Text("pack/priceTxt" + nth) != "FREE") {
                    ++row;
                    continue;
                }
                game->AwaitAndTap("pack/button" + nth);
                ++taken;
                // Some gifts open a popup that has to be claimed before the next pack can be
                // tapped.
                if (!PopupManager::OpenPopups().empty()) game->AwaitAndTap("RewardCardPopup/claimButton");
            }
        }
        return taken;
    }
};

TEST_F(Shop, EveryGiftIsFreeAndGrantedOnce) {
    StartInShop();
    int gifts = 0;
    // The expected totals are summed from the shop's own table, so changed quantities need no
    // change here. A reward type that is no longer offered makes at() throw.
    std::map<ShopItem, int> offered;
    for (const SOShop::ShopItemTag& tab : Tabs()) {
        for (const SOShop::ShopItemUI& row : tab.Packs) {
            if (!row.Pack.IsBuyPack) continue;
            ++gifts;
            for (const SOShop::RewardShop& reward : row.Pack.Rewards) offered[reward.Type] += reward.Quantity;
        }
    }
    EXPECT_EQ(TakeAllGifts(), gifts);

    // What was taken has to survive the restart: the gifts stay hidden and the grants are still
    // there.
    RestartAtHome();
    game->AwaitAndTap("shopTab");
    EXPECT_TRUE(FindLabel("emptyUI/headline"));
    EXPECT_EQ(TakeAllGifts(), 0);
    EXPECT_EQ(SessionPref::GetGem(), offered.at(ShopItem::GEM));
    EXPECT_EQ(SessionPref::GetCrown(), offered.at(ShopItem::CROWN));
    EXPECT_EQ(CardCopies(), offered.at(ShopItem::CARD));
    EXPECT_EQ(SessionPref::GetGameSpeedID(), 2);
    EXPECT_EQ(SessionPref::GetCrownScale(), 3);
    EXPECT_TRUE(SessionPref::IsRemoveAds());
}

TEST_F(Shop, NumbersPacksAcrossTabsAndShowsAChainedPackInItsTurn) {
    StartInShop([] {
        // The empty row takes no number, so the first tab holds packs 1 and 2 and the second 3 and
        // 4. Pack 3 waits for pack 2.
        Tabs() = {{"First", {{}, Pack(ShopItem::GEM, 1), Pack(ShopItem::CROWN, 5)}},
                  {"Second", {Pack(ShopItem::GEM, 2), Pack(ShopItem::GEM, 3)}}};
        Tabs()[1].Packs[0].Pack.HadConditionUnlock = true;
        Tabs()[1].Packs[0].Pack.PackCondition = 2;
    });
    game->Tap("Second");
    EXPECT_EQ(ShownPacks(), std::vector{4});
    game->Tap("First");
    EXPECT_EQ(game->Text("quantityTxt#1"), "<size=70%>X</size>5");
    game->Tap("pack/button#1");
    // Taking pack 2 leaves pack 1 here and makes pack 3 appear on the other tab.
    EXPECT_EQ(ShownPacks(), std::vector{1});
    game->Tap("Second");
    EXPECT_EQ(ShownPacks(), (std::vector{3, 4}));
    EXPECT_FALSE(FindLabel("emptyUI/headline"));
}

TEST_F(Shop, ALesserBoostNeverReplacesAGreater) {
    using enum ShopItem;
    StartInShop([] {
        Tabs() = {{"Boosts",
                   {Pack(SPEED_UP_NORMAL), Pack(CROWNX2), Pack(SPEED_UP_HIGH), Pack(CROWNX3), Pack(SPEED_UP_NORMAL),
                    Pack(CROWNX2)}}};
    });
    EXPECT_FALSE(FindLabel("quantityTxt"));
    // Each round taps the first place twice, as the pack behind moves up. The third round takes
    // the weaker speed and crown boosts again, and both values must stay at 2 and 3.
    for (const auto& [speed, scale] : {std::pair{1, 2}, {2, 3}, {2, 3}}) {
        game->Tap("pack/button");
        game->Tap("pack/button");
        EXPECT_EQ(SessionPref::GetGameSpeedID(), speed);
        EXPECT_EQ(SessionPref::GetCrownScale(), scale);
    }
}

TEST_F(Shop, FreeGemsTakeAWatchedVideoTwiceADay) {
    StartInShop([] { Tabs() = {{"Gem", {Pack(ShopItem::GEM, 7, false)}}, {"Other", {}}}; });
    const auto hasDot = [](const std::string& tab) { return FindControl(tab)->object().Find("dot")->IsActive(); };
    EXPECT_FALSE(hasDot("Other"));

    game->Tap("pack/button");
    // A video closed early grants nothing and costs no turn, so the loop still begins at 2/2.
    CloseAdEarly(*game);
    EXPECT_EQ(SessionPref::GetGem(), 0);
    for (const std::string_view turns : {"<sprite index=0/> 2/2", "<sprite index=0/> 1/2"}) {
        EXPECT_EQ(game->Text("pack/priceTxt"), turns);
        EXPECT_TRUE(hasDot("Gem"));
        game->Wait(5);
        game->Tap("pack/button");
        WatchAd(*game);
    }
    // The same pause came before the taps that worked, so no video shows now because both turns
    // are spent.
    game->Wait(5);
    game->Tap("pack/button");
    EXPECT_FALSE(IsAdShowing());
    // Two watched videos at 7 gems each.
    EXPECT_EQ(SessionPref::GetGem(), 14);
    EXPECT_EQ(game->Text("pack/priceTxt"), "<sprite index=0/> 0/2");
    EXPECT_FALSE(hasDot("Gem"));

    std::vector<std::string> results;
    for (const SentEvent& event : TakeEvents()) {
        if (event.name == "shop_ads_reward_click") results.push_back(event.params.at(0).second);
    }
    // The video closed early adds no result, leaving one for each video watched to the end.
    EXPECT_EQ(results, (std::vector<std::string>{"True", "True"}));
}

TEST_F(Shop, AVideoThatFailsIsReportedAndUsesNoTurn) {
    options.launch.settings = {"ads.failDirect.shows=1", "ads.failMediated.shows=1"};
    StartInShop([] { Tabs() = {{"Gem", {Pack(ShopItem::GEM, 7, false)}}}; });
    game->Tap("pack/button");
    game->Wait(1);
    EXPECT_EQ(SessionPref::GetGem(), 0);
    EXPECT_EQ(SessionPref::GetTurnFreeGem(), 2);
    // The failure is reported exactly once, while gems and turns stay as they were.
    EXPECT_EQ(std::ranges::count(TakeEvents(), SentEvent{"shop_ads_reward_click", {{"result", "False"}}}), 1);
}

}  // namespace
