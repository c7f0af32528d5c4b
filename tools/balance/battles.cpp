/*
 * Plays one battle from the home screen and back, and gathers its figures in a report. Entering
 * creates the report, each level fought adds to it, and going home completes it. Chapters run on
 * from level to level until a result opens, while a dungeon needs a tap between waves. Crowns and
 * victory are read before going home, while the battle still exists.
 */
#include "balance/battles.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "config/so_dungeon.h"
#include "engine/scene/time.h"
#include "playtest/auto_player.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "save/session_pref.h"

namespace {

// Game seconds after which a level is taken to be stuck.
constexpr double ENDLESS_LEVEL = 1200;

// Keeps peaks over the whole battle, so it is called before each step of play rather than once at
// the end.
void NoteArmy(RunReport& report) {
    report.kinds = std::max(report.kinds, static_cast<int>(SessionPref::GetAllCurrentStatisticBattle().size()));
    report.largestArmy = std::max(report.largestArmy, LevelManager::Instance->GetCurrentTotalUnit());
    report.mostMoney = std::max(report.mostMoney, SessionPref::GetCurrentBattleMoney());
}

// Until the next level object takes over or a result opens. Gives whether one is open.
bool FightLevel(AutoPlayer& player, RunReport& report) {
    // The handle empties when this level's object is destroyed, which ends the loop below even if
    // no result opens.
    const Handle<LevelManager> level = LevelManager::Instance;
    const double start = Time::Now();
    // Overwritten by each level, so in the end it names the last one fought. Equal to firstLevel,
    // it means that no level was passed.
    report.level = SessionPref::GetCurrentLevel();
    bool isResultOpen = false;
    while (level && !isResultOpen) {
        if (Time::Now() - start > ENDLESS_LEVEL) {
            throw PlaytestError(fmt::format("level {} of chapter {} does not end", report.level, report.chapter));
        }
        NoteArmy(report);
        isResultOpen = player.Play(player.reaction);
    }
    report.gameSeconds += Time::Now() - start;
    report.longestLevelSeconds = std::max(report.longestLevelSeconds, Time::Now() - start);
    return isResultOpen;
}

RunReport Enter(Driver& driver, const std::string& button) {
    driver.AwaitAndTap(button);
    if (!driver.WaitUntil(GameManager::IsPlaying)) throw PlaytestError("the battle did not begin");
    return {.chapter = SessionPref::GetCurrentChapter(), .firstLevel = SessionPref::GetCurrentLevel()};
}

// `since` is the real time at which the player set out.
void GoHome(Driver& driver, const char* button, RunReport& report, double since) {
    driver.AwaitAndTap(button);
    // Taken before the wait, so the closing of the battle is not counted.
    report.realSeconds = Time::RealNow() - since;
    if (!driver.WaitUntil([] { return !GameManager::Instance; })) throw PlaytestError("the battle did not close");
}

}  // namespace

RunReport Battles::FightChapter(Driver& driver, AutoPlayer& player) {
    if (!SessionPref::IsTutorial()) driver.AwaitAndTap("battleTab");
    while (SessionPref::GetCurrentChapter() < SessionPref::GetLastChapterUnlocked()) {
        driver.AwaitAndTap("nextChapterBtn");
    }
    // The clock starts after the paging through chapters, so only the battle itself is timed.
    const double since = Time::RealNow();
    RunReport report = Enter(driver, "playButton");
    while (!FightLevel(player, report)) continue;
    // A lost level stays on the field.
    report.won = !LevelManager::Instance;
    report.crowns = SessionPref::GetCrowArchie();
    GoHome(driver, report.crowns > 0 ? "GameOverPopup/homeBtn" : "dungeonHomeBtn", report, since);
    return report;
}

RunReport Battles::FightDungeon(Driver& driver, AutoPlayer& player, int dungeon) {
    const auto waves = std::ssize(SOContainer::GetSO<SODungeon>()->DungeonLevels.at(dungeon).DungeonWaves);
    driver.AwaitAndTap("dungeonTab");
    driver.AwaitAndTap("listTab");
    const double since = Time::RealNow();
    RunReport report = Enter(driver, fmt::format("entry/playBtn#{}", dungeon));
    // Set after Enter, which returns a fresh report.
    report.dungeon = dungeon;
    FightLevel(player, report);
    // A won wave raises the current level above the one just fought. With 3 waves from level 0,
    // wins give 1 and 2, each followed by a tap; the third gives 3, which ends the loop as won. A
    // loss leaves the number as it was and ends it too.
    while (SessionPref::GetCurrentLevel() > report.level && SessionPref::GetCurrentLevel() < waves) {
        driver.AwaitAndTap("WinDungeonPopup/nextButton");
        FightLevel(player, report);
    }
    report.won = SessionPref::GetCurrentLevel() == waves;
    report.crowns = SessionPref::GetCrowArchie();
    GoHome(driver, report.won ? "WinDungeonPopup/homeButton" : "dungeonHomeBtn", report, since);
    return report;
}
