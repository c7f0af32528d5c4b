/*
 * Tests two lasting bonuses, timed blessings and VIP levels earned by watched videos, together
 * with the JSON records that keep them. Blessings are activated directly, while VIP progress comes
 * in through the signal for a finished video, which is heard once OnBegin has run. The tests
 * compare the resulting stats, the signals sent and the exact stored text. Damaged records and
 * records with levels beyond the tables have to load without losing what they held.
 */
#include <gmock/gmock.h>

#include "config/army_bonus.h"
#include "config/blessing_data_so.h"
#include "config/formulas/unit_stats.h"
#include "config/vip_data_so.h"
#include "engine/platform/prefs.h"
#include "framework/game_signals.h"
#include "save/local_storage_utils.h"
#include "save/session_pref.h"
#include "support/stage.h"
#include "support/test_tables.h"

namespace {

using testing::ElementsAre;
using enum BlessingType;

// The stage member is constructed before this constructor's body runs, so it is ready for Spawn.
// InitData follows the tables.
struct Bonuses : testing::Test {
    Bonuses() {
        TestTables::LoadFixture();
        SessionPref::InitData();
        stage.Spawn("extends: services/noti_manager");
    }

    static BlessingDataSO& Blessing(BlessingType type) { return *SOContainer::GetBlessing(type); }
    static VipDataSO& Vip() { return *SOContainer::GetSO<VipDataSO>(); }
    static void WatchVideos(int count) {
        for (int i = 0; i < count; ++i) GameSignals::OnWatchAdsComplete.Dispatch();
    }

