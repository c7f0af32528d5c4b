/*
 * Checks the battle's speed boost through the time scale, the labels, the logged events and the
 * stored timer. A boost is two stored values, a speed and the seconds left of it; an unlocked
 * speed is a plain toggle and leaves the timer at 0. Tests tap the speed button or store these
 * values through StartBattle, then let time pass and compare.
 */
#include "battle_screen.h"
#include "engine/engine.h"
#include "engine/scene/time.h"
#include "save/session_pref.h"
#include "support/watch_ad.h"

class GameSpeed : public BattleScreen {
protected:
    // A battle on the x2 boost, with that much of it left.
    void StartBoosted(float seconds) {
        StartBattle([seconds] {
            SessionPref::SetTimerGameSpeed(seconds);
            SessionPref::SaveGameSpeed(2);
        });
    }
};

TEST_F(GameSpeed, TheFreeBoostIsDoubledOnlyByAWatchedVideo) {
    StartBattle();
    game->Tap("speedBtn");
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_EQ(game->Text("activeUI/speedTxt"), "x1.5");
    // The free boost lasts ten minutes. The watched video below raises the timer to 1200 seconds,
    // while an ad closed early leaves the speed at x1.5.
    EXPECT_EQ(game->Text("timerActiveTxt"), "9m59s");
    EXPECT_EQ(Events(), (Names{"game_up_speed_click", "speed_up_x15"}));

    game->Tap("speedBtn");
    CloseAdEarly(*game);
    EXPECT_EQ(Time::Scale(), 1.5f);
    game->Tap("speedBtn");
    WatchAd(*game);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_NEAR(SessionPref::GetTimerGameSpeed(), 1200, 1);

    Events();
    game->Tap("speedBtn");
    EXPECT_EQ(Events(), Names());
}

TEST_F(GameSpeed, ABoostSpendsRealSecondsOfPlayAndOutlivesARestart) {
    StartBoosted(10);
    EXPECT_EQ(Time::Scale(), 2);
    const float atStart = SessionPref::GetTimerGameSpeed();
    game->Wait(3);
    game->Tap("pauseBtn");
    game->Wait(5);
    RestartAtHome();
    // Three seconds at scale 2 are six of game time, but the timer loses 3: it counts real
    // seconds, and the 5 spent in the pause cost nothing.
    EXPECT_NEAR(atStart - SessionPref::GetTimerGameSpeed(), 3, 0.1);

    FixTables();
    EnterBattle();
    EXPECT_EQ(Time::Scale(), 2);
    // 10 - 3 leaves 7 seconds, so this wait uses up the rest.
    game->Wait(7);
    EXPECT_EQ(Time::Scale(), 1);
    game->Tap("pauseBtn");
    game->AwaitAndTap("resumeBtn");
    // Resuming must take the speed that holds now, not the expired 2.
    EXPECT_EQ(Time::Scale(), 1);
    game->Tap("speedBtn");
    EXPECT_EQ(Time::Scale(), 1.5f);
}

// A process that was stopped, or a machine that stalled, comes back with one long frame.
TEST_F(GameSpeed, ALongStallSpendsNoMoreOfTheBoostThanALongFrame) {
    StartBoosted(100);
    ASSERT_EQ(Time::Scale(), 2);
    const float before = SessionPref::GetTimerGameSpeed();
    Engine::RunFrame(30);
    EXPECT_GT(before - SessionPref::GetTimerGameSpeed(), 0);
    // The margin covers float rounding in the subtraction of two values near 100.
    EXPECT_LE(before - SessionPref::GetTimerGameSpeed(), Time::LONGEST_FRAME + 1e-4f);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(GameSpeed, TimeLeftWithoutAStoredSpeedDoesNotStopTheClock) {
    // The timer is set without a speed. The battle then runs at x1.5 instead of taking an absent
    // speed as its scale.
    StartBattle([] { SessionPref::SetTimerGameSpeed(100); });
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(GameSpeed, AnUnlockedSpeedIsASwitchWithoutATimer) {
    for (const auto& [id, speed] : {std::pair{1, 1.5f}, {2, 2.0f}}) {
        StartBattle([id = id] { SessionPref::UnlockGameSpeed(id); });
        EXPECT_EQ(Time::Scale(), 1);
        game->Tap("speedBtn");
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_EQ(SessionPref::GetTimerGameSpeed(), 0);
        game->Tap("speedBtn");
        EXPECT_EQ(Time::Scale(), 1);
        // Two taps but one event: switching the speed off is not logged.
        EXPECT_EQ(Events(), Names{"game_up_speed_click"});
    }
}
