/*
 * Checks the formulas for prices, stats, rewards and buffs against worked numbers. The plain tests
 * call pure functions; those on the Formulas fixture need the fixture tables and a new save, which
 * they change through SessionPref before reading the result. A unit's stat gathers cards, workshop
 * and dungeon upgrades, so several tests combine these sources. Many comparisons are exact on
 * purpose, to catch a change in float rounding or in the order of operations.
 */
#include <gmock/gmock.h>

#include "config/formulas/cal_stat_upgrade.h"
#include "config/formulas/cal_stat_work_shop.h"
#include "config/formulas/cal_util.h"
#include "config/formulas/card_stats.h"
#include "config/formulas/daily_claims.h"
#include "config/formulas/unit_stats.h"
#include "config/so_buff_battle.h"
#include "engine/core/run_state.h"
#include "save/session_pref.h"
#include "support/test_tables.h"

namespace {

using enum CardType;

struct Formulas : testing::Test {
    Formulas() {
        TestTables::LoadFixture();
        SessionPref::InitData();
    }
    ~Formulas() override { EndRun(); }

    // A card's level follows from its number of copies, so the copies are added before the card is
    // made active.
    static void Equip(CardType type, int copies) {
        for (int i = 0; i < copies; ++i) SessionPref::AddCardCollection(type);
        SessionPref::AddCardActive(type);
    }
};

TEST(Tiers, EachKindCostsTwentyFiveTimesTheOneBeforeUpToTheFifth) {
    using StatIngame::TierOfKind;
    const float statScales[] = {1, 1, 10, 100, 1000, 1000};
    for (int n = 1; n <= 6; ++n) {
        const StatIngame::CalStatUpgrade& tier = TierOfKind(n);
        // The sixth kind uses the same four steps as the fifth. For the third, two steps give 25 *
        // 25 = 625, so a unit costs 3 * 625 = 1875 and the next kind 250,000.
        const int steps = std::min(n, 5) - 1;
        const auto prices = {tier.PriceBuyUnit, tier.PriceUpgradeDamage, tier.PriceUpgradeHP,
                             tier.PriceUpgradeATKSpeed};
        const double scale = std::pow(25, steps);
        // The largest of these, 6 * 25^4 = 2,343,750, is a whole number that a float holds
        // exactly, so exact comparison works.
        EXPECT_THAT(prices, testing::ElementsAre(3 * scale, 4 * scale, 5 * scale, 6 * scale)) << n;
        EXPECT_EQ(tier.PriceBuyNextTier, 2500 * std::pow(10, steps)) << n;
        // Stat scales do not follow the prices: the first two kinds share 1, and the last two
        // share 1000.
        EXPECT_EQ(tier.StatScale, statScales[n - 1]) << n;
    }
    EXPECT_EQ(TierOfKind(1).CalNextCostUpgradePower(4), 5.92f);
}

TEST(CrownScale, LandsExactlyOnTenths) {
    // Each chapter adds 0.4 to the scale. The comparison is exact, so an accumulated error in the
    // last bit would fail.
    const std::pair<int, float> cases[] = {{1, 1}, {2, 1.4f}, {3, 1.8f}, {4, 2.2f}, {5, 2.6f}, {6, 3}, {9, 4.2f}};
    for (const auto& [chapter, scale] : cases) EXPECT_EQ(CalCrown::GetCrownScale(chapter), scale) << chapter;
}

TEST(DungeonReward, RoundsTheSinglePrecisionProductHalfToEven) {
    // The cases fit ten potions for each wave begun, plus 5% per dungeon. 10.5 gives 10 and 11.5
    // gives 12, which is half to even. The fourth case would be 31.5, but the float product lies
    // just below it and gives 31. Gems are the wave index plus one.
    const std::array<int, 4> cases[] = {{0, 0, 10, 1}, {1, 0, 10, 1}, {3, 0, 12, 1}, {1, 2, 31, 3}, {4, 4, 60, 5}};
    for (const auto& [dungeon, wave, potions, gems] : cases) {
        // The wave comes first in the call, although the cases list the dungeon first.
        EXPECT_THAT(CalUtil::CalRewardWinDungeon(wave, dungeon), testing::FieldsAre(potions, gems)) << dungeon;
    }
}

TEST(SineWave, RisesToItsHeightHalfWayAndFallsBack) {
    // Height 3 over 4 seconds. A quarter of the way gives 1.5, where a plain half sine arch would
    // already be at 2.12.
    const std::pair<float, float> cases[] = {{0, 0}, {1, 1.5f}, {2, 3}, {4, 0}};
    for (const auto& [time, height] : cases) EXPECT_NEAR(CalUtil::CalWaveSineUp(3, 4, time), height, 1e-6) << time;
}

TEST_F(Formulas, WorkshopPricesGrowByEachStatsOwnFactor) {
    // The price after two upgrades holds the factor twice: 1.12 for POWER, 1.5 for MAX_UNIT and 2
    // for BLOCK_DMG. The first is written as a float product to be rounded as the code rounds it.
    const std::pair<CardType, float> cases[] = {{POWER, 100 * 1.12f * 1.12f}, {MAX_UNIT, 225}, {BLOCK_DMG, 400}};
    for (const auto& [type, thirdPrice] : cases) {
        EXPECT_EQ(CalStatWorkShop::GetPriceNextUpgrade(type), 100);
        SessionPref::UpgradeWorkshopStat(type);
        SessionPref::UpgradeWorkshopStat(type);
        EXPECT_EQ(CalStatWorkShop::GetPriceNextUpgrade(type), thirdPrice);
    }
    // Two upgrades of 0.25 each; the next would make 0.75.
    EXPECT_EQ(CalStatWorkShop::GetCurrentStat(POWER), 0.5f);
    EXPECT_EQ(CalStatWorkShop::GetStatNextUpgrad(POWER), 0.75f);
    EXPECT_EQ(CalStatWorkShop::GetNoneUpgrateStat(POWER), 1);
}

TEST_F(Formulas, ACardThatIsNotEquippedHasAnotherNeutralValueThanOneWithoutALevel) {
    // The two readings must not be merged: CRITDMG gives 0 when not equipped and 1 without a
    // level, and INTEREST_ON_LEVEL is the other way round.
    const std::tuple<CardType, float, float> cases[] = {
        {HP, 1, 1}, {START_CASH, 0, 0}, {CRITDMG, 0, 1}, {CROWNS_ON_LEVEL, 0, 1}, {INTEREST_ON_LEVEL, 1, 0}};
    for (const auto& [type, notEquipped, withoutLevel] : cases) {
        EXPECT_EQ(SessionPref::GetStatActiveCard(type), notEquipped) << EnumName(type);
        EXPECT_EQ(SessionPref::GetStatCard(type), withoutLevel) << EnumName(type);
    }
}

TEST_F(Formulas, ACardCountsOnlyWhileEquippedAndAddsToTheWorkshop) {
    Equip(CRITRATE, 3);
    SessionPref::UpgradeWorkshopStat(CRITRATE);
    // 15 from the card and 1 from the workshop. Once unequipped, the card no longer counts here
    // but still reports its own 15.
    EXPECT_EQ(SessionPref::GetUpgradeStatIngame(CRITRATE), 16);
    SessionPref::RemoveCardActive(CRITRATE);
    EXPECT_EQ(SessionPref::GetUpgradeStatIngame(CRITRATE), 1);
    EXPECT_EQ(SessionPref::GetStatCard(CRITRATE), 15);
}

TEST_F(Formulas, DungeonUpgradesRaiseOnlyTheirOwnStatOfTheirOwnKind) {
    Equip(POWER, 1);
    SessionPref::UpgradeWorkshopStat(POWER);
    for (const TagType tag : {TagType::Power, TagType::Health, TagType::AtkSpeed, TagType::Skill}) {
        SessionPref::UpgradeDungeonStat(AllyType::SPEAR, tag);
    }
    // The archer's 2.25 for POWER comes from card and workshop alone, and the spear gets 0.5 more
    // from its dungeon upgrade. CRITRATE stays at 0, since the Skill upgrade is read through
    // GetSkillRate.
    const std::tuple<CardType, float, float> cases[] = {
        {POWER, 2.75f, 2.25f}, {HP, 1.25f, 1}, {ASPD, 1.125f, 1}, {CRITRATE, 0, 0}};
    for (const auto& [type, spear, archer] : cases) {
        EXPECT_EQ(GameUtil::GetStatUpgrade(AllyType::SPEAR, type), spear) << EnumName(type);
        EXPECT_EQ(GameUtil::GetStatUpgrade(AllyType::ARCHER, type), archer) << EnumName(type);
    }
    EXPECT_EQ(GameUtil::GetSkillRate(AllyType::SPEAR), 50);
    EXPECT_EQ(GameUtil::GetSkillRate(AllyType::ARCHER), 0);
}

TEST_F(Formulas, AKindsOwnStatComesBeforeTheDefault) {
    EXPECT_EQ(GameUtil::GetRawStat(AllyType::ARCHER, StatisticType::Radius_Attack), 5);
    // SPEAR has no radius of its own and gets the default. Defend has neither, so the lookup
    // throws instead of returning 0.
    EXPECT_EQ(GameUtil::GetRawStat(AllyType::SPEAR, StatisticType::Radius_Attack), 1.1f);
    EXPECT_THROW(GameUtil::GetRawStat(AllyType::SPEAR, StatisticType::Defend), std::out_of_range);
}

TEST_F(Formulas, ABattleBuffIsAPercentageOfTheRawValue) {
    SessionPref::UpdateBuffBattle(BuffBattle::Power, 10);
    // The result is just the addition, 10% of 50, without the raw value.
    EXPECT_EQ(GameUtil::GetStatBuffBattle(BuffBattle::Power, 50), 5);
}

TEST_F(Formulas, ALowerDrawWinsARarerAndStrongerBuff) {
    const auto& power = SOContainer::GetSO<SOBuffBattle>()->GetBuffBattleConfig(BuffBattle::Power);
    // The draws lie on both sides of each limit, for example 0.025 and 0.026. Rarity 0 is the
    // rarest and pays the most; a draw of exactly 1 lies beyond the last share and gives a value
    // of 0.
    const std::tuple<float, int, float> cases[] = {{0, 0, 40},      {0.025f, 0, 40}, {0.026f, 1, 30},
                                                   {0.101f, 1, 30}, {0.103f, 2, 20}, {0.509f, 2, 20},
                                                   {0.511f, 3, 10}, {0.999f, 3, 10}, {1, 3, 0}};
    for (const auto& [draw, rarity, value] : cases) {
        EXPECT_THAT(power.GetValueAt(draw), testing::FieldsAre(rarity, value)) << draw;
    }
}

TEST_F(Formulas, BuffLevelsCountFromOne) {
    const SOBuffBattle& buffs = *SOContainer::GetSO<SOBuffBattle>();
    for (int level = 0; level < 7; ++level) {
        SessionPref::SetCurrentLevel(level);
        // The stored level counts from 0, so 4 stands for the fifth level.
        EXPECT_EQ(buffs.IsLevelActive(), level == 4) << level;
    }
}

TEST_F(Formulas, TheDailyBadgeShowsForALoginDayOrAnAttendanceReward) {
    // On day 2 one claimed login reward leaves one waiting. Attendance rewards come due by day 3
    // and day 7 as entries 0 and 1, and claiming one does not hide the other. On day 9, with seven
    // login rewards and both entries claimed, nothing is left.
    const std::tuple<int, int, std::vector<int>, bool> cases[] = {
        {2, 1, {}, true},  {2, 2, {}, false}, {3, 3, {}, true},     {3, 3, {0}, false},
        {7, 7, {0}, true}, {7, 7, {1}, true}, {9, 7, {0, 1}, false}};
    // A reference into the save, so the assignments below change what the check reads.
    CurrentData& player = SessionPref::GetCurrentData();
    for (const auto& [day, loginClaims, attendanceClaims, waiting] : cases) {
        player.TotalDayOpen = day;
        player.DailyRewardsClaimed.resize(loginClaims);
        player.AttendanceRewardsClaimed = attendanceClaims;
        EXPECT_EQ(SessionPref::IsAvailableClaimDailyReward(), waiting) << day << ' ' << loginClaims;
    }
}

}  // namespace
