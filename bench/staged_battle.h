#pragma once

#include "bench_game.h"

// A campaign level that never ends: two equal sides of all unit kinds at x2 on the timed boost, which stores the
// player record every frame. Whoever falls is replaced. Health and damage are its own, whatever the tables say.
class StagedBattle {
public:
    static constexpr float SPEED = 2;
    static constexpr float GAME_SECONDS_PER_FRAME = SPEED / BenchGame::FPS;

    // Starts the game and runs to the home screen.
    explicit StagedBattle(int units);

    // From the home screen until both sides are complete and in the thick of it.
    void Enter();
    void Frame();
    // Gives up and goes home.
    void Leave();

    // Since the sides were complete.
    int AlliesFallen() const { return alliesSent; }
    int EnemiesFallen() const { return enemiesSent; }

    BenchGame game;

private:
    void Reinforce();

    int unitsPerSide;
    int sideSize = 0;
    int alliesSent = 0;
    int enemiesSent = 0;
};
