/*
 * Checks the saved session state: what each change leaves in the preferences, when it is
 * announced, and the rules for card slots, tickets, best levels, unit kinds and the end of a run.
 * The tests call the SessionPref functions directly. The Session fixture listens both to Observer
 * events, found by key, and to typed signals, and its handlers copy the stored text at the moment
 * of the announcement. That copy is what tells a value stored beforehand from one stored too late,
 * so Hear has to run before the change it is meant to catch.
 */
#include "save/session_pref.h"

#include <gmock/gmock.h>

#include "engine/platform/prefs.h"
#include "engine/scene/time.h"
#include "framework/game_signals.h"
#include "framework/observer.h"
#include "support/save_fixture.h"

namespace {

using namespace SessionPref;
using testing::ElementsAre;
using testing::HasSubstr;

struct Session : SaveFixture {
    // Joins the stored texts of six keys, so an expectation need not say which key holds its
    // value. A key with nothing stored adds nothing.
    static std::string Everything() {
        using namespace DataConstance;
        std::string text;
        for (const auto key : {CURRENT_DATA_KEY, DUNGEON_DATA_KEY, CARD_SHOP_DATA_KEY, REWARD_PROGRESS_DATA_KEY,
                               UNLOCK_FEATURE_DATA_KEY, BLESSING_FREE_DATA_KEY}) {
            text += Prefs::Get(key).value_or("");
        }
        return text;
    }

    void Hear(std::string_view key) {
        // The handler keeps the view and not a copy of the characters, so the text behind the key
        // must outlive the subscription.
        Observer::AddEvent(key, Observer::Handler([this, key](const std::any&) { Heard(key); }));
    }

    template <class... Args>
    void Hear(GameSignal<Args...>& signal, std::string_view name) {
        // The signal's arguments are dropped and only the name is kept, which lets one overload
        // serve signals with different parameter lists.
        signal.AddListener([this, name](Args...) { Heard(name); });
    }

    void Heard(std::string_view name) {
        // Names are appended and not replaced, so a change announced twice gives a doubled name
        // and fails the comparison.
        heard += name;
        storedWhenHeard = Everything();
    }

