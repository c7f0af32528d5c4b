/*
 * Gives the soak rounds their common steps: choosing how the game is launched, reading a save
 * back, and driving the running game to the home screen, into a battle or around at random. The
 * choices made here draw on the round's generator, so adding or reordering a draw changes what a
 * given round number does.
 */
#include "soak/rounds.h"

#include "battle/game_manager.h"
#include "battle/run_tables.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/calendar.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"
#include "playtest/auto_player.h"
#include "playtest/monkey.h"
#include "save/session_pref.h"
#include "soak/process.h"

namespace {

constexpr int ACTIONS_IN_A_ROW = 50;

// No monkey lives through thirty levels, and the last ones have the most to show.
void SkipLevels(RandomGenerator& random) {
    if (!GameManager::IsPlaying() || SessionPref::IsDungeon() || SessionPref::IsTutorial()) return;
    const int last = static_cast<int>(RunTables::Chapter().levelDatas.size()) - 1;
    const int level = SessionPref::GetCurrentLevel();
    // Range leaves out its upper bound: with level 4 and last 29, one jump in three goes to 29 and
    // the others land on 4 to 28, never further back.
    if (level < last) SessionPref::SetCurrentLevel(random.Range(0, 3) == 0 ? last : random.Range(level, last));
}

}  // namespace

DriverOptions Round::Options(const std::filesystem::path& saveDir, int day) {
    constexpr Vec2 SIZES[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};
    constexpr int FRAME_RATES[] = {10, 20, 30, 60};
    DriverOptions options{.launch = {.saveDir = saveDir},
                          .seed = random.Bits(),
                          .size = random.Pick(SIZES),
                          .fps = random.Pick(FRAME_RATES),
                          .isDataLoaded = true};
    options.clock = DateTime::ParseIso(options.clock).value().AddDays(day).FormatIso();
    return options;
}

PrefsFile::Values StoredValues(const std::filesystem::path& saveDir) {
    // Has to exist before the read, since a line logged by the read counts as a failure.
    const Log::Capture log;
    PrefsFile::Values values = PrefsFile(saveDir).Read();
    if (!log.Lines().empty()) throw SoakFailure(log.Lines().front());
    return values;
}

void AwaitHome(Driver& driver) {
    Require(driver.WaitUntil([] { return Scenes::ActiveName() == "Home"; }), "the home screen did not come");
    Require(Faults::Count() == 0, "game code threw on the way to the home screen");
}

void StartBattle(Driver& driver) {
    constexpr std::string_view SIGNPOSTS[] = {"playButton", "preChapterBtn", "battleTab"};
    Monkey(driver).FindWay("starts a battle", GameManager::IsPlaying, SIGNPOSTS);
}

void Roam(Driver& driver, int actions, RandomGenerator& random) {
    Monkey monkey(driver);
    // Only the monkey's actions are counted: 120 of them are played as 50, 50 and 20, with a
    // chance of sensible play and of a pause before each stretch.
    for (; actions > 0; actions -= ACTIONS_IN_A_ROW) {
        if (GameManager::IsPlaying() && random.Range(0, 2) == 0) {
            SkipLevels(random);
            AutoPlayer(driver).Play(random.Range(1.0f, 25.0f));
        }
        if (random.Range(0, 10) == 0) {
            Engine::SetPaused(true);
            driver.Wait(1);
            Engine::SetPaused(false);
        }
        monkey.Play(std::min(actions, ACTIONS_IN_A_ROW));
    }
}
