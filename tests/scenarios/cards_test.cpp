/*
 * Drives the card screen as a player would, from the first guided draw to slots, reveals and
 * statistics. OpenWith prepares the save, starts the game at home and opens the card tab; the
 * tests then tap controls and compare the screen with SessionPref. Several restart the game to
 * show that the result was saved. The members gems and slots shape the starting save, so they must
 * be set before OpenWith.
 */
#include <gmock/gmock.h>

#include "config/so_card.h"
#include "config/so_container.h"
#include "engine/audio/audio.h"
#include "engine/platform/prefs.h"
#include "framework/game_signals.h"
#include "framework/ui/popup_manager.h"
#include "home/cards/game_util_cards.h"
#include "home/cards/reward_card_popup.h"
#include "home/shell/menu_ui.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"
#include "support/watch_ad.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum CardType;

namespace {

class Cards : public Scenario {
protected:
    // Owns one copy for each mention, with the first card equipped so that no hint covers the screen.
    void OpenWith(const std::vector<CardType>& owned) {
        StartAtHome([&] {
            // AddCardSlot takes an increase and not a total, so the default count is passed as 0.
            SessionPref::AddCardSlot(slots - DataConstance::DEFAULT_CARD_ACTIVE_SLOT);
            for (const CardType type : owned) SessionPref::AddCardCollection(type);
            if (!owned.empty()) SessionPref::AddCardActive(owned.front());
        });
        game->Tap("cardTab");
    }

    void Claim() { game->AwaitAndTap("claimButton"); }

    int slots = DataConstance::DEFAULT_CARD_ACTIVE_SLOT;

