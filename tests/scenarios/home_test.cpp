#include "save/session_pref.h"
#include "support/scenario.h"

using Home = Scenario;

TEST_F(Home, HeaderFollowsTheCurrencies) {
    gems = 45;
    crowns = 1930;
    StartAtHome();
    EXPECT_EQ(game->Text("gemTxt"), "<size=80%><sprite index=0/></size> 45");
    SessionPref::AddCrown(70);
    EXPECT_EQ(game->Text("crownTxt"), "2,000 <size=80%><sprite index=0/></size>");
}
