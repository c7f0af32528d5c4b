/*
 * Checks the home screen's track of reward chests: which ones it shows, what tapping them does,
 * and that a chest left while opening is granted exactly once. Tests edit the milestone table and
 * the claimed indexes in place, have the track shown again, and compare it as a short string. The
 * claimed indexes are positions in the table, counted from 0, so chest 0 stands for level 1.
 */
#include "config/so_progress.h"
#include "home/shell/main_menu_ui.h"
#include "playtest/sight.h"
#include "progression/track/reward_progress_item_ui.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"
#include "tutorial/focus_button_controller.h"

namespace {

using Milestones = std::vector<ProgressRewardData>;

// Returns the game's own table, not a copy, so edits reach the track when it is next shown.
// Claimed does the same with the save data.
Milestones& Table() { return SOContainer::GetSO<SOProgress>()->ProgressRewardDatas; }
std::vector<int>& Claimed() { return SessionPref::GetRewardProgressData().indexRewardClaimed; }
Object& Track() { return *MainMenuUI::Instance->object().Find("rewardTrack"); }

// Each chest as its index and its look (opened, ready or locked), with the stars between: "0o*1r*2l".
std::string Window() {
    std::string window;
    for (const auto& child : Track().Find("container")->Children()) {
        const auto* chest = child->Get<RewardProgressItemUI>();
        window += chest ? std::to_string(chest->Index()) : "*";
        // Each active look adds its letter, so a chest showing two looks at once would read like
        // "1or" and fail the comparison.
        for (const auto& [look, letter] : {std::pair{"openedUI", "o"}, {"readyOpenUI", "r"}, {"unOpenUI", "l"}}) {
            if (chest && child->Find(look)->IsActive()) window += letter;
        }
    }
    return window;
}

class RewardTrack : public Scenario {
protected:
    // Chests of 25.7 gems at levels 1, 2, 3... of the first chapter, of which the first is claimed.
    void StartWithChests(int count, int reached, const Action& prepare = {}) {
        // Levels are saved counting from 0: reached 5 is stored as 4 and makes chests 0 to 4
        // ready, while 5 and up stay locked. The extra preparation runs last, so it can change the
        // table and the claims made before it.
        StartAtHome([&] {
            Table().clear();
            for (int level = 1; level <= count; ++level)
                Table().push_back({1, level, {{RewardProgress::Gem, 25.7f, "Gems"}}});
            SessionPref::SaveHighestLevel(0, reached - 1);
            if (prepare) prepare();
        });
    }

