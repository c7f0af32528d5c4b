/*
 * Puts a running battle through Engine::Sleep and checks both sides of it. The fixture starts a
 * battle from home and acts as the hidden window with a callback that moves the calendar on by
 * HIDDEN_SECONDS and returns the same number. The first test looks at the listeners and the save
 * file from inside that callback. The second plays the same battle with and without the sleep and
 * compares the reports.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/calendar.h"
#include "engine/platform/database.h"
#include "engine/platform/prefs.h"
#include "engine/scene/authoring.h"
#include "engine/scene/pause_listener.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "playtest/auto_player.h"
#include "playtest/reports.h"
#include "save/game_time.h"
#include "save/session_pref.h"
#include "support/scenario.h"

namespace {

class PauseDiary : public Component, public PauseListener {
public:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }

    std::vector<bool> heard;
};

REGISTER_COMPONENT(PauseDiary);

constexpr double HIDDEN_SECONDS = 40;

class Sleep : public Scenario {
protected:
    // A few seconds in, on the free boost, which counts down on real time.
    void StartABattle() {
        StartAtHome();
        game->AwaitAndTap("playButton");
        AutoPlayer(*game).Play(8);
        ASSERT_NE(Reports::Battle(), nullptr);
    }

    void SleepAsTheHiddenWindowDoes(const std::function<void()>& meanwhile = {}) {
        Engine::Sleep([&] {
            // Runs before the calendar moves, so the checks in it see the state at the moment the
            // engine goes to sleep.
            if (meanwhile) meanwhile();
            Calendar::Advance(HIDDEN_SECONDS);
            return HIDDEN_SECONDS;
        });
    }

    static std::string OnTheDisk(const std::string& key) {
        // Reads the file through a database object of its own, not through Prefs, which could
        // answer from memory. A missing key gives an empty string.
        Database file = Database::ForReading(Prefs::Folder() + "/save.db");
        QueryRows rows = file.Query("SELECT value FROM prefs WHERE key = ?", key);
        return rows.Next() ? rows.Text(0) : "";
    }
};

TEST_F(Sleep, TheListenersHearOfItAndTheSaveIsOnTheDiskBeforeTheGameSleeps) {
    StartABattle();
    PauseDiary& diary = Object::Create("diary", nullptr).Add<PauseDiary>();
    Prefs::Set("latest", "in memory");
    SleepAsTheHiddenWindowDoes([&] {
        EXPECT_THAT(diary.heard, testing::ElementsAre(true));
        EXPECT_EQ(OnTheDisk("latest"), "in memory");
    });
    EXPECT_THAT(diary.heard, testing::ElementsAre(true, false));
}

// What counts game time or frame deltas stands still; what reads the clock knows the time that passed.
TEST_F(Sleep, ABattleResumesWhereItStoodAndTheCalendarIsRightOnReturn) {
    const auto play = [&](bool sleeps) {
        StartABattle();
        const std::int64_t toNextDay = TimeUtils::GameTime().TimeToNextDay();
        const float boostLeft = SessionPref::GetTimerGameSpeed();
        EXPECT_GT(boostLeft, 0);
        if (sleeps) SleepAsTheHiddenWindowDoes();
        game->Frame();
        EXPECT_NEAR(SessionPref::GetTimerGameSpeed(), boostLeft - Time::RealDelta(), 1e-3);
        // With the sleep, the next day must be 40 seconds nearer, give or take one.
        EXPECT_NEAR(TimeUtils::GameTime().TimeToNextDay(), toNextDay - (sleeps ? HIDDEN_SECONDS : 0), 1);
        AutoPlayer(*game).Play(5);
        return Reports::Battle().dump() + " boost " + std::to_string(SessionPref::GetTimerGameSpeed());
    };
    const std::string awake = play(false);
    // The awake game has to end first, so that the second starts from home anew and its report can
    // match word for word.
    game.reset();
    EXPECT_EQ(play(true), awake);
}

}  // namespace