    Stage stage;
};

TEST_F(Bonuses, AnActivationAddsTimeAndAtMostOneLevel) {
    std::vector<std::tuple<std::string, int, int>> levelUps;
    GameSignals::OnBlessingLevelUp.AddListener(
        [&](const std::string& name, int from, int to) { levelUps.emplace_back(name, from, to); });
    int refreshes = 0;
    ArmyBonus::OnChanged.AddListener([&] { ++refreshes; });
    BlessingDataSO& cash = Blessing(CashObtain);
    // Before the first activation a blessing reads as its neutral value: 1 for a factor such as
    // cash, 0 for blocked damage.
    EXPECT_EQ(cash.StatBuffValue(), 1);
    EXPECT_EQ(Blessing(BlockDamage).StatBuffValue(), 0);

    // The result tells whether a level was gained. The first activation pays the cost of 1 for
    // level 2; the second one is kept towards the next level, and its 100 seconds add to the 600.
    EXPECT_TRUE(cash.ActiveBlessing(600));
    EXPECT_FALSE(cash.ActiveBlessing(100));
    EXPECT_EQ(cash.StatBuffValue(), 2.5f);
    EXPECT_EQ(LocalStorageUtils::GetString("Blessing_CashObtain"),
              R"({"level":2,"ownedActiveTime":1,"activeTime":700.0})");

    // The activation makes 10, level 3 takes 2 of them, and 8 stay even though they are well above
    // that cost. The time grows from 700 to 1900 seconds, shown as 31m40s.
    cash.playerInfo.ownedActiveTime = 9;
    cash.ActiveByAutoBlessing();
    EXPECT_THAT(levelUps, ElementsAre(std::tuple("Cash", 1, 2), std::tuple("Cash", 2, 3)));
    EXPECT_EQ(cash.playerInfo.ownedActiveTime, 8);
    EXPECT_EQ(cash.TimeRemaining(), "31m40s");
    // Three activations but two refreshes, as many as there were level-ups.
    EXPECT_EQ(refreshes, 2);

    cash.playerInfo.level = BlessingDataSO::MAX_LEVEL;
    // At the top level there is nothing to spend activations on, so the count just grows from 8 to
    // 9.
    EXPECT_FALSE(cash.ActiveBlessing(1));
    EXPECT_EQ(cash.playerInfo.ownedActiveTime, 9);
}

TEST_F(Bonuses, VideosRaiseTheVipLevelAndWithItPowerAndHealth) {
    Vip().OnBegin();
    // A second OnBegin must not add a second listener, or each video would count twice and the 4
    // videos below would read as 8.
    Vip().OnBegin();
    const struct {
        int videos;
        std::string progress;
        float fill, power, hp;
    } steps[] = {
        {0, "0/5", 0, 1, 1}, {4, "4/5", 0.8f, 1, 1}, {1, "5/15", 1 / 3.0f, 1.25f, 1.1f}, {11, "16/Max", 1, 1.5f, 2}};
    // The videos add up over the steps to 0, 4, 5 and 16. At 5 the next goal is 15, so the bar
    // stands at 5/15; past the last goal it stays full.
    for (const auto& step : steps) {
        WatchVideos(step.videos);
        EXPECT_EQ(Vip().AdsProcessStatus(), step.progress);
        EXPECT_FLOAT_EQ(Vip().AdsFillProcessStatus(), step.fill);
        EXPECT_FLOAT_EQ(GameUtil::GetStatUpgrade(AllyType::SPEAR, CardType::POWER), step.power);
        EXPECT_FLOAT_EQ(GameUtil::GetStatUpgrade(AllyType::SPEAR, CardType::HP), step.hp);
    }
    EXPECT_EQ(Vip().vipStatus[0].OwnedDescription(), "POWER <color=#50FF61>x1.5</color>");
    EXPECT_EQ(Vip().vipStatus[1].OwnedDescription(), "HP <color=#50FF61>x2</color>");
    EXPECT_EQ(LocalStorageUtils::GetString("vip"), R"({"totalWatchAds":16,"level":2})");
}

TEST_F(Bonuses, DamagedRecordsAreSetAsideAndKeepWhatCanBeRead) {
    LocalStorageUtils::SetString("vip", R"({"totalWatchAds":20,"level":3})");
    LocalStorageUtils::SetString("Blessing_CashObtain", R"({"level":31,"ownedActiveTime":"two","activeTime":40})");
    // Written straight to Prefs, past LocalStorageUtils, so that Load finds a record it cannot
    // decode.
    Prefs::Set("Blessing_BlockDamage", "not a cipher text");
    Blessing(CashObtain).Load();
    Blessing(BlockDamage).Load();

    EXPECT_EQ(Vip().PlayerVipInfo().level, 2);
    EXPECT_EQ(Vip().PlayerVipInfo().totalWatchAds, 20);
    // Level 31 is played as 30, the member of the wrong type falls back to 0, and the 40 seconds
    // survive.
    EXPECT_EQ(Blessing(CashObtain).playerInfo.level, 30);
    EXPECT_EQ(Blessing(CashObtain).TimeRemaining(), "40s");
    // Nothing could be read here, so the blessing starts over at level 1.
    EXPECT_EQ(Blessing(BlockDamage).playerInfo.level, 1);
    for (const std::string key : {"Blessing_CashObtain", "Blessing_BlockDamage"}) {
        // The old text is kept under a key of its own, so that loading does not destroy it.
        EXPECT_TRUE(Prefs::Get(key + " damaged 1")) << key;
    }
    // Levels beyond the tables are a later build's: played at the highest, and kept.
    EXPECT_FALSE(Prefs::Get("vip damaged 1"));
    EXPECT_EQ(LocalStorageUtils::GetString("Blessing_CashObtain"),
              R"({"level":31,"ownedActiveTime":0,"activeTime":40})");
}

TEST_F(Bonuses, ANewerBuildsLevelsAndMembersSurvivePlay) {
    LocalStorageUtils::SetString("vip", R"({"totalWatchAds":20,"level":3,"since":1712345678.25})");
    LocalStorageUtils::SetString("Blessing_CashObtain",
                                 R"({"level":31,"ownedActiveTime":3,"activeTime":0,"tint":"gold"})");
    Vip().OnBegin();
    Blessing(CashObtain).Load();
    WatchVideos(1);
    Blessing(CashObtain).ActiveBlessing(600);

    // The record moves on from 20 videos to 21 and from 3 activations to 4, while its level stays
    // above what this build can play. Members unknown to the code, since and tint, are written
    // back unchanged.
    EXPECT_EQ(Vip().AdsProcessStatus(), "21/Max");
    EXPECT_EQ(Blessing(CashObtain).playerInfo.level, BlessingDataSO::MAX_LEVEL);
    EXPECT_EQ(LocalStorageUtils::GetString("vip"), R"({"totalWatchAds":21,"level":3,"since":1712345678.25})");
    EXPECT_EQ(LocalStorageUtils::GetString("Blessing_CashObtain"),
              R"({"level":31,"ownedActiveTime":4,"activeTime":600.0,"tint":"gold"})");
}

}  // namespace
