/*
 * Plants records as JSON text in the preferences, loads them with InitData or Record::Load, plays
 * or saves, and compares the stored text letter for letter. Most tests start from the same
 * mid-game texts and table limits and swap single fragments in them. Two outcomes are kept apart
 * throughout: damaged data is mended, logged and copied whole to a numbered "damaged" key, while
 * data of a newer build is hidden from play, written back and not logged.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "save/local_storage_utils.h"
#include "save/record.h"
#include "save/save_limits.h"
#include "save/session_pref.h"
#include "support/save_fixture.h"

namespace {

using namespace DataConstance;
using namespace SessionPref;
using testing::HasSubstr;

// Must stay in the exact member order and number format that a save produces, because tests
// compare saves with it directly. Its values also fit the limits set in StoreMidGame, so loading
// it mends nothing. Numbers such as 0.1 and 59.9 have no exact float, which makes them a test of
// how floats are printed.
constexpr std::string_view PLAYER =
    R"({"Gem":0.1,"Crown":1234.5,"CardSlot":4,"TurnDrawCardFree":0,"LastChapterUnlocked":1,)"
    R"("LastDateOpen":"01/03/2026","CardActive":[12,0],"HighestLevels":[5,2],)"
    R"("cardDataPrefs":[{"CardType":12,"Quanity":3},{"CardType":0,"Quanity":1}],)"
    R"("workShopItemPrefs":[{"WorkshopType":15,"Level":2}],"workShopTierPref":[1,2,3],"currentGameSpeedUnlocked":1,)"
    R"("timerGameSpeed":59.9,"gameSpeedCache":1.5,"PackPurchareds":[4],"TurnFreeGem":1,"CrownScale":2.0,)"
    R"("IsRemoveAds":true,"TotalDayOpen":9,"DailyRewardsClaimed":[0,1,2,3,4,5],"AttendanceRewardsClaimed":[0],)"
    R"("ActiveMusic":false,"ActiveSFX":true,"CurrentTutorialStep":7,"IsRated":false,"IsShowRateInDay":true,)"
    R"("IsSetProfile":true})";
// The negative TicketFree is a valid value that must survive a load. CurrentWave 2 is the highest
// for Index 1, whose dungeon has three waves in StoreMidGame.
constexpr std::string_view DUNGEON =
    R"({"TicketFree":-1,"TicketAds":0,"TicketAccumulated":5,"Potion":70,)"
    R"("DungeonWavePrefs":[{"Index":1,"CurrentWave":2}],"DungeonTierPrefs":[{"Index":0,"CurrentTier":3}],)"
    R"("BattleMoneyDungeon":12.25,"DungeonUpgradePrefs":[{"UnitType":2,"Stats":[{"Type":23,"Level":4}]}]})";

// An absent key yields a word that equals no record, so the comparison fails with a readable
// message instead of reading an empty optional.
std::string Stored(std::string_view key) { return Prefs::Get(key).value_or("missing"); }

// Changes the first occurrence only. If part does not occur, find returns npos and replace throws
// std::out_of_range, so a mistyped fragment fails the test instead of comparing unchanged text.
std::string Replaced(std::string_view text, std::string_view part, std::string_view by) {
    return std::string(text).replace(text.find(part), part.size(), by);
}

struct Records : SaveFixture {
    static void StoreMidGame() {
        Prefs::Set(CURRENT_DATA_KEY, std::string(PLAYER));
        Prefs::Set(DUNGEON_DATA_KEY, std::string(DUNGEON));
        // These limits decide what counts as beyond this build's tables: three chapters allow 0 to
        // 2, the second workshop tier ends at 2, and the second dungeon's three waves allow 0 to
        // 2.
        RunState<SaveLimits>() = {.chapterCount = 3, .workshopTierCounts = {3, 2, 3}, .dungeonWaveCounts = {5, 3}};
    }

    Log::Capture log;
};

TEST_F(Records, AFirstStartStoresSixDefaultRecords) {
    InitData();
    // The keys are spelled out here instead of using the constants, so that a changed constant,
    // which would orphan existing saves, makes this test fail.
    EXPECT_EQ(Stored("Current data key"),
              R"({"Gem":0.0,"Crown":199.0,"CardSlot":3,"TurnDrawCardFree":2,"LastChapterUnlocked":0,)"
              R"("LastDateOpen":"01/03/2026","CardActive":[],"HighestLevels":[0],"cardDataPrefs":[],)"
              R"("workShopItemPrefs":[],"workShopTierPref":[1,1,1],"currentGameSpeedUnlocked":0,"timerGameSpeed":0.0,)"
              R"("gameSpeedCache":0.0,"PackPurchareds":[],"TurnFreeGem":2,"CrownScale":1.0,"IsRemoveAds":false,)"
              R"("TotalDayOpen":1,"DailyRewardsClaimed":[],"AttendanceRewardsClaimed":[],"ActiveMusic":true,)"
              R"("ActiveSFX":true,"CurrentTutorialStep":1,"IsRated":false,"IsShowRateInDay":false,)"
              R"("IsSetProfile":false})");
    EXPECT_EQ(Stored("Dungeon data key"),
              R"({"TicketFree":2,"TicketAds":2,"TicketAccumulated":0,"Potion":0,"DungeonWavePrefs":[],)"
              R"("DungeonTierPrefs":[],"BattleMoneyDungeon":0.0,"DungeonUpgradePrefs":[]})");
    EXPECT_EQ(Stored("Card shop data key"), R"({"TurnDrawCardFreeNoAds":1})");
    EXPECT_EQ(Stored("Reward progress data key"), R"({"indexRewardClaimed":[]})");
    EXPECT_EQ(Stored("Unlock Feature data key"), R"({"unlockFeatures":[]})");
    EXPECT_EQ(Stored("Blessing free data key"),
              R"({"IsUseFreeBlockDamage":false,"IsUseFreeCashObtained":false,"IsUseFreeCrownObtained":false})");
}

TEST_F(Records, ASaveReadsBackLetterForLetterEvenWithoutInitData) {
    StoreMidGame();
    // Nothing in this test has called InitData, so saving must work from the stored records;
    // writing out defaults here would wipe the player's progress.
    SaveData();
    SaveDungeonData();
    EXPECT_EQ(Stored(CURRENT_DATA_KEY), PLAYER);
    EXPECT_EQ(Stored(DUNGEON_DATA_KEY), DUNGEON);
    EXPECT_EQ(GetCurrentChapter(), 1);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Records, OnlyALaterLocalDayResetsTheDailyAllowances) {
    struct Start {
        const char *zone, *time, *stamp;
        bool isNewDay;
    };
    // The record was last opened on 1 March. POSIX zone signs run backwards: WEST5 is behind UTC,
    // so 04:00Z on the 2nd is still 23:00 on the 1st, while EAST-7 turns 17:00Z into midnight of
    // the 2nd. A clock set back rewrites the stamp but grants nothing. 01/01/2027 must win
    // although its month is the smaller one, so the dates cannot be compared by day and month
    // alone.
    const Start starts[] = {{"UTC0", "2026-03-01T23:59:59Z", "01/03/2026", false},
                            {"UTC0", "2026-02-27T09:00:00Z", "27/02/2026", false},
                            {"WEST5", "2026-03-02T04:00:00Z", "01/03/2026", false},
                            {"EAST-7", "2026-03-01T17:00:00Z", "02/03/2026", true},
                            {"UTC0", "2027-01-01T00:00:00Z", "01/01/2027", true}};
    for (const Start& start : starts) {
        SCOPED_TRACE(start.time);
        setenv("TZ", start.zone, 1);
        Restart(start.time);
        StoreMidGame();
        Prefs::Set(CARD_SHOP_DATA_KEY, R"({"TurnDrawCardFreeNoAds":0})");
        Prefs::Set(BLESSING_FREE_DATA_KEY, R"({"IsUseFreeCashObtained":true})");
        // A plain entry outside the records, which a new day has to delete.
        Prefs::Set("dailyQuest", "progress");
        InitData();

        std::string player = Replaced(PLAYER, "01/03/2026", start.stamp), dungeon(DUNGEON);
        if (start.isNewDay) {
            // Fragments such as CardFree":0 are cut short but still first match the member that is
            // meant. TotalDayOpen goes from 9 to 10 even after ten months, since it counts days on
            // which the game was opened, not days gone by.
            player = Replaced(Replaced(player, "CardFree\":0", "CardFree\":2"), "FreeGem\":1", "FreeGem\":2");
            player = Replaced(Replaced(player, "DayOpen\":9", "DayOpen\":10"), "InDay\":true", "InDay\":false");
            dungeon = Replaced(dungeon, "-1,\"TicketAds\":0", "2,\"TicketAds\":2");
        }
        EXPECT_EQ(Stored(CURRENT_DATA_KEY), player);
        EXPECT_EQ(Stored(DUNGEON_DATA_KEY), dungeon);
        EXPECT_THAT(Stored(CARD_SHOP_DATA_KEY), HasSubstr(start.isNewDay ? ":1" : ":0"));
        // On a new day no flag in the record may still be true; on the same day the planted one
        // must be.
        EXPECT_EQ(Stored(BLESSING_FREE_DATA_KEY).find("true") == std::string::npos, start.isNewDay);
        EXPECT_NE(Prefs::Has("dailyQuest"), start.isNewDay);
    }
}

TEST_F(Records, TheLoginCycleRestartsOnTheDayAfterTheSeventhClaim) {
    Restart();
    StoreMidGame();
    // The mid-game record already holds claims 0 to 5, so index 6 is the seventh. The next day
    // then starts at 1 instead of 10 with the daily claims emptied, while the attendance claims
    // stay.
    SaveDailyRewardClaimed(6);
    Restart("2026-03-02T09:00:00Z");
    EXPECT_EQ(GetTotalDayOpen(), 1);
    EXPECT_FALSE(IsDailyRewardClaimed(0));
    EXPECT_TRUE(IsAttendanceRewardClaimed(0));
}

TEST_F(Records, ADamagedMemberTakesASafeValueAndTheRestIsKept) {
    // sound is a fragment of PLAYER or DUNGEON, damaged is put in its place before loading, and
    // mended is what InitData must leave there.
    struct Damage {
        std::string_view sound, damaged, mended;
    };
    // Missing or unusable values fall back to the default, so a CardSlot of 4.5 gives 3, while
    // whole numbers out of range go to the nearest limit, so 10001 gives 10000. A number in quotes
    // is understood but still counts as damage. In the active cards the repeat and the null go,
    // and the known 12, 0, 1, 2 fill all four slots, leaving no room for 26 or 3. Lists whose
    // position has a meaning keep their places: [null,2,-1,9] becomes [0,2,0,9], and tiers are
    // filled up to three.
    const Damage cases[] = {{R"("Gem":0.1,)", "", R"("Gem":0.0,)"},
                            {"1234.5", R"("many")", "199.0"},
                            {"1234.5", "1e60", "199.0"},
                            {R"("CardSlot":4)", R"("CardSlot":4.5)", R"("CardSlot":3)"},
                            {R"("CardSlot":4)", R"("CardSlot":10001)", R"("CardSlot":10000)"},
                            {R"(ChapterUnlocked":1)", R"(ChapterUnlocked":-1)", R"(ChapterUnlocked":0)"},
                            {"01/03/2026", "31/02/2020", "01/03/2026"},
                            {"[12,0]", "[12,26,12,null,0,1,2,3]", "[12,0,1,2]"},
                            {"[5,2]", "[]", "[0]"},
                            // The level of a fourth chapter is a later build's, and is kept.
                            {"[5,2]", "[null,2,-1,9]", "[0,2,0,9]"},
                            {R"({"CardType":12,"Quanity":3},)", R"({"CardType":-1,"Quanity":3},{"Quanity":3},7,)", ""},
                            // A tier beyond the table is a later build's, and is kept.
                            {"[1,2,3]", "[0,3]", "[1,3,1]"},
                            {R"(SpeedUnlocked":1)", R"(SpeedUnlocked":-1)", R"(SpeedUnlocked":0)"},
                            {R"(Step":7)", R"(Step":"7")", R"(Step":7)"},
                            {R"("CurrentWave":2)", R"("CurrentWave":-3)", R"("CurrentWave":0)"},
                            {R"([{"Type":23,"Level":4}])", R"([{"Type":28},{"Type":23,"Level":[]}])",
                             R"([{"Type":28},{"Type":23,"Level":0}])"}};
    // Counted separately for each record and across all cases, because the copies of earlier
    // rounds stay in the preferences and the next one takes the following number.
    int damageCounts[2] = {};
    for (const Damage& damage : cases) {
        // The fragment itself tells which record it belongs to, so sound has to be text that
        // occurs in only one of the two.
        const bool inPlayer = PLAYER.find(damage.sound) != std::string::npos;
        const std::string_view key = inPlayer ? CURRENT_DATA_KEY : DUNGEON_DATA_KEY, text = inPlayer ? PLAYER : DUNGEON;
        StoreMidGame();
        Prefs::Set(key, Replaced(text, damage.sound, damage.damaged));
        InitData();

        const std::string aside = fmt::format("{} damaged {}", key, ++damageCounts[inPlayer]);
        EXPECT_EQ(Stored(key), Replaced(text, damage.sound, damage.mended));
        EXPECT_EQ(Stored(aside), Replaced(text, damage.sound, damage.damaged));
        EXPECT_TRUE(log.Contains(aside));
    }
}

TEST_F(Records, AnUnreadableRecordStartsAfreshAlone) {
    int number = 0;
    // Among these are valid JSON that is not an object, a record cut off after 90 characters, and
    // 100,000 open brackets, which would exhaust the stack of a parser that recursed without a
    // limit.
    for (const std::string& text :
         {std::string(), std::string("[1]"), std::string(PLAYER.substr(0, 90)), std::string(100'000, '[')}) {
        StoreMidGame();
        Prefs::Set(CURRENT_DATA_KEY, text);
        InitData();
        // The crowns are back at the default of 199 while the potions keep their 70: one
        // unreadable record must not drag the others down.
        EXPECT_EQ(GetCrown(), 199);
        EXPECT_EQ(GetPotion(), 70);
        EXPECT_EQ(Stored(fmt::format("Current data key damaged {}", ++number)), text);
    }
}

TEST_F(Records, WhateverIsStoredLoadsIntoASoundRecord) {
    const std::string_view scraps[] = {"", "-", "9", "999999999", "e30", ".5", "null", "[", "]", "\"", "\xFF", ","};
    // Seeded from GoogleTest, so a failing run can be repeated with the same seed.
    RandomGenerator random(testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < 1000; ++round) {
        StoreMidGame();
        const std::string_view key = round % 2 ? CURRENT_DATA_KEY : DUNGEON_DATA_KEY;
        std::string text = Stored(key);
        // Just behind a sign is where a change is most likely to leave valid JSON.
        const std::size_t place = text.find_first_of(":,[}", random.Range(0, static_cast<int>(text.size())));
        // Both texts end in }, one of the signs searched for, so a search from inside the text
        // finds a place. place + 1 may then equal the length, which replace accepts and treats as
        // appending.
        text.replace(place + 1, random.Range(0, 3), random.Pick(scraps));
        Prefs::Set(key, text);
        InitData();
        // With three chapters only 0, 1 and 2 are valid, whatever the damage. ASSERT stops at the
        // first failure, and the text is printed so that the case can be rebuilt.
        ASSERT_THAT(GetCurrentChapter(), testing::AnyOf(0, 1, 2)) << text;

        // The mended record must itself be sound: a second start that still found something to
        // mend would set aside another copy on every launch.
        const Log::Capture secondStart;
        InitData();
        ASSERT_THAT(secondStart.Lines(), testing::IsEmpty()) << text;
    }
}

TEST_F(Records, AnOverflowedBalanceComesBackAsTheLargest) {
    // Two of these exceed the largest float, about 3.4e38, so the balance becomes infinite, which
    // JSON cannot express as a number. The reload must give the largest float, not the default of
    // 199.
    AddCrown(3e38f);
    AddCrown(3e38f);
    InitData();
    EXPECT_EQ(GetCrown(), std::numeric_limits<float>::max());
}

TEST_F(Records, TheTutorialResetIsStoredAndTheDebugClearIsNot) {
    StoreMidGame();
    // Empties the records in memory only. The InitData below reads the stored ones again, which
    // the tutorial still being over and the 70 potions at the end confirm.
    ClearData();
    EXPECT_EQ(GetPotion(), 0);
    InitData();
    EXPECT_FALSE(IsTutorial());
    // Puts the player record back to its defaults, crowns included, and stores it; the dungeon
    // record is left alone.
    ResetTutorialStep();
    InitData();
    EXPECT_TRUE(IsTutorial());
    EXPECT_EQ(GetCrown(), 199);
    EXPECT_EQ(GetPotion(), 70);
}

TEST_F(Records, ANewerBuildsDataIsKeptAwayFromPlayAndSurvivesItsSaves) {
    // newer is the text planted, play is one or more ordinary actions on that record, and saved is
    // the full text expected after them.
    struct Case {
        std::string_view key, newer;
        void (*play)();
        std::string_view saved;
    };
    // Each holds members, entries and values beyond this build's tables, and numbers that a float would round.
    const Case cases[] = {
        {CURRENT_DATA_KEY,
         R"({"Gem":1712345678.25,"Crown":1234.5,"CardSlot":4,"TurnDrawCardFree":0,"LastChapterUnlocked":4,)"
         R"("LastDateOpen":"01/03/2026","CardActive":[12,26,0],"HighestLevels":[5,2,3,7],)"
         R"("cardDataPrefs":[{"CardType":12,"Quanity":3,"Stars":1E2},{"CardType":26,"Quanity":2},)"
         R"({"CardType":0,"Quanity":1}],"workShopItemPrefs":[{"WorkshopType":26,"Level":5},{"WorkshopType":15,"Level":2}],)"
         R"("workShopTierPref":[1,3,3,4],"currentGameSpeedUnlocked":3,"timerGameSpeed":59.123456789,"gameSpeedCache":2.5,)"
         R"("PackPurchareds":[4],"TurnFreeGem":1,"CrownScale":2.0,"IsRemoveAds":true,"TotalDayOpen":9,)"
         R"("DailyRewardsClaimed":[0,1,2,3,4,5],"AttendanceRewardsClaimed":[0],"ActiveMusic":false,"ActiveSFX":true,)"
         R"("CurrentTutorialStep":7,"IsRated":false,"IsShowRateInDay":true,"IsSetProfile":true,)"
         R"("Trophies":[{"Id":1,"At":1712345678.25}],"Prestige":18446744073709551617,"Tilt":-0,"Pi":3.14159265358979323846})",
         [] {
             // The first two calls raise the quantity of card 12 from 3 to 4 and the level of
             // workshop entry 15 from 2 to 3; the third turns 1234.5 into 1235.0. All else must
             // come back digit for digit, including Gem, which a float could not hold exactly.
             AddCardCollection(CardType::HP);
             UpgradeWorkshopStat(CardType::BLOCK_DMG);
             AddCrown(0.5f);
         },
         R"({"Gem":1712345678.25,"Crown":1235.0,"CardSlot":4,"TurnDrawCardFree":0,"LastChapterUnlocked":4,)"
         R"("LastDateOpen":"01/03/2026","CardActive":[12,26,0],"HighestLevels":[5,2,3,7],)"
         R"("cardDataPrefs":[{"CardType":12,"Quanity":4,"Stars":1E2},{"CardType":26,"Quanity":2},)"
         R"({"CardType":0,"Quanity":1}],"workShopItemPrefs":[{"WorkshopType":26,"Level":5},{"WorkshopType":15,"Level":3}],)"
         R"("workShopTierPref":[1,3,3,4],"currentGameSpeedUnlocked":3,"timerGameSpeed":59.123456789,"gameSpeedCache":2.5,)"
         R"("PackPurchareds":[4],"TurnFreeGem":1,"CrownScale":2.0,"IsRemoveAds":true,"TotalDayOpen":9,)"
         R"("DailyRewardsClaimed":[0,1,2,3,4,5],"AttendanceRewardsClaimed":[0],"ActiveMusic":false,"ActiveSFX":true,)"
         R"("CurrentTutorialStep":7,"IsRated":false,"IsShowRateInDay":true,"IsSetProfile":true,)"
         R"("Trophies":[{"Id":1,"At":1712345678.25}],"Prestige":18446744073709551617,"Tilt":-0,"Pi":3.14159265358979323846})"},
        {DUNGEON_DATA_KEY,
         R"({"TicketFree":-1,"TicketAds":0,"TicketAccumulated":5,"Potion":70,"DungeonWavePrefs":[{"Index":1,"CurrentWave":4}],)"
         R"("DungeonTierPrefs":[{"Index":0,"CurrentTier":3},{"Index":7,"CurrentTier":1}],"BattleMoneyDungeon":12.250,)"
         R"("DungeonUpgradePrefs":[{"UnitType":5,"Stats":[{"Type":23,"Level":9}]},)"
         R"({"UnitType":2,"Stats":[{"Type":28,"Level":1},{"Type":23,"Level":4,"Cap":50}]}],"Keys":3})",
         [] {
             // Raises Level from 4 to 5 in the entry of unit 2, type 23, and leaves its unknown
             // Cap beside it. The potions drop to 60, while the untouched 12.250 keeps its last
             // zero.
             UpgradeDungeonStat(AllyType::WIZARD, TagType::Power);
             AddPotion(-10);
         },
         R"({"TicketFree":-1,"TicketAds":0,"TicketAccumulated":5,"Potion":60,"DungeonWavePrefs":[{"Index":1,"CurrentWave":4}],)"
         R"("DungeonTierPrefs":[{"Index":0,"CurrentTier":3},{"Index":7,"CurrentTier":1}],"BattleMoneyDungeon":12.250,)"
         R"("DungeonUpgradePrefs":[{"UnitType":5,"Stats":[{"Type":23,"Level":9}]},)"
         R"({"UnitType":2,"Stats":[{"Type":28,"Level":1},{"Type":23,"Level":5,"Cap":50}]}],"Keys":3})"},
        {CARD_SHOP_DATA_KEY, R"({"TurnDrawCardFreeNoAds":1,"Pity":7.50})", [] { SubTurnDrawFreeNoAds(1); },
         R"({"TurnDrawCardFreeNoAds":0,"Pity":7.50})"},
        {REWARD_PROGRESS_DATA_KEY, R"({"indexRewardClaimed":[0,1],"Season":{"Id":2,"Ends":1.7e9}})",
         [] { AddIndexRewardClaimed(2); }, R"({"indexRewardClaimed":[0,1,2],"Season":{"Id":2,"Ends":1.7e9}})"},
        {UNLOCK_FEATURE_DATA_KEY, R"({"unlockFeatures":[0,8,2]})", [] { AddUnlockFeature(RewardProgress::Quest); },
         R"({"unlockFeatures":[0,8,2,4]})"},
        {BLESSING_FREE_DATA_KEY,
         R"({"IsUseFreeBlockDamage":false,"IsUseFreeCashObtained":false,"IsUseFreeCrownObtained":false,"IsUseFreeSpeed":true})",
         [] { UseFreeBlessingCashObtained(); },
         R"({"IsUseFreeBlockDamage":false,"IsUseFreeCashObtained":true,"IsUseFreeCrownObtained":false,"IsUseFreeSpeed":true})"},
    };
    // Comes first because it sets the limits and also writes the usual two records, which the
    // newer texts then replace.
    StoreMidGame();
    for (const Case& test : cases) Prefs::Set(test.key, std::string(test.newer));
    InitData();

    // Play sees none of it, and the highest of what it knows in place of values beyond its tables.
    EXPECT_EQ(GetCardCollectionQuantity(), 2);
    EXPECT_THAT(GetCardsActive(), testing::ElementsAre(CardType::HP, CardType::POWER));
    EXPECT_EQ(GetLevelWorkShopStat(CardType::BLOCK_DMG), 2);
    // The stored 3 exceeds the two tiers of this entry, so play gets 2. The getters below are
    // capped in the same way: chapter 4 reads as 2, game speed 3 as 2, and wave 4 as 2.
    EXPECT_EQ(GetCurrentWorkShopTier(1), 2);
    EXPECT_EQ(GetHighestUnlockChapter(), 2);
    EXPECT_EQ(GetLastChapterUnlocked(), 2);
    EXPECT_EQ(GetGameSpeedID(), 2);
    EXPECT_EQ(GetGameSpeedCache(), 2);
    EXPECT_EQ(GetDungeonLevelPref(1)->CurrentWave, 2);
    // Unit 5 is unknown here and hidden, and so are stat 28 of unit 2 and feature 8 below.
    EXPECT_EQ(GetDungeonUpgradePrefs().size(), 1);
    EXPECT_EQ(GetDungeonUpgradePref(AllyType::WIZARD).Stats.size(), 1);
    EXPECT_EQ(GetUnlockFeatureData().unlockFeatures.size(), 2);

    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        test.play();
        // Checked straight after each action, as the action itself has to store its record.
        EXPECT_EQ(Stored(test.key), test.saved);
    }
    // And again after a start of this build that saves everything as it is.
    Restart();
    // Sets the limits again after the restart; the two records it writes are replaced by the saved
    // texts in the next line.
    StoreMidGame();
    for (const Case& test : cases) Prefs::Set(test.key, std::string(test.saved));
    InitData();
    SaveDungeonData();
    SaveCardShopData();
    SaveRewardProgressData();
    SaveUnlockFeatureData();
    SaveBlessingFreeData();
    for (const Case& test : cases) EXPECT_EQ(Stored(test.key), test.saved);
    // Covers the whole test: unknown members, entries and high values are not damage and must not
    // be reported as such.
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Records, ACardPutInASlotThatANewerBuildsCardHoldsTakesItsPlace) {
    StoreMidGame();
    Prefs::Set(CURRENT_DATA_KEY, Replaced(PLAYER, "[12,0]", "[12,26,0]"));
    InitData();
    // Fills the last of the four slots, with the hidden card 26 still holding one. The next card
    // finds no slot free, though play sees only three cards, so 26 gives way and the list becomes
    // 12, 0, 1, 2.
    AddCardActive(CardType::ASPD);
    EXPECT_THAT(Stored(CURRENT_DATA_KEY), HasSubstr(R"("CardActive":[12,26,0,1])"));
    AddCardActive(CardType::CRITRATE);
    EXPECT_THAT(Stored(CURRENT_DATA_KEY), HasSubstr(R"("CardActive":[12,0,1,2])"));
}

TEST_F(Records, MembersOfANewerBuildAreWrittenBack) {
    struct Purse {
        int crowns = 0;
        void Members(RecordFields& fields) { fields.Member("crowns", crowns); }
    };
    struct Case {
        Record::Form form;
        std::string stored, saved;
    };
    // Known members are written first and unknown ones after them, so title moves behind crowns in
    // the second case. In the third, the escaped name must still be recognised as crowns, and the
    // brackets inside the quoted string must not be counted as nesting. In the last, the damaged
    // value falls back to 0, which the added crown makes 1.
    const Case cases[] = {
        {Record::Form::Clear, R"({"crowns":5,"pets":[{"kind":3}],"title":"Duke"})",
         R"({"crowns":6,"pets":[{"kind":3}],"title":"Duke"})"},
        {Record::Form::Encrypted, R"({"title":"Duke","crowns":5})", R"({"crowns":6,"title":"Duke"})"},
        // Kept as written, whatever the spacing, escapes and depth.
        {Record::Form::Clear,
         "\xEF\xBB\xBF { \"cr\\u006fwns\" : 5 , \"t\\u00eftle\" : [ 1 , { \"a\" : -0 } ] ,\"deep\":" +
             std::string(40, '[') + "\"]\\\"[\"" + std::string(40, ']') + "}",
         "{\"crowns\":6,\"t\\u00eftle\":[ 1 , { \"a\" : -0 } ],\"deep\":" + std::string(40, '[') + "\"]\\\"[\"" +
             std::string(40, ']') + "}"},
        // A damaged member is set aside with the whole text, and the rest goes on.
        {Record::Form::Clear, R"({"crowns":"five","title":"Duke"})", R"({"crowns":1,"title":"Duke"})"},
    };
    // Reads back in the form used for writing: the raw entry for clear records, the decrypted text
    // for encrypted ones.
    const auto stored = [](Record::Form form) {
        return form == Record::Form::Clear ? Stored("purse") : LocalStorageUtils::GetString("purse");
    };
    Restart();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        test.form == Record::Form::Clear ? Prefs::Set("purse", test.stored)
                                         : LocalStorageUtils::SetString("purse", test.stored);
        Restart();
        Purse purse;
        ASSERT_TRUE(Record::Load("purse", purse, test.form));
        purse.crowns += 1;
        Record::Save("purse", purse, test.form);
        EXPECT_EQ(stored(test.form), test.saved);
        // A second load and save without any change must give the same text, so that kept members
        // neither pile up nor wear away over several starts.
        Restart();
        ASSERT_TRUE(Record::Load("purse", purse, test.form));
        Record::Save("purse", purse, test.form);
        EXPECT_EQ(stored(test.form), test.saved);
        Prefs::Delete("purse");
    }
    // A record that was deleted begins afresh.
    Record::Save("purse", Purse{}, Record::Form::Clear);
    // The last case left a title behind and no restart has come since, so members remembered from
    // a deleted record must not slip into the new one.
    EXPECT_EQ(Stored("purse"), R"({"crowns":0})");
}

TEST_F(Records, MembersOfANewerBuildInsideEntriesAreWrittenBack) {
    struct Coin {
        int kind = 0;
        int count = 0;
        // Coin has no room for unknown members, so once entries have been moved only their values
        // can tell whose those are. Key marks kind as the value that identifies an entry.
        void Members(RecordFields& fields) {
            fields.Key("kind", kind);
            fields.Member("count", count);
        }
    };
    struct Purse {
        std::vector<Coin> coins;
        void Members(RecordFields& fields) { fields.Member("coins", coins); }
    };
    Restart();
    Prefs::Set("purse", R"({"coins":[{"kind":1,"count":5,"minted":1710},{"kind":2,"count":7,"shine":{"level":3}}]})");
    Restart();
    Purse purse;
    ASSERT_TRUE(Record::Load("purse", purse, Record::Form::Clear));
    // An entry keeps its own members wherever it moves, and a new one has none.
    std::swap(purse.coins[0], purse.coins[1]);
    purse.coins[0].count += 1;
    purse.coins.push_back({3, 1});
    Record::Save("purse", purse, Record::Form::Clear);
    // After the swap, shine must follow kind 2, whose count went from 7 to 8, and minted must
    // follow kind 1. Matching by position would have exchanged them.
    EXPECT_EQ(Stored("purse"),
              R"({"coins":[{"kind":2,"count":8,"shine":{"level":3}},{"kind":1,"count":5,"minted":1710},)"
              R"({"kind":3,"count":1}]})");
    // Those of an entry that is gone go with it.
    purse.coins.erase(purse.coins.begin() + 1);
    Record::Save("purse", purse, Record::Form::Clear);
    // Kind 3 has moved up into the place of the erased kind 1 and must not inherit its minted.
    EXPECT_EQ(Stored("purse"), R"({"coins":[{"kind":2,"count":8,"shine":{"level":3}},{"kind":3,"count":1}]})");
}

}  // namespace
