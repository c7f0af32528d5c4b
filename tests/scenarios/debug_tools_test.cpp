/*
 * Checks that the debug panel is missing from a plain launch and that, with debugTools=true in the
 * launch settings, it shows live save values and can bring up a rewarded ad.
 */
#include <gmock/gmock.h>

#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/scenario.h"
#include "support/watch_ad.h"

namespace {

using DebugTools = Scenario;
using testing::HasSubstr;

TEST_F(DebugTools, AreAbsentByDefault) {
    Launch();
    EXPECT_EQ(FindControl("debugBtn"), nullptr);
}

TEST_F(DebugTools, ShowTheLiveRecordsAndReachTheServices) {
    options.launch.settings = {"debugTools=true"};
    gems = 4321;
    StartAtHome(SessionPref::CompleteSetProfile);
    for (const char* button : {"debugBtn", "displayNameBtn", "leaderboardBtn", "debugBtn", "rankingBtn"}) {
        game->AwaitAndTap(button);
    }
    game->Wait(1);
    EXPECT_EQ(game->Text("rankTagPlayer/nameTxt"), "Tester");
    EXPECT_THAT(game->Text("rankTagPlayer/pointTxt"), testing::EndsWith(" 1-20"));

    game->Tap("debugBtn");
    EXPECT_THAT(game->Text("recordsTxt"), HasSubstr("Gem:</color> 4321"));
    // The panel is not reopened between the two readings, so the records on screen must follow the
    // cleared save by themselves.
    game->Tap("clearBtn");
    EXPECT_THAT(game->Text("recordsTxt"), HasSubstr("Gem:</color> 0"));

    game->Tap("adsTabBtn");
    game->Tap("showRewardedBtn");
    EXPECT_TRUE(IsAdShowing());
}

}  // namespace