    std::string heard, storedWhenHeard;
};

TEST_F(Session, EveryChangeIsStoredBeforeItIsAnnounced) {
    using namespace ObserverKey;
    for (const auto key : {ON_CHANGE_CURRENCY, ON_ADD_CARD_ACTIVE, ON_REMOVE_CARD_ACTIVE, ON_BUY_NEW_SLOT,
                           ON_UNLOCK_WORKSHOP_TIER, ON_GET_DAILY_REWARD, ON_NEXT_TUTORIAL}) {
        Hear(key);
    }
    Hear(OnLevelRecorded, "level");
    Hear(GameSignals::OnUseDrawCardFreeNoAds, "free draw");
    Hear(GameSignals::OnChangeTurnFreeGem, "free gem");
    Hear(GameSignals::OnClaimRewardProgress, "track");
    Hear(GameSignals::OnUseFreeBlessing, "blessing");
    Hear(GameSignals::OnChangeDungeonCurrency, "dungeon currency");
    Hear(GameSignals::OnUpgradeDungeon, "dungeon upgrade");

    // One row of the table: a call, a fragment that must be in the stored text, and the exact
    // names heard. The empty default demands silence from everything subscribed above.
    struct Change {
        void (*make)();
        std::string stored;
        std::string_view announced = "";
    };
    // Each builds on the ones before.
    const Change changes[] = {
        {[] { AddGem(5); }, R"("Gem":5.0)", ON_CHANGE_CURRENCY},
        {[] { AddCrown(-0.5f); }, R"("Crown":198.5)", ON_CHANGE_CURRENCY},
        {[] { NextChapter(); }, R"("LastChapterUnlocked":1)"},
        {[] { SaveHighestLevel(1, 5); }, "[0,5]", "level"},
        {[] { SaveHighestLevel(1, 3); }, "[0,5]", "level"},
        {[] { SaveHighestLevel(3, 1); }, "[0,5,0,1]", "level"},
        {[] { AddCardCollection(CardType::HP); }, R"([{"CardType":12,"Quanity":1}])"},
        {[] { AddCardCollection(CardType::HP); }, R"([{"CardType":12,"Quanity":2}])"},
        {[] { AddCardActive(CardType::HP); }, R"("CardActive":[12])", ON_ADD_CARD_ACTIVE},
        {[] { RemoveCardActive(CardType::ASPD); }, R"("CardActive":[12])", ON_REMOVE_CARD_ACTIVE},
        {[] { RemoveCardActive(CardType::HP); }, R"("CardActive":[])", ON_REMOVE_CARD_ACTIVE},
        {[] { AddCardSlot(1); }, R"("CardSlot":4)", ON_BUY_NEW_SLOT},
        {[] { SubTurnDrawFree(1); }, R"("TurnDrawCardFree":1)"},
        {[] { SubTurnDrawFreeNoAds(1); }, R"(NoAds":0)", "free draw"},
        {[] { AddWorkShopTire(1); }, "[1,2,1]", ON_UNLOCK_WORKSHOP_TIER},
        {[] { UpgradeWorkshopStat(CardType::BLOCK_DMG); }, R"([{"WorkshopType":15,"Level":1}])"},
        {[] { UnlockGameSpeed(2); }, R"(SpeedUnlocked":2)"},
        {[] { SetTimerGameSpeed(9.5f); }, R"("timerGameSpeed":9.5)"},
        {[] { SaveGameSpeed(1.5f); }, R"("gameSpeedCache":1.5)"},
        {[] { AddPackPurchared(4); }, R"("PackPurchareds":[4])"},
        {[] { AddPackPurchared(4); }, R"("PackPurchareds":[4])"},
        {[] { SubTurnFreeGem(1); }, R"("TurnFreeGem":1)", "free gem"},
        {[] { SetCrownScale(3); }, R"("CrownScale":3.0)"},
        {ActiveRemoveAds, R"("IsRemoveAds":true)"},
        {[] { SaveDailyRewardClaimed(2); }, R"("DailyRewardsClaimed":[2])", ON_GET_DAILY_REWARD},
        {[] { SaveAttendanceRewardClaimed(1); }, R"("AttendanceRewardsClaimed":[1])", ON_GET_DAILY_REWARD},
        {NextTutorialStep, R"(Step":2)", ON_NEXT_TUTORIAL},
        {SaveRated, R"("IsRated":true)"},
        {SaveShowedRate, R"("IsShowRateInDay":true)"},
        {CompleteSetProfile, R"("IsSetProfile":true)"},
        {ChangeMusicSetting, R"("ActiveMusic":false)"},
        {ChangeSFXSetting, R"("ActiveSFX":false)"},
        {[] { AddIndexRewardClaimed(3); }, R"("indexRewardClaimed":[3])", "track"},
        {[] { AddUnlockFeature(RewardProgress::Dungeon); }, R"("unlockFeatures":[7])"},
        {UseFreeBlessingCashObtained, R"(CashObtained":true)", "blessing"},
        {UseFreeBlessingCrownObtained, R"(CrownObtained":true)", "blessing"},
        {UseFreeBlessingBlockDamage, R"(BlockDamage":true)", "blessing"},
        {[] { AddPotion(7); }, R"("Potion":7)", "dungeon currency"},
        {[] { AddPotion(2'147'483'647); }, R"("Potion":2147483647)", "dungeon currency"},
        {[] { AddTicketAccumulated(4); }, R"("TicketAccumulated":4)", "dungeon currency"},
        {[] {
             // Index 1 has no entry yet, so one is created.
             SetDungeonLevelPref({1, 2});
         },
         R"([{"Index":1,"CurrentWave":2}])"},
        {[] {
             // A new index goes to the end and is not sorted in: 0 stands after 1.
             SetDungeonLevelPref({0, 1});
         },
         R"([{"Index":1,"CurrentWave":2},{"Index":0,"CurrentWave":1}])"},
        {[] {
             // A known index is changed where it stands: wave 2 becomes 3 and the entry stays
             // first.
             SetDungeonLevelPref({1, 3});
         },
         R"([{"Index":1,"CurrentWave":3},{"Index":0,"CurrentWave":1}])"},
        {[] { SetBattleMoneyDungeon(2.5f); }, R"("BattleMoneyDungeon":2.5)"},
        {[] { NextTierDungeon(1); }, R"([{"Index":1,"CurrentTier":1}])"},
        {[] { NextTierDungeon(1); }, R"([{"Index":1,"CurrentTier":2}])"},
        {[] { GetDungeonUpgradeStatPref(AllyType::BLADE, TagType::Skill); }, R"(3,"Stats":[{"Type":26,"Level":0}])"},
        {[] { UpgradeDungeonStat(AllyType::BLADE, TagType::Power); }, R"(0},{"Type":23,"Level":1})",
         "dungeon upgrade"}};
    // The rows depend on their order. A best level of 5 survives a later 3, though "level" is
    // still announced, and chapter 3 then pads the gap to [0,5,0,1]. Likewise 7 potions plus
    // 2147483647 must read 2147483647, so the sum stops at the limit and does not wrap.
    for (const Change& change : changes) {
        // Only the names need clearing. An old snapshot may remain, because it is read only after
        // something new was heard.
        heard.clear();
        change.make();
        // An announced change is judged by the snapshot, so storing after announcing fails even if
        // the final text is right. A silent change is judged by what is stored once the call
        // returns.
        EXPECT_THAT(heard.empty() ? Everything() : storedWhenHeard, HasSubstr(change.stored));
        EXPECT_EQ(heard, change.announced) << change.stored;
    }
}

TEST_F(Session, ACardNeedsAFreeSlotAndIsEquippedOnce) {
    EXPECT_TRUE(AddCardActive(CardType::HP));
    // Two slots are still free here, so the refusal comes from the duplicate and not from a lack
    // of room.
    EXPECT_FALSE(AddCardActive(CardType::HP));
    AddCardActive(CardType::POWER);
    AddCardActive(CardType::ASPD);
    // HP, POWER and ASPD fill the three starting slots.
    EXPECT_FALSE(AddCardActive(CardType::RANGE));
    EXPECT_EQ(GetPriceBuyNewSlot(), 10);
    AddCardSlot(1);
    EXPECT_TRUE(AddCardActive(CardType::RANGE));
    // The price follows the slots already added: 10 for the first, 20 for the second.
    EXPECT_EQ(GetPriceBuyNewSlot(), 20);
}

TEST_F(Session, AFeeComesWholeFromOneKindOfTicket) {
    // Free and kept tickets before a fee of 2, and after it.
    const std::array<int, 4> cases[] = {{2, 5, 0, 5}, {1, 5, -1, 5}, {-1, 5, -1, 3}, {0, 0, 0, 0}};
    // Free tickets are charged first and may go below zero: 1 free and 5 kept become -1 and 5.
    // With -1 free the kept ones pay, 5 becoming 3. With none of either, nothing is taken.
    for (const auto& [free, kept, freeAfter, keptAfter] : cases) {
        // Assigning a whole new value also puts the fields not named here back to their defaults.
        GetDungeonData() = {.TicketFree = free, .TicketAccumulated = kept};
        SubTicket(2);
        EXPECT_EQ(GetDungeonData().TicketFree, freeAfter);
        // The total counts a negative free part too: -1 and 5 give 4.
        EXPECT_EQ(GetTicket(), freeAfter + keptAfter);
    }
}

TEST_F(Session, OnlyALevelAboveTheBestIsRecorded) {
    SaveHighestLevel(0, 4);
    // Subscribing after the first record keeps its announcement out of what is heard.
    Hear(OnLevelRecorded, "level");
    SetCurrentLevel(3);
    // This moves from level 3 to 4, which only equals the best. The next call reaches 5 and is
    // recorded.
    NextLevel();
    EXPECT_EQ(heard, "");
    NextLevel();
    EXPECT_EQ(GetHighestLevelChapter(0), 5);
    // A chapter without a record answers -1 and does not throw.
    EXPECT_EQ(GetHighestLevelChapter(1), -1);
}

TEST_F(Session, UnitKindsKeepTheirOrderAndJoinOnce) {
    AddStatisticBattle(AllyType::WIZARD, {{.QuantityUnit = 1}, {.HP = 5}});
    AddStatisticBattle(AllyType::SPEAR, {});
    EXPECT_THROW(AddStatisticBattle(AllyType::WIZARD, {}), std::invalid_argument);
    EXPECT_THROW(GetStatisticAlly(AllyType::HEALER), std::out_of_range);
    // Only the upgrade half of the entry is replaced, so the HP of 5 given above must still be
    // there.
    SetStatisticNextUpgrade(AllyType::WIZARD, {.QuantityUnit = 2});
    EXPECT_EQ(GetStatisticNextUpgrade(AllyType::WIZARD).QuantityUnit, 2);
    EXPECT_EQ(GetStatisticAlly(AllyType::WIZARD).HP, 5);
    // The rejected second WIZARD must leave no entry behind, and the order is that of joining.
    EXPECT_THAT(GetAllUnlockUnitType(), ElementsAre(AllyType::WIZARD, AllyType::SPEAR));
}

TEST_F(Session, AWaveEndsTheArmyAndGoingHomeEndsTheRun) {
    SetInGameData({.currentStage = 2, .currentLevel = 3, .currentMoney = 9, .totalArcherAlly = 1, .isDungeon = true});
    AddStatisticBattle(AllyType::SPEAR, {});
    // Buffs of one kind add up: twice 5 gives 10.
    for (int i = 0; i < 2; ++i) UpdateBuffBattle(BuffBattle::Power, 5);

    // This drops the units and the archer count, while level, money and buffs carry on into the
    // next wave.
    ClearDungeonData();
    EXPECT_TRUE(GetAllUnlockUnitType().empty());
    EXPECT_EQ(std::tuple(GetTotalArcher(), GetCurrentLevel(), GetCurrentBattleMoney()), std::tuple(0, 3, 9));
    EXPECT_EQ(GetBuffBattle(BuffBattle::Power), 10);

    SetGameSpeed(0);
    ClearSaveData();
    // The remembered speed returns to 1, but the engine's time scale stays at the 0 set before.
    // Clearing the save does not start the clock again.
    EXPECT_EQ(std::tuple(GetCurrentGameSpeed(), Time::Scale()), std::tuple(1, 0));
    EXPECT_EQ(std::tuple(GetCurrentChapter(), GetCurrentLevel(), GetCurrentBattleMoney()), std::tuple(2, 0, 0));
    EXPECT_EQ(GetBuffBattle(BuffBattle::Power), 0);
    // The chapter and the dungeon flag outlast the run.
    EXPECT_TRUE(IsDungeon());
}

}  // namespace
