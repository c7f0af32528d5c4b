/*
 * Checks what the data tables look like once loaded, and how lookups in them treat missing rows
 * and limits. Tests on the Tables fixture use small fixture files with known numbers; those on
 * ShippedTables load the game's real tables and check rules of content, such as how fast new
 * enemies appear. SOContainer holds the loaded tables and finds them by type. Some tests change a
 * table in place, so each one loads its own set and ends the run afterwards.
 */
#include <gmock/gmock.h>

#include <set>

#include "config/so_boss_stat.h"
#include "config/so_buff_battle.h"
#include "config/so_card.h"
#include "config/so_dungeon.h"
#include "config/so_progress.h"
#include "config/so_shop.h"
#include "config/so_stage_data.h"
#include "config/so_upgrade_dungeon.h"
#include "config/so_work_shop.h"
#include "engine/core/run_state.h"
#include "save/save_limits.h"
#include "support/test_tables.h"

namespace {

using SOContainer::GetSO;
using testing::ElementsAre;

struct Tables : testing::Test {
    Tables() { TestTables::LoadFixture(); }
    ~Tables() override { EndRun(); }
};

TEST_F(Tables, TheRegistryGivesTheFirstAssetThatIsOfTheType) {
    struct SpecialCards : SOCard {};
    const SOCard* first = GetSO<SOCard>();
    // The loaded SOCard is not a SpecialCards, so asking for the derived type finds nothing yet.
    EXPECT_EQ(GetSO<SpecialCards>(), nullptr);

    const SpecialCards& added = SOContainer::Add<SpecialCards>("cards.yaml");
    EXPECT_EQ(GetSO<SpecialCards>(), &added);
    // The added table is an SOCard as well, but the earlier one still wins. Adding a derived table
    // therefore does not replace its base for existing callers.
    EXPECT_EQ(GetSO<SOCard>(), first);
    EXPECT_EQ(SOContainer::GetBossStat(EnemyType::TANKER)->HP, 100);
    // A kind without a boss row gives null, so callers have to test the result.
    EXPECT_EQ(SOContainer::GetBossStat(EnemyType::AXE), nullptr);
}

TEST_F(Tables, TellTheSaveHowLargeTheyAre) {
    // Loading the tables also fills these limits: three, two and one workshop tiers for the three
    // groups of stats, and two and one waves for the two dungeons.
    const SaveLimits& limits = RunState<SaveLimits>();
    EXPECT_EQ(limits.chapterCount, 2);
    EXPECT_THAT(limits.workshopTierCounts, ElementsAre(3, 2, 1));
    EXPECT_THAT(limits.dungeonWaveCounts, ElementsAre(2, 1));
}

TEST_F(Tables, StretchesUnfoldIntoOneLevelForEachLayout) {
    // The second chapter is written as stretches of levels. Five entries come out, each with its
    // own layout and the enemy kinds of its stretch.
    const auto& levels = GetSO<SOStageData>()->StageDatas[1].levelDatas;
    ASSERT_EQ(levels.size(), 5);
    EXPECT_FALSE(levels[0].isRandom);
    EXPECT_TRUE(levels[1].isRandom);
    EXPECT_THAT(levels[1].EnemyTypes, ElementsAre(EnemyType::SPEAR));
    EXPECT_THAT(levels[2].EnemyTypes, ElementsAre(EnemyType::ARCHER, EnemyType::AXE));
    EXPECT_EQ(levels[4].Template.Name(), "levels/wall_line");
}

TEST_F(Tables, OnlyAChapterWithARandomColourDrawsFromThePool) {
    const SOStageData& table = *GetSO<SOStageData>();
    std::vector<Color> drawn;
    // With two equally likely colours, 50 draws would miss one of them about once in 10^15 runs.
    // The first chapter has a fixed colour and must return it each time.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(table.GetColor(table.StageDatas[0]), Color::FromRgb(0xFF0000));
        drawn.push_back(table.GetColor(table.StageDatas[1]));
    }
    EXPECT_THAT(drawn, testing::IsSupersetOf({Palette::GOLD, Palette::VIOLET}));
}

TEST_F(Tables, AWaveAddsUpItsGroupsAndTakesItsBossFromTheBossRow) {
    const auto& waves = GetSO<SODungeon>()->DungeonLevels[0].DungeonWaves;
    EXPECT_EQ(waves[0].GetTotalEnemy(), 5);
    // The wave names its boss by kind; the template comes from that kind's row in the boss table.
    EXPECT_EQ(waves[1].BossTemplate.Name(), "units/boss_golem");
}

TEST_F(Tables, CardLevelsFollowTheThresholds) {
    const SOCard& cards = *GetSO<SOCard>();
    // Levels start at 0, and -1 means no card. With thresholds of 1, 3 and 6 copies, 2 copies are
    // still level 0, 5 are level 1, and 99 stay at the top level 2.
    const std::pair<int, int> levelOfCopies[] = {{0, -1}, {1, 0}, {2, 0}, {5, 1}, {6, 2}, {99, 2}};
    for (const auto& [copies, level] : levelOfCopies) EXPECT_EQ(cards.GetLevelCard(copies), level) << copies;
    // Takes the current level and gives the copies needed for the next: 1 for a card not yet
    // owned, 6 after level 1, and -1 when there is no higher level.
    EXPECT_EQ(cards.GetQuantityNextLevel(-1), 1);
    EXPECT_EQ(cards.GetQuantityNextLevel(1), 6);
    EXPECT_EQ(cards.GetQuantityNextLevel(2), -1);
}

