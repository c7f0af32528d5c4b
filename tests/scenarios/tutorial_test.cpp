/*
 * Has an automatic player follow the tutorial and compares the names of the controls it tapped
 * with the expected route. Other tests begin from an unfinished step, or repeat the whole route
 * over many seeds at two tapping speeds. Step 7 is where a finished tutorial stands.
 */
#include <gmock/gmock.h>

#include "engine/scene/faults.h"
#include "playtest/sight.h"
#include "playtest/tutorial_player.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/scenario.h"

namespace {

using ::testing::ElementsAre;

const auto THE_WHOLE_WAY = ElementsAre("playButton", "buyUnitBtn", "tutorialX2Btn", "homeBtn", "labTab", "defTabBtn",
                                       "upgradeBtn", "battleTab");

using Tutorial = Scenario;

TEST_F(Tutorial, LeadsANewPlayerToTheEndWithAHintAtEachStep) {
    std::vector<std::string> hints;
    // Runs before each tap. Seven hints come from eight taps, because homeBtn is tapped without
    // one.
    const auto readHint = [&](const Object&) {
        if (const Label* advice = FindLabel("callout/advice")) hints.push_back(advice->object().Path());
    };
    Launch();
    EXPECT_THAT(TutorialPlayer{.beforeTap = readHint}.Play(*game), THE_WHOLE_WAY);

    using ::testing::HasSubstr;
    EXPECT_THAT(hints,
                ElementsAre(HasSubstr("playHint"), HasSubstr("buyHint"), HasSubstr("speedHint"), HasSubstr("labHint"),
                            HasSubstr("defendHint"), HasSubstr("upgradeHint"), HasSubstr("readyHint")));
    RestartAtHome();
    EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 7);
    EXPECT_EQ(SessionPref::GetLevelWorkShopStat(CardType::BLOCK_DMG), 1);
    EXPECT_FALSE(FindLabel("callout/advice"));
}

TEST_F(Tutorial, LeftUnfinishedItBeginsAgainWithANewPlayerRecord) {
    // Neither these gems nor the saved step may survive: the record is replaced and the first
    // control is pointed at again.
    gems = 70;
    StartAtHome([] { SessionPref::GetCurrentData().CurrentTutorialStep = 6; });
    EXPECT_EQ(SessionPref::GetGem(), 0);
    EXPECT_EQ(SessionPref::GetCrown(), 199);
    EXPECT_TRUE(SessionPref::IsUnlockFeature(RewardProgress::Card));
    EXPECT_EQ(SpotlightedName(), "playButton");
}

TEST_F(Tutorial, CanStillBeFinishedAfterABattleThatEndedBetweenItsSteps) {
    StartAtHome();
    SessionPref::GetCurrentData().CurrentTutorialStep = 3;
    // Opens the defend tab by hand, so the expected taps below go from labTab straight to
    // upgradeBtn.
    for (const char* idleLook : {"labTab", "defTabBtn", "battleTab", "playButton"}) game->AwaitAndTap(idleLook);
    EXPECT_THAT(TutorialPlayer{}.Play(*game),
                ElementsAre("tutorialX2Btn", "homeBtn", "labTab", "upgradeBtn", "battleTab"));
    EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 7);
}

struct Pace {
    const char* name;
    TutorialPlayer player;
};

class LongTutorial : public Scenario, public ::testing::WithParamInterface<Pace> {};

TEST_P(LongTutorial, EndsOnAHundredSeeds) {
    // The loop counts in the option that Launch reads, so each round starts a new game with its
    // own seed. Even seeds run at 30 frames a second, odd ones at 60.
    for (options.seed = 1; options.seed <= 100; ++options.seed) {
        SCOPED_TRACE(options.seed);
        options.fps = options.seed % 2 == 0 ? 30 : 60;
        Launch();
        EXPECT_THAT(GetParam().player.Play(*game), THE_WHOLE_WAY);
        game->Wait(1);
        EXPECT_EQ(SessionPref::GetCurrentTutorialStep(), 7);
        EXPECT_EQ(Faults::Count(), 0);
    }
}

// The lambda turns each pace's name into the test's suffix, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(, LongTutorial,
                         ::testing::Values(Pace{"Slow", {.reaction = 20}}, Pace{"Hasty", {.reaction = 0, .taps = 3}}),
                         [](const auto& pace) { return pace.param.name; });

}  // namespace
