/*
 * Takes the worth of a larger volley as the difference between two StatWorth values, and checks
 * its sign with and without a level of the chance stat.
 */
#include "balance/stat_worth.h"

#include <gtest/gtest.h>

#include "save/session_pref.h"
#include "support/save_fixture.h"
#include "support/test_tables.h"

namespace {

// In the test tables each level of a volley's size adds 1, and of its chance 1%.
struct Volley : SaveFixture {
    Volley() {
        TestTables::LoadFixture();
        SessionPref::InitData();
    }
};

TEST_F(Volley, ASizeBeyondTwoIsWorthNothingWithoutAChance) {
    const struct {
        int chanceLevels;
        float from;
        float to;
        bool isWorthIt;
    } cases[] = {
        {0, 0, 1, true},
        {0, 1, 2, true},
        {0, 2, 3, false},
        {1, 2, 3, true},
    };
    // Upgrades carry over from case to case and cannot be taken back, so the cases must stand in
    // rising order of their chance levels.
    for (const auto& c : cases) {
        while (SessionPref::GetLevelWorkShopStat(CardType::MULTISHOT_RATE) < c.chanceLevels) {
            SessionPref::UpgradeWorkshopStat(CardType::MULTISHOT_RATE);
        }
        const float gain = StatWorth(CardType::MULTISHOT_COUNT, c.to) - StatWorth(CardType::MULTISHOT_COUNT, c.from);
        EXPECT_EQ(gain > 0, c.isWorthIt) << c.from << " to " << c.to << " with a chance of " << c.chanceLevels;
    }
}

}  // namespace