TEST_F(Tables, AMissingRowReadsAsEmptyOrFails) {
    SOWorkShop& workshop = *GetSO<SOWorkShop>();
    // Removes the tiers that hold POWER. HP belongs to another group and keeps its row, so IsMul
    // still finds it.
    workshop.Types[0].Tiers.clear();
    EXPECT_EQ(workshop.GetDefaultStat(CardType::POWER), -1);
    EXPECT_EQ(workshop.GetDefaultPrice(CardType::POWER), -1);
    EXPECT_FALSE(workshop.IsMul(CardType::POWER));
    EXPECT_TRUE(workshop.IsMul(CardType::HP));

    // Lookups differ in how they report a missing row: the workshop gives -1, a dungeon upgrade 0,
    // and the card table throws.
    EXPECT_EQ(SOContainer::GetUpgradeDungeon(AllyType::SPEAR)->GetStat(TagType::BlockDMG, 3), 0);

    GetSO<SOCard>()->CardStatDatas.clear();
    EXPECT_THROW(GetSO<SOCard>()->GetStatCard(CardType::HP, 0), std::out_of_range);
}

TEST_F(Tables, PackIdsCountEveryRowOfEveryTab) {
    const auto& tabs = GetSO<SOShop>()->ShopItemsTab;
    EXPECT_FALSE(tabs[0].Packs[0].IsPack);
    EXPECT_FALSE(tabs[0].Packs[1].Pack.HadConditionUnlock);
    // Ids start at 0 and also count rows that are not packs. Row 0 here is no pack, yet it uses up
    // an id, so the condition 1 means the pack in row 1.
    EXPECT_EQ(tabs[0].Packs[2].Pack.PackCondition, 1);

    const SOShop::ShopPack& video = tabs[1].Packs[0].Pack;
    const SOShop::ShopPack& gift = tabs[1].Packs[1].Pack;
    EXPECT_TRUE(!video.IsBuyPack && video.HideAfterPurchase);
    EXPECT_TRUE(gift.IsBuyPack && gift.HideAfterPurchase && gift.HadConditionUnlock);
    // The first tab's three rows take ids 0 to 2, so 3 is the video pack at the top of this tab.
    EXPECT_EQ(gift.PackCondition, 3);
}

TEST_F(Tables, ChestsAreFoundByChapterAndLevel) {
    const SOProgress& track = *GetSO<SOProgress>();
    const auto& chests = track.ProgressRewardDatas;
    EXPECT_EQ(track.GetData(1, 2)->rewards[0].title, "25 gems");
    // A place without a chest is filled with null rather than dropped, so each pointer needs a
    // test before use.
    EXPECT_THAT(track.GetAroundData(3, 2, 1, 2), ElementsAre(&chests[5], &chests[7], nullptr));
}

// Loads the tables that ship with the game, so a failure here points to a change in content and
// not in the loader.
struct ShippedTables : testing::Test {
    ShippedTables() { TestTables::LoadShipped(); }
    ~ShippedTables() override { EndRun(); }
};

TEST_F(ShippedTables, TheCampaignBringsInEveryEnemyAFewAtATime) {
    std::set<EnemyType> met;
    std::set<std::string> layouts;
    for (const SOStageData::StageData& chapter : GetSO<SOStageData>()->StageDatas) {
        EXPECT_EQ(chapter.levelDatas.size(), 30);
        for (const SOStageData::LevelData& level : chapter.levelDatas) {
            const std::size_t before = met.size();
            met.insert(level.EnemyTypes.begin(), level.EnemyTypes.end());
            // Levels are walked in playing order across chapters, and each may add at most one
            // kind not met before. Two new kinds in one level would fail even if both appear again
            // later.
            EXPECT_LE(met.size(), before + 1);
            // Random levels are left out, so at least 15 different layouts must come from levels
            // with a fixed one.
            if (!level.isRandom) layouts.insert(level.Template.Name());
        }
    }
    EXPECT_EQ(met.size(), ENUM_COUNT<EnemyType>);
    EXPECT_GE(layouts.size(), 15);
}

TEST_F(ShippedTables, TheTrackOpensCardsFirstAndEveryFeatureByChapterTwo) {
    const auto& chests = GetSO<SOProgress>()->ProgressRewardDatas;
    EXPECT_EQ(chests[0].rewards[0].type, RewardProgress::Card);
    for (const ProgressRewardData& chest : chests) {
        for (const RewardProgressItem& reward : chest.rewards) {
            // After chapter 2 a chest may hold nothing but gems; a reward of another type has to
            // come earlier.
            EXPECT_TRUE(reward.type == RewardProgress::Gem || chest.chapter <= 2) << reward.title;
        }
    }
}

TEST_F(ShippedTables, TheShopOffersEverythingThatItCanGrant) {
    // These two are counted in advance because the tabs need not offer them. The other types each
    // need a row that grants them, so a new ShopItem value fails this test until the shop has one.
    std::set offered{ShopItem::TICKET, ShopItem::POTION};
    for (const SOShop::ShopItemTag& tab : GetSO<SOShop>()->ShopItemsTab) {
        for (const SOShop::ShopItemUI& row : tab.Packs) {
            for (const SOShop::RewardShop& reward : row.Pack.Rewards) offered.insert(reward.Type);
        }
    }
    EXPECT_EQ(offered.size(), ENUM_COUNT<ShopItem>);
}

}  // namespace