    // Gives the names in display order, with blanks and the buy button among them. The card screen
    // must be open, since the search starts from the menu around its buy button.
    static std::vector<std::string> NamesIn(std::string_view list) {
        std::vector<std::string> names;
        const Object& screen =
            *FindControl("buyNewActiveSlotBtn")->object().GetInParents<MenuUI>()->object().Find(list);
        for (const auto& child : screen.Find("content")->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(Cards, ANewPlayerIsLedToDrawPowerAndEquipIt) {
    // With no card owned or equipped, the guidance appears that the other tests avoid.
    OpenWith({});
    game->Await("drawNewCardFreeBtn");
    EXPECT_EQ(SpotlightedName(), "drawNewCardFreeBtn");
    game->AwaitAndTap("drawNewCardFreeBtn");
    game->Wait(1);
    EXPECT_EQ(PopupManager::OpenPopups().back()->object().GetInChildren<CardReward>()->object().Scale(), Vec2(2));

    Claim();
    EXPECT_EQ(SpotlightedName(), "POWER");
    game->AwaitAndTap("collection/POWER");
    EXPECT_EQ(SpotlightedName(), "battleTab");

    // The spotlight has already moved on, and the restart shows that the equipped card was saved
    // as well.
    RestartAtHome();
    game->Tap("cardTab");
    EXPECT_THAT(SessionPref::GetCardsActive(), ElementsAre(POWER));
    EXPECT_EQ(game->Text("activeQuantityTxt"), "ACTIVE\n1/3");
}

TEST_F(Cards, PaidDrawsTakeTheirGemsAndAreSavedBeforeTheClaim) {
    // One draw of ten and one single draw cost 105 together, which leaves 9, too little for
    // another.
    gems = 114;
    OpenWith({POWER});
    std::vector<int> announced;
    GameSignals::OnGachaCards.AddListener([&](int cards) { announced.push_back(cards); });

    game->Tap("draw10NewCardBtn");
    EXPECT_THAT(Audio::TakeStartedClips(), Contains("gacha_open"));
    Claim();
    EXPECT_FALSE(FindControl("draw10NewCardBtn")->IsInteractable());
    game->Tap("drawNewCardBtn");
    EXPECT_THAT(announced, ElementsAre(10, 1));

    // The single draw has not been claimed, so its card can only come back if it was saved when
    // drawn.
    RestartAtHome();
    game->Tap("cardTab");
    game->Tap("drawNewCardBtn");
    EXPECT_THAT(PopupManager::OpenPopups(), IsEmpty());
    EXPECT_EQ(SessionPref::GetGem(), 9);
    // The starting copy, the ten and the single one make 12.
    EXPECT_EQ(CardCopies(), 12);
}

TEST_F(Cards, TheFreeDrawComesFirstThenTwoForVideosAndAllReturnTheNextDay) {
    OpenWith({POWER});
    EXPECT_EQ(game->Text("titleDrawFreeBtn"), "buy x1\nfree (1/1)");
    const Object& dot = *FindControl("cardTab")->object().Find("dot");
    EXPECT_TRUE(dot.IsActive());
    game->Tap("drawNewCardFreeBtn");
    Claim();
    EXPECT_FALSE(dot.IsActive());

    // The same button now starts a video. Closing it early must not use up one of the two draws.
    game->Tap("drawNewCardFreeBtn");
    CloseAdEarly(*game);
    EXPECT_EQ(game->Text("titleDrawFreeBtn"), "buy x1\nfree (2/2)");
    for (int video = 0; video < 2; ++video) {
        game->Tap("drawNewCardFreeBtn");
        WatchAd(*game);
        Claim();
    }
    EXPECT_EQ(game->Text("titleDrawFreeBtn"), "buy x1\nfree (0/2)");
    EXPECT_FALSE(FindControl("drawNewCardFreeBtn")->IsInteractable());
    // One copy from the start, one free and two for videos.
    EXPECT_EQ(CardCopies(), 4);

    RestartAtHome(24 * 3600);
    game->Tap("cardTab");
    EXPECT_EQ(game->Text("titleDrawFreeBtn"), "buy x1\nfree (1/1)");
}

TEST_F(Cards, OnlyOwnedCardsAreEquippedAndOnlyIntoFreeSlots) {
    OpenWith({HP, POWER, MSPD, RANGE, RANGE});
    // ASPD is not owned, so the tap must change nothing.
    game->Tap("collection/ASPD");
    EXPECT_THAT(SessionPref::GetCardsActive(), ElementsAre(HP));

    // HP holds one of three slots, so MSPD and POWER fit and RANGE finds no room.
    for (const char* card : {"collection/MSPD", "collection/POWER", "collection/RANGE"}) game->Tap(card);
    EXPECT_THAT(NamesIn("slots"), ElementsAre("HP", "MSPD", "POWER", "buyNewActiveSlotBtn"));

    // Tapping an equipped card takes it off, in the slot row or in the collection. MSPD then moves
    // to the front and RANGE has room.
    game->Tap("slots/HP");
    game->Tap("collection/POWER");
    game->Tap("collection/RANGE");
    EXPECT_THAT(NamesIn("slots"), ElementsAre("MSPD", "RANGE", "blank", "buyNewActiveSlotBtn"));
    EXPECT_THAT(SessionPref::GetCardsActive(), ElementsAre(MSPD, RANGE));

    std::vector<std::string> grid = NamesIn("collection");
    EXPECT_EQ(grid.size(), ENUM_COUNT<CardType>);
    // The start of the grid is enough: the four owned kinds, with the doubled RANGE first, and
    // then one that is not owned.
    grid.resize(5);
    EXPECT_THAT(grid, ElementsAre("RANGE", "MSPD", "POWER", "HP", "ASPD"));
}

TEST_F(Cards, SlotsGetDearerAndOutlastARestart) {
    gems = 39;
    OpenWith({POWER});
    // The first two taps cost 10 and 20. The third would cost 30 with only 9 left, so it buys
    // nothing.
    for (int tap = 0; tap < 3; ++tap) game->Tap("buyNewActiveSlotBtn");
    EXPECT_EQ(SessionPref::GetGem(), 9);
    EXPECT_EQ(game->Text("titlePriceNewSlotTxt"), "<size=80%><sprite index=0/></size> 30");
    EXPECT_FALSE(FindControl("drawNewCardBtn")->IsInteractable());
    const std::vector<std::string> row = NamesIn("slots");
    EXPECT_THAT(row, ElementsAre("POWER", "blank", "blank", "blank", "blank", "buyNewActiveSlotBtn"));

    RestartAtHome();
    game->Tap("cardTab");
    EXPECT_EQ(game->Text("activeQuantityTxt"), "ACTIVE\n1/5");
    EXPECT_EQ(NamesIn("slots"), row);
}

TEST_F(Cards, EverySlotTheScreenSellsOutlastsARestart) {
    gems = 1'000'000;
    // Starting one below the maximum lets a single purchase reach it.
    slots = DataConstance::MAX_CARD_SLOT - 1;
    OpenWith({POWER});
    game->Tap("buyNewActiveSlotBtn");
    // Each added slot raises the price by 10. With 9,999 slots, 9,996 of them added to the first
    // 3, the next costs 10 times 9,997, or 99,970.
    EXPECT_EQ(SessionPref::GetGem(), 1'000'000 - 99'970);

    RestartAtHome();
    game->Tap("cardTab");
    EXPECT_EQ(game->Text("activeQuantityTxt"), "ACTIVE\n1/10000");
    EXPECT_FALSE(Prefs::Has(fmt::format("{} damaged 1", DataConstance::CURRENT_DATA_KEY)));
    EXPECT_FALSE(FindControl("buyNewActiveSlotBtn")->IsInteractable());
    // The 10,000 slots and the buy button.
    EXPECT_EQ(NamesIn("slots").size(), 10'001);
}

TEST_F(Cards, ARevealMarksFirstCopiesOnlyAndRaisesTheLevelsOnScreen) {
    OpenWith({POWER});
    const std::vector<int>& copiesForLevel = SOContainer::GetSO<SOCard>()->CardRequiredUpgrade;
    // The parentheses matter: they ask for that many copies of POWER, where braces would try to
    // list two elements.
    std::vector<CardType> drawn(copiesForLevel.back(), POWER);
    // Two copies of HP go first. Only the first is new, as the second repeats it and POWER is
    // already owned.
    drawn.insert(drawn.begin(), {HP, HP});
    auto& reveal = PopupManager::ShowPopup<RewardCardPopup>();
    reveal.Init(drawn, {});

    std::vector<bool> marked;
    for (const CardReward* card : reveal.object().GetAllInChildren<CardReward>()) {
        marked.push_back(card->object().Find("newUI")->IsActiveSelf());
    }
    EXPECT_TRUE(marked.front());
    EXPECT_EQ(std::ranges::count(marked, true), 1);

    Claim();
    // Enough copies for the last entry of the table give a level equal to the table's length.
    EXPECT_EQ(game->Text("slots/POWER/levelTxt"), std::to_string(copiesForLevel.size()));
    EXPECT_EQ(game->Text("collection/POWER/quantityTxt"), std::to_string(copiesForLevel.back() + 1) + "/???");
}

TEST_F(Cards, DrawsBeginWithPowerAndReachEveryKind) {
    StartAtHome();
    GameUtil::DrawCard(500);
    EXPECT_EQ(SessionPref::GetCurrentData().cardDataPrefs.front().CardType, POWER);
    // This counts kinds and not copies, so 500 cards give the number of card types.
    EXPECT_EQ(SessionPref::GetCardCollectionQuantity(), ENUM_COUNT<CardType>);
}

TEST_F(Cards, StatisticsListTheEquippedCardsAndThenAllOfThem) {
    OpenWith({CRITRATE, POWER});
    for (SOCard::CardStatData& card : SOContainer::GetSO<SOCard>()->CardStatDatas) {
        // Known values make the formats predictable: 12.5 is shown as a percentage as it stands,
        // POWER as a factor with a thousands separator.
        card.StatScaleDefault = card.Type == POWER ? 1234.5f : 12.5f;
    }
    game->Tap("infoBtn");
    game->Await("StatCardPopup/closeBtn");
    EXPECT_EQ(game->Text("StatCardPopup/statNumberTxt#0"), "12.50%");
    EXPECT_EQ(game->Text("StatCardPopup/statNumberTxt#1"), "x1,234.50");
    // Numbering starts at 0, so this is the 27th number and the list goes well beyond the equipped
    // card.
    EXPECT_NE(FindLabel("StatCardPopup/statNumberTxt#26"), nullptr);

    game->Tap("StatCardPopup/closeBtn");
    // This takes off the only equipped card, so the list has to say that it is empty.
    game->Tap("slots/CRITRATE");
    game->Tap("infoBtn");
    EXPECT_EQ(game->Text("StatCardPopup/stat_title#1"), "Empty");
}

}  // namespace
