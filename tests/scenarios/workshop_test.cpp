#include <gmock/gmock.h>

#include "config/so_container.h"
#include "config/so_work_shop.h"
#include "engine/ui/screen.h"
#include "framework/constants.h"
#include "framework/game_signals.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"

using ::testing::EndsWith;

namespace {

class Workshop : public Scenario {
protected:
    static constexpr std::array TYPE_BUTTONS{"attackTabBtn", "defTabBtn", "interestTabBtn"};

    void Open() {
        StartAtHome();
        game->Tap("labTab");
    }

    void OpenAtTutorialStep(int step) {
        crowns = 5000;
        StartAtHome();
        SessionPref::GetCurrentData().CurrentTutorialStep = step;
        game->Tap("labTab");
        game->Wait(0.5f);
    }
};

TEST_F(Workshop, AnUpgradeCostsItsExactPriceAndOutlastsARestart) {
    crowns = 400;
    StartAtHome();
    SOContainer::GetSO<SOWorkShop>()->Types[0].Tiers[0].WorkShopItems[0] = {
        .Type = CardType::POWER, .NoneStat = 1, .DefaultStat = 0.25f, .IsMul = true, .PriceFirstUpgrade = 100};
    int announced = 0;
    GameSignals::OnUpgradeLabStat.AddListener([&] { ++announced; });
    game->Tap("labTab");
    EXPECT_EQ(game->Text("POWER/statTxt"), "x1.00");

    for (int tap = 0; tap < 4; ++tap) game->Tap("POWER/upgradeBtn");
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(game->Text("POWER/statTxt"), "x1.75");
    EXPECT_EQ(game->Text("POWER/priceTxt"), "<size=90%><sprite index=0/></size> 140");
    EXPECT_EQ(FindLabel("POWER/priceTxt")->color, Palette::BLOCKED);
    EXPECT_EQ(TakeEvents().back().name, "lab_upgrade_stats");

    RestartAtHome();
    EXPECT_EQ(SessionPref::GetLevelWorkShopStat(CardType::POWER), 3);
    EXPECT_NEAR(SessionPref::GetCrown(), 400 - 100 - 112 - 125.44, 0.01);
}

TEST_F(Workshop, ATierOpensAtItsPriceForItsOwnTypeAlone) {
    crowns = 1499;
    Open();
    game->Tap("defTabBtn");
    game->Tap("unlockTierBtn");
    EXPECT_EQ(game->Text("unlockTierBtn/titleTxt"),
              "Unlock Defend Upgrades\n<size=60%><sprite index=0/></size> <color=#E46262>1500</color>");

    SessionPref::AddCrown(1);
    game->Tap("unlockTierBtn");
    EXPECT_EQ(SessionPref::GetCrown(), 0);

    RestartAtHome();
    SessionPref::AddCrown(15000);
    game->Tap("labTab");
    EXPECT_THAT(game->Text("unlockTierBtn/titleTxt"), EndsWith(" 1500"));
    game->Tap("defTabBtn");
    EXPECT_THAT(game->Text("unlockTierBtn/titleTxt"), EndsWith(" 15000"));
}

TEST_F(Workshop, EveryStatCanBeBoughtOnceAllTiersAreOpen) {
    crowns = 1'000'000;
    Open();
    for (std::size_t type = 0; type < TYPE_BUTTONS.size(); ++type) {
        game->Tap(TYPE_BUTTONS[type]);
        const auto& tiers = SOContainer::GetSO<SOWorkShop>()->Types[type].Tiers;
        for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
            for (const SOWorkShop::WorkShopItem& item : tiers[tier].WorkShopItems) {
                game->Tap(std::string(EnumName(item.Type)) + "/upgradeBtn");
            }
            if (tier + 1 < tiers.size()) game->Tap("unlockTierBtn");
        }
        EXPECT_EQ(FindControl("unlockTierBtn"), nullptr);
    }
    for (const CardType stat : EnumValues<CardType>()) {
        EXPECT_EQ(SessionPref::GetLevelWorkShopStat(stat), 1) << EnumName(stat);
    }
}

TEST_F(Workshop, TheTutorialLeadsThroughDefendToBlock) {
    OpenAtTutorialStep(TutorialConstance::Step::STEP_CLICK_SHIELD_WORK_SHOP);
    EXPECT_EQ(SpotlightedName(), "defTabBtn");
    EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 6);

    game->Tap("defTabBtn");
    game->Wait(0.5f);
    EXPECT_EQ(SpotlightedName(), "upgradeBtn");

    game->Tap("BLOCK_DMG/upgradeBtn");
    game->Wait(0.5f);
    EXPECT_EQ(SpotlightedName(), "battleTab");
    EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 7);
    EXPECT_EQ(SessionPref::GetLevelWorkShopStat(CardType::BLOCK_DMG), 1);
}

TEST_F(Workshop, AnyUpgradeEndsTheLastTutorialStepButNoTierOpensBefore) {
    OpenAtTutorialStep(TutorialConstance::Step::STEP_CLICK_UPGRADE_BLK_DMG);
    game->Tap("unlockTierBtn");
    EXPECT_EQ(SessionPref::GetCurrentWorkShopTier(0), 1);

    game->Tap("labScreen/upgradeBtn");
    game->Wait(0.5f);
    EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 7);
    EXPECT_EQ(SpotlightedName(), "battleTab");
}

TEST_F(Workshop, TwoUpgradesInOneFrameAdvanceTheTutorialOnce) {
    OpenAtTutorialStep(TutorialConstance::Step::STEP_CLICK_UPGRADE_BLK_DMG);
    const Vec2 pixel = Screen::CanvasToPixels() * FindControl("POWER/upgradeBtn")->object().WorldPosition();
    const InputEvent press{InputEvent::Kind::Press, pixel};
    const InputEvent release{InputEvent::Kind::Release, pixel};
    game->Frame({press, release, press, release});
    game->Wait(0.5f);
    EXPECT_EQ(SessionPref::GetLevelWorkShopStat(CardType::POWER), 2);
    EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 7);
}

}  // namespace
