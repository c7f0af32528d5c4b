/*
 * Checks that a save outlives a disk that is full or read-only. One child makes a sound save, and
 * a second plays on it through the trouble. What is stored at the end must equal the last good
 * values: those from before the trouble or, if it ended in time, the latest that the watch saw.
 */
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/temp_folder.h"
#include "save/session_player.h"
#include "soak/bad_disk.h"
#include "soak/process.h"
#include "soak/rounds.h"

namespace {

constexpr int ACTIONS = 100;

enum class Trouble { FullFromTheStart, FullInPlay, ReadOnly };

// With no further change or flush to prompt it.
void AwaitResumedSaving(const Log::Capture& log) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!log.Contains("works again")) {
        Require(std::chrono::steady_clock::now() < deadline, "the writer did not try again");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Plays through the trouble, and then either quits in it or sees it end.
void PlayThrough(Trouble trouble, bool seesItEnd, Round& round, const std::filesystem::path& save) {
    const Log::Capture log;
    Prefs::Values good = StoredValues(save), latest;
    std::optional<FullDisk> full;
    std::optional<ReadOnly> readOnly;
    if (trouble == Trouble::FullFromTheStart) full.emplace();
    // Comes before the driver because the right to write anywhere is given up by thread, and only
    // threads started later share that. The limit on file size binds the whole process, so it can
    // also come in mid-play.
    if (trouble == Trouble::ReadOnly) readOnly.emplace(save);
    {
        Driver driver(round.Options(save, 1));
        const Prefs::Watch watch([&](const Prefs::Values& values) { latest = values; });
        AwaitHome(driver);
        if (trouble == Trouble::FullInPlay) {
            Require(Prefs::Flush(), "the save could not be written before the trouble");
            good = latest;
            full.emplace();
        }
        // Makes sure that there is a change to save, even if the roaming makes none.
        SessionPref::AddGem(1);
        Roam(driver, ACTIONS, round.random);
        Require(!Prefs::Flush() && log.Contains("Cannot save"), "the log does not tell of the trouble");

        if (seesItEnd) {
            full.reset();
            readOnly.reset();
            AwaitResumedSaving(log);
            good = latest;
            // The quit itself must not be what saves it.
            full.emplace();
        }
    }
    full.reset();
    Require(StoredValues(save) == good, seesItEnd ? "saving did not resume" : "the last good save did not survive");
}

}  // namespace

void DiskRound(Round& round) {
    const TempFolder save;
    Process([&] {
        DriverOptions options = round.Options(save.Path());
        options.prepare = [&] { PrepareSave(static_cast<Stage>(round.random.Range(0, 3)), round.random); };
        Driver driver(options);
        AwaitHome(driver);
    }).Finish();
    // Six rounds in a row meet every pairing: number 4 gives 4 % 3 = 1, FullInPlay, and being even
    // sees it end.
    Process([&] {
        PlayThrough(static_cast<Trouble>(round.number % 3), round.number % 2 == 0, round, save.Path());
    }).Finish();
}
