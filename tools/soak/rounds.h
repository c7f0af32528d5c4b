#pragma once

#include <filesystem>

#include "engine/core/random.h"
#include "engine/platform/prefs_file.h"
#include "playtest/driver.h"
#include "soak/stages.h"

// One round of a harness. Its number decides all that is random in it, except when threads run and kills fall.
struct Round {
    Stage stage() const { return static_cast<Stage>(number % 3); }
    // For a game on that save, in a process that has the data loaded. `prepare` is for the round's first start.
    DriverOptions Options(const std::filesystem::path& saveDir, int day = 0);
    Action Preparation() {
        return [this] { PrepareSave(stage(), random); };
    }

    int number = 0;
    RandomGenerator random{0};
    int actions = 0;
    int maxLossMs = 0;
};

// Each throws SoakFailure at what docs/robustness.md rules out. All but DataRound need the data loaded.
void KillRound(Round& round);
void DiskRound(Round& round);
void SaveRound(Round& round);
void DataRound(Round& round);
void MonkeyRound(Round& round);
void ThreadRound(Round& round);

// Throws unless the file passes SQLite's integrity check.
PrefsFile::Values StoredValues(const std::filesystem::path& saveDir);
void AwaitHome(Driver& driver);
// By taps, from wherever the game is.
void StartBattle(Driver& driver);
// The monkey, with stretches of sensible play that take it to the ends of battles.
void Roam(Driver& driver, int actions, RandomGenerator& random);