    // Leaving the tab and coming back makes the track pick up changed data.
    void ShowAgain() {
        game->AwaitAndTap("labTab");
        game->Tap("battleTab");
    }
};

TEST_F(RewardTrack, ShowsTheLastClaimedChestAndTheNextFour) {
    StartWithChests(8, 5);
    // The window starts one chest before the first unclaimed one, or at 0, and holds at most five.
    // With 0, 1, 2 and 4 claimed, chest 3 is the first gap, so it runs from 2 to 6. With 0 to 4
    // claimed it starts at 4 and ends with the table at 7.
    const std::pair<std::vector<int>, std::string_view> cases[] = {{{1}, "0r*1o*2r*3r*4r"},
                                                                   {{0}, "0o*1r*2r*3r*4r"},
                                                                   {{0, 1, 2, 4}, "2o*3r*4o*5l*6l"},
                                                                   {{0, 1, 2, 3, 4}, "4o*5l*6l*7l"}};
    for (const auto& [claimed, window] : cases) {
        Claimed() = claimed;
        // An unclaimed first chest brings up a spotlight, which is cleared before the tabs are
        // tapped.
        FocusButtonController::Instance->DisableFocusView();
        ShowAgain();
        EXPECT_EQ(Window(), window);
    }

    // A later chapter has reached all chests of the earlier ones, and none of its own before a level is won.
    Table().push_back({2, 1, {{RewardProgress::Gem, 1, "Gems"}}});
    Claimed() = {0, 1, 2, 3, 4, 5, 6};
    // Chest 7 stands for level 8, which was not reached, but moving on to the next chapter makes
    // it ready. Chest 8 belongs to the new chapter and stays locked.
    SessionPref::NextChapter();
    ShowAgain();
    EXPECT_EQ(Window(), "6o*7r*8l");

    SessionPref::SaveHighestLevel(1, 0);
    // With all nine chests claimed, the last one remains as the whole window.
    Claimed() = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    ShowAgain();
    EXPECT_EQ(Window(), "8o");
}

TEST_F(RewardTrack, PointsAtTheFirstChestAndOpensOneChestAtATime) {
    // Clearing the claims leaves the first chest waiting, which is what calls for the spotlight.
    StartWithChests(5, 2, [] { Claimed().clear(); });
    game->Await("readyOpenBtn");
    EXPECT_EQ(SpotlightedName(), "chest");

    TakeEvents();
    game->Tap("readyOpenBtn");
    EXPECT_EQ(SpotlightedName(), "");
    // The second ready chest is tapped while the first is still opening, and that tap must be
    // ignored: afterwards chest 1 is still ready and one event was sent.
    game->Tap("readyOpenBtn#1");
    EXPECT_EQ(SessionPref::GetGem(), 0);
    game->Wait(2);

    // The 25.7 gems are cut to 25, not rounded to 26.
    EXPECT_EQ(SessionPref::GetGem(), 25);
    EXPECT_EQ(Window(), "0o*1r*2l*3l*4l");
    const std::vector<SentEvent> sent{{"home_claim_progress_chess", {{"level", "1-1"}}}};
    EXPECT_EQ(TakeEvents(), sent);
}

TEST_F(RewardTrack, ALockedChestOnlyListsItsRewards) {
    // The third chest gets a second reward, so its list has two titles while the other locked
    // chest has one.
    StartWithChests(3, 1, [] { Table()[2].rewards.push_back({RewardProgress::Shop, 0, "A shop"}); });
    game->AwaitAndTap("unOpenBtn");
    game->Wait(0.3f);
    EXPECT_EQ(game->Text("infoReward/title"), "Gems");
    EXPECT_FALSE(FindLabel("infoReward/title#1"));

    game->Tap("unOpenBtn#1");
    game->Wait(0.3f);
    EXPECT_EQ(game->Text("infoReward/title#1"), "A shop");
    // A third title would mean that the new list was added to the old one instead of replacing it.
    EXPECT_FALSE(FindLabel("infoReward/title#2"));

    game->Tap("unOpenBtn#1");
    game->Wait(2);
    EXPECT_FALSE(FindLabel("infoReward/title"));
    EXPECT_EQ(SessionPref::GetGem(), 0);
}

TEST_F(RewardTrack, AChestLeftWhileItOpensIsGrantedOnceAndBlocksNothing) {
    StartWithChests(5, 5);
    const std::pair<std::string_view, Action> waysToLeave[] = {{"to another tab", [&] { game->Tap("labTab"); }},
                                                               {"and back at once, with another tap",
                                                                [&] {
                                                                    game->Tap("labTab");
                                                                    game->Tap("battleTab");
                                                                    game->Tap("readyOpenBtn");
                                                                }},
                                                               {"not at all", [] {}}};

    // The three ways run in one game, so gems and claims add up. In the first round the list holds
    // one index, giving 25 gems, and then grows to 0 and 1.
    std::vector<int> claimed{0};
    for (const auto& [way, leave] : waysToLeave) {
        game->AwaitAndTap("readyOpenBtn");
        leave();
        game->Wait(2.5f);
        game->Tap("battleTab");
        EXPECT_EQ(SessionPref::GetGem(), 25 * std::ssize(claimed)) << way;
        claimed.push_back(claimed.back() + 1);
        EXPECT_EQ(Claimed(), claimed) << way;
    }
}

TEST_F(RewardTrack, AChestThatOpensAsABattleStartsIsGrantedOnceAndBlocksNothing) {
    StartWithChests(5, 5, [] {
        // With the features cleared, the shop is locked, and the chest that opens as the battle
        // starts has to unlock it as well as pay its gems.
        SessionPref::GetUnlockFeatureData().unlockFeatures.clear();
        Table()[1].rewards.push_back({RewardProgress::Shop, 0, "Shop"});
    });
    game->AwaitAndTap("readyOpenBtn");
    game->Tap("playButton");
    game->AwaitAndTap("pauseBtn");
    game->AwaitAndTap("giveUpBtn");
    // Which of the two is offered depends on whether any crowns were earned.
    game->AwaitAndTap(FindControl("GameOverPopup/homeBtn") ? "homeBtn" : "dungeonHomeBtn");
    AwaitHome();

    game->AwaitAndTap("readyOpenBtn");
    game->Wait(1.5f);
    // Two chests of 25 each: the one interrupted by the battle and the one opened after it.
    EXPECT_EQ(SessionPref::GetGem(), 50);
    EXPECT_EQ(Claimed(), (std::vector{0, 1, 2}));
    game->Tap("shopTab");
    EXPECT_EQ(game->Text("titleUITxt"), "Shop");
}

TEST_F(RewardTrack, ABattleOffersNoBlessingsWhileTheyAreLocked) {
    StartAtHome([] { std::erase(SessionPref::GetUnlockFeatureData().unlockFeatures, RewardProgress::Blessing); });
    game->AwaitAndTap("playButton");
    // The button's absence means something only once the battle's own controls are up.
    game->Await("pauseBtn");
    EXPECT_FALSE(FindControl("blessingBtn"));
}

}  // namespace
