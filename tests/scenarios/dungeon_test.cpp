/*
 * Drives the dungeon tab by taps and compares the labels on screen with the values held by
 * SessionPref. The tests rewrite the shared config tables in the callback they pass to
 * StartAtDungeons, so fees, gains and requirements are known numbers. One test covers paying to
 * enter a dungeon, the other two the stat upgrades that are bought with potions for one unit at a
 * time.
 */
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "config/so_dungeon.h"
#include "config/so_upgrade_dungeon.h"
#include "engine/ui/screen.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"

namespace {

const std::string ICON = "<sprite index=0/> ";

// Gives a reference, so a test that sets a fee changes the config object itself and not a copy.
std::vector<SODungeon::DungeonLevel>& Dungeons() { return SOContainer::GetSO<SODungeon>()->DungeonLevels; }

int LevelOf(AllyType unit, TagType stat) { return SessionPref::GetDungeonUpgradeStatPref(unit, stat).Level; }

class Dungeon : public Scenario {
protected:
    void StartAtDungeons(const Action& prepare) {
        StartAtHome(prepare);
        game->AwaitAndTap("dungeonTab");
    }
};

TEST_F(Dungeon, TakesItsFeeOnceAndOnlyWhenItCanBePaid) {
    StartAtDungeons([] {
        // The player will hold 1 + 5 = 6 tickets: one too few for the fee of 7 and enough for the
        // fee of 2. The fee of 0 is there for its label.
        Dungeons()[0].Fee = 7;
        Dungeons()[1].Fee = 2;
        Dungeons()[2].Fee = 0;
        SessionPref::GetDungeonData().TicketFree = 1;
        SessionPref::GetDungeonData().TicketAccumulated = 5;
    });
    EXPECT_EQ(game->Text("feeTxt#0"), ICON + "7");
    EXPECT_EQ(game->Text("feeTxt#2"), "Free");
    game->Tap("entry/playBtn#0");
    game->Wait(2);
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_EQ(SessionPref::GetTicket(), 6);

    // The spot is worked out once, so the second tap lands there whatever the first one did to the
    // button. A fee taken twice would leave 2 tickets instead of 4.
    const Vec2 play = Screen::CanvasToPixels() * FindControl("entry/playBtn#1")->object().WorldPosition();
    game->TapAt(play);
    game->TapAt(play);
    EXPECT_EQ(game->Text("ticketTxt"), ICON + "4");
    // The whole fee comes off the free tickets, 1 - 2 = -1; with the 5 accumulated ones that makes
    // the total of 4.
    EXPECT_EQ(SessionPref::GetDungeonData().TicketFree, -1);
    ASSERT_TRUE(game->WaitUntil(GameManager::IsPlaying));
    EXPECT_TRUE(LevelManager::Instance->IsDungeon());
    EXPECT_EQ(SessionPref::GetCurrentDungeonIndex(), 1);
}

TEST_F(Dungeon, UpgradesCostPotionsAndOpenInTheirOrder) {
    StartAtDungeons([] {
        SessionPref::AddPotion(250);
        for (SOUpgradeDungeon& kind : SOContainer::GetSO<DungeonUpgrades>()->_upgradeDungeons) {
            kind.UpgradeStatInfo = {{TagType::Power, {}, "Attack", {TagType::Power, 0, ""}, {1000, 0.1f, false}},
                                    {TagType::Skill, {}, "Luck", {TagType::Power, 2, "Train first"}, {15, 1, true}}};
        }
    });
    game->Tap("upgradeTab");
    game->Tap("archerTab");
    EXPECT_EQ(game->Text("upgrade/statTxt#0"), "Attack x1,000.00");
    EXPECT_EQ(game->Text("upgrade/statTxt#1"), "Luck 15.00%");
    EXPECT_EQ(game->Text("titleBlock"), "Train first");
    // The lock covers the button, so this is a click that no finger could make.
    FindControl("upgrade/btn#1")->OnPointerClick();
    EXPECT_EQ(LevelOf(AllyType::ARCHER, TagType::Skill), 0);

    TakeEvents();
    // The first tap pays 100 of the 250 potions. The second finds 150 left against a price of 200
    // and must change nothing, hence Lv 2 and a single event.
    game->Tap("upgrade/btn");
    game->Tap("upgrade/btn");
    EXPECT_EQ(game->Text("upgrade/levelTxt"), "Lv 2");
    EXPECT_EQ(game->Text("upgrade/statTxt"), "Attack x1,000.10");
    EXPECT_EQ(game->Text("upgrade/priceTxt"), ICON + "200");
    EXPECT_EQ(FindLabel("upgrade/priceTxt")->color, Palette::BLOCKED);
    const std::vector<SentEvent> sent{{"dungeon_upgrade_stat", {{"type", "ARCHER"}}}};
    EXPECT_EQ(TakeEvents(), sent);

    // 150 + 50 meets the price exactly, so the colour must turn at equality. The purchase brings
    // Power to level 2, which is what the Luck stat asks for, and its block goes.
    SessionPref::AddPotion(50);
    EXPECT_EQ(FindLabel("upgrade/priceTxt")->color, Palette::WHITE);
    game->Tap("upgrade/btn");
    EXPECT_EQ(SessionPref::GetPotion(), 0);
    EXPECT_FALSE(FindLabel("titleBlock"));

    // Levels belong to one unit: what the archer has bought must not open anything here.
    game->Tap("spearTab");
    EXPECT_EQ(game->Text("upgrade/levelTxt"), "Lv 1");
    EXPECT_TRUE(FindLabel("titleBlock"));
}

TEST_F(Dungeon, SellsAChanceUntilItIsFull) {
    StartAtDungeons([] {
        SessionPref::AddPotion(10'000);
        for (SOUpgradeDungeon& kind : SOContainer::GetSO<DungeonUpgrades>()->_upgradeDungeons) {
            kind.UpgradeStatInfo = {{TagType::Power, {}, "Attack", {TagType::Power, 0, ""}, {1, 40, false}},
                                    {TagType::Skill, {}, "Luck", {TagType::Power, 0, ""}, {20, 40, true}}};
        }
        // As a save from before chances were full at 100 may hold.
        for (int level = 0; level < 5; ++level) SessionPref::UpgradeDungeonStat(AllyType::WIZARD, TagType::Skill);
    });
    game->Tap("upgradeTab");
    // No unit tab is tapped first, so these purchases go to SPEAR. The chance starts at 20 and
    // gains 40 a level: 60, then 100, where MAX takes the place of the button.
    game->Tap("upgrade/btn#1");
    EXPECT_EQ(game->Text("upgrade/statTxt#1"), "Luck 60.00%");
    EXPECT_TRUE(FindControl("upgrade/btn#1"));
    game->Tap("upgrade/btn#1");
    EXPECT_EQ(game->Text("upgrade/statTxt#1"), "Luck 100.00%");
    EXPECT_EQ(game->Text("fullUI/label"), "MAX");
    EXPECT_EQ(SessionPref::GetPotion(), 10'000 - 100 - 200);
    // A multiplier has no end.
    for (int level = 0; level < 3; ++level) game->Tap("upgrade/btn#0");
    // 1 + 3 * 40 = 121, well past the 100 at which a chance stops.
    EXPECT_EQ(game->Text("upgrade/statTxt#0"), "Attack x121.00");
    EXPECT_FALSE(FindControl("upgrade/btn#1"));
    EXPECT_EQ(LevelOf(AllyType::SPEAR, TagType::Skill), 2);

    game->Tap("wizardTab");
    // The five levels given above would add up to 20 + 5 * 40 = 220, but the label must stop at
    // 100 and sell no more.
    EXPECT_EQ(game->Text("upgrade/statTxt#1"), "Luck 100.00%");
    EXPECT_FALSE(FindControl("upgrade/btn#1"));
}

}  // namespace
