#include "support/scenario.h"

#include "engine/scene/faults.h"
#include "playtest/settled_player.h"
#include "save/session_pref.h"

void Scenario::StartAtHome(const Action& prepare) {
    options.prepare = [&] {
        SettledPlayer::WriteSave([&] {
            SessionPref::SetGem(gems);
            SessionPref::SetCrown(crowns);
            if (prepare) prepare();
        });
    };
    Launch();
    options.prepare = nullptr;
    AwaitHome();
}

void Scenario::Launch() { game.emplace(options); }

void Scenario::RestartAtHome(std::int64_t secondsLater) {
    game->Restart(secondsLater);
    AwaitHome();
}

void Scenario::AwaitHome() { SettledPlayer::AwaitHome(*game); }

void Scenario::TearDown() {
    if (game) {
        EXPECT_EQ(Faults::Count(), 0);
    }
}
