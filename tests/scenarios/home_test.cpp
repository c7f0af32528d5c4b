/*
 * Exercises the loading screen and the home screen: the header, the tabs, the chapter arrows and
 * the features that open only once they are unlocked. The tests act mainly by taps and read back
 * labels, sent events, sounds and scene objects. The loading test uses Launch, to watch the bar
 * from its beginning, while the others begin at StartAtHome.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "config/so_container.h"
#include "config/so_progress.h"
#include "config/so_stage_data.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "framework/game_signals.h"
#include "framework/ui/popup_manager.h"
#include "home/shell/home_canvas_controller.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"
#include "tutorial/focus_button_controller.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Goes through the scene roots and returns the first match that is active. An inactive match is
// passed over and the search moves on to the next root, so null stands for a hidden object as well
// as a missing one.
Object* Shown(std::string_view name) {
    for (const Object* root : Scenes::Roots()) {
        if (Object* found = root->Find(name); found && found->IsActive()) return found;
    }
    return nullptr;
}

using Home = Scenario;

TEST_F(Home, ComesOnceTheBarHasFilledInFourSeconds) {
    Launch();
    game->Wait(1);
    // An even fill over four seconds would stand at 0.25 after one; 0.15 pins the slower start of
    // the bar.
    EXPECT_NEAR(Shown("slider")->Get<Image>()->fillAmount, 0.15, 0.01);
    // This makes 3.9 seconds in all and the wait further down 4.1, so the change of scene is held
    // to four seconds from both sides.
    game->Wait(2.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    const std::vector<SentEvent> early = TakeEvents();
    EXPECT_THAT(early, Contains(SentEvent{"start_loading"}));
    EXPECT_THAT(early, Not(Contains(SentEvent{"comple_loading"})));

    game->Wait(0.2f);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    EXPECT_FALSE(Scenes::IsLoaded("Loading"));
    EXPECT_THAT(TakeEvents(), Contains(SentEvent{"comple_loading"}).Times(1));
}

TEST_F(Home, HeaderFollowsTheCurrencies) {
    gems = 45;
    crowns = 1930;
    StartAtHome();
    EXPECT_EQ(game->Text("gemTxt"), "<size=80%><sprite index=0/></size> 45");
    // 1,930 + 70 = 2,000: the label must follow a change made while the screen is already open.
    SessionPref::AddCrown(70);
    EXPECT_EQ(game->Text("crownTxt"), "2,000 <size=80%><sprite index=0/></size>");
}

TEST_F(Home, ATabShowsItsScreenAlone) {
    // Lab stands here twice, so that a tap on the tab already open must leave it open. The first
    // name of a pair is the stem for the names of the tab, the screen and the event.
    const std::pair<std::string, std::string> tabs[] = {{"shop", "Shop"},       {"lab", "Lab"},       {"lab", "Lab"},
                                                        {"dungeon", "Dungeon"}, {"battle", "Battle"}, {"card", "Card"}};
    StartAtHome();
    for (const auto& [tab, title] : tabs) {
        game->Tap(tab + "Tab");
        EXPECT_EQ(game->Text("titleUITxt"), title);
        EXPECT_THAT(TakeEvents(), Contains(SentEvent{"home_" + tab + "_button_click"}));
        // Looks at all the tabs after each tap, so a screen left open behind the new one, or a
        // second tab still lit, is caught.
        for (const auto& [other, unused] : tabs) {
            EXPECT_EQ(Shown(other + "Screen") != nullptr, other == tab) << other << " with " << tab;
            EXPECT_EQ(Shown(other + "Tab/off") != nullptr, other != tab) << other << " with " << tab;
        }
    }
}

TEST_F(Home, TheArrowsBrowseEveryChapterButOnlyUnlockedOnesCanBePlayed) {
    StartAtHome([] {
        // The saved 40 lies beyond the chapter's 30 levels, and the label is expected to stop at
        // 30.
        SessionPref::SaveHighestLevel(0, 40);
        SessionPref::NextChapter();
    });
    EXPECT_EQ(game->Text("chapterTitle"), "CHAPTER 1");
    EXPECT_EQ(game->Text("highestLevelTxt"), "Highest Level: 30");
    EXPECT_EQ(game->Text("crownStatScale"), "<size=60%><sprite index=0/></size> x 1");
    EXPECT_FALSE(FindControl("preChapterBtn"));

    game->Tap("nextChapterBtn");
    // An unlocked chapter that has not been played yet shows 1, not 0.
    EXPECT_EQ(game->Text("highestLevelTxt"), "Highest Level: 1");
    EXPECT_TRUE(FindControl("playButton"));

    game->Tap("nextChapterBtn");
    EXPECT_EQ(game->Text("highestLevelTxt"), "Pass Level 2 To Unlock");
    EXPECT_FALSE(FindControl("playButton"));

    const std::size_t chapters = SOContainer::GetSO<SOStageData>()->StageDatas.size();
    // Two taps have already led to the third chapter, so counting on from 3 stops at the last one.
    for (std::size_t shown = 3; shown < chapters; ++shown) game->Tap("nextChapterBtn");
    EXPECT_EQ(game->Text("chapterTitle"), "CHAPTER " + std::to_string(chapters));
    EXPECT_FALSE(FindControl("nextChapterBtn"));

    while (FindControl("preChapterBtn")) game->Tap("preChapterBtn");
    // One step on from the first chapter is the second; the event counts maps from 0 and so names
    // it 1.
    game->Tap("nextChapterBtn");
    game->Tap("playButton");
    EXPECT_THAT(TakeEvents(), Contains(SentEvent{"play_button_click", {{"map", "1"}}}));
    EXPECT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "Gameplay"; }));
    EXPECT_FALSE(Shown("battleTab"));
}

TEST_F(Home, ALockedFeatureCanBePointedAtButOpensOnlyOnceUnlocked) {
    using enum DestinationType;
    const std::pair<RewardProgress, DestinationType> features[] = {{RewardProgress::DailyReward, DailyRewardBtn},
                                                                   {RewardProgress::Quest, DailyQuestBtn},
                                                                   {RewardProgress::Blessing, BlessingBtn},
                                                                   {RewardProgress::Rank, RankingBtn},
                                                                   {RewardProgress::Shop, ShopBtn},
                                                                   {RewardProgress::Dungeon, DungeonBtn},
                                                                   {RewardProgress::Card, CardBtn}};
    StartAtHome([] { SessionPref::GetUnlockFeatureData() = {}; });
    // A feature opens either as a popup or as a tab that replaces the battle screen, so both count
    // as open.
    const auto isOpen = [] { return Scenes::Find<PopupUI>() || !Shown("battleScreen"); };

    for (const auto& [feature, destination] : features) {
        SCOPED_TRACE(EnumName(feature));
        const Object* control = DestinationPoint::First(destination);
        ASSERT_TRUE(control);
        // The spotlight is put on a control that is still locked. The tap must take the spotlight
        // away and make its click, yet open nothing and only tell which chest holds the feature.
        FocusButtonController::Instance->FocusSimple(destination);
        game->Wait(0.5f);
        // Drops the sounds started up to here, so that the check after the tap hears the tap
        // alone.
        Audio::TakeStartedClips();
        game->TapAt(Screen::CanvasToPixels() * control->WorldPosition());
        EXPECT_FALSE(Shown("spotlight"));
        ASSERT_FALSE(isOpen());
        EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("click"));
        const ProgressRewardData* chest = SOContainer::GetSO<SOProgress>()->FindUnlock(feature);
        ASSERT_TRUE(chest);
        EXPECT_EQ(game->Text("desTxt"), fmt::format("Unlocked by the chest at {} - {}", chest->chapter, chest->level));

        // The save changes before the signal goes out, so a listener that reads the save finds the
        // feature unlocked.
        SessionPref::AddUnlockFeature(feature);
        GameSignals::OnUnlockFeature.Dispatch(feature);
        game->Tap(control->Name());
        EXPECT_TRUE(isOpen());
        if (Scenes::Find<PopupUI>()) PopupManager::HidePopup();
        // Brings the battle screen back, without which isOpen would hold for the next feature
        // before its tap.
        HomeCanvasController::Instance->ShowUI(2);
        game->Wait(3);  // for the toast to go
    }
}

}  // namespace
