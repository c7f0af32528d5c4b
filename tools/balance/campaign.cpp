/*
 * Repeats a cycle of spending at home, visiting dungeons while tickets last and fighting the
 * newest chapter, until the last chapter is won or the runs are used up. Each battle is reported
 * as it ends, and the outcome of the latest dungeon visit steers the choice of the next.
 */
#include "balance/campaign.h"

#include <filesystem>

#include "balance/battles.h"
#include "config/so_dungeon.h"
#include "config/so_stage_data.h"
#include "engine/platform/database.h"
#include "engine/platform/prefs.h"
#include "engine/scene/faults.h"
#include "playtest/auto_player.h"
#include "save/session_pref.h"

namespace {

constexpr std::int64_t DAY = 24 * 60 * 60;

// The first that was never cleared. After a visit that won nothing there, the one before it.
int ChooseDungeon(const RunReport& lastVisit) {
    const auto dungeons = std::ssize(SOContainer::GetSO<SODungeon>()->DungeonLevels);
    int dungeon = 0;
    while (dungeon + 1 < dungeons && SessionPref::GetTierDungeon(dungeon) > 0) ++dungeon;
    // With dungeons 0 and 1 cleared, the choice is 2. If that visit passes no wave, the next goes
    // to 1, and the one after tries 2 again, since the last visit was then to another dungeon.
    const bool wasInVain = lastVisit.dungeon == dungeon && !lastVisit.won && lastVisit.level == lastVisit.firstLevel;
    return wasInVain ? std::max(dungeon - 1, 0) : dungeon;
}

bool CanEnter(int dungeon) {
    return SessionPref::IsUnlockFeature(RewardProgress::Dungeon) &&
           SessionPref::GetTicket() >= std::max(SOContainer::GetSO<SODungeon>()->DungeonLevels.at(dungeon).Fee, 1);
}

void KeepSave(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // VACUUM INTO refuses a target that already has content, so an older copy has to go first.
    std::filesystem::remove(folder / "save.db");
    Prefs::Flush();
    Database(Prefs::Folder() + "/save.db", "").Run("VACUUM INTO ?", (folder / "save.db").string());
}

}  // namespace

bool Campaign::Play(const DriverOptions& options) const {
    Driver driver(options);
    AutoPlayer fighter(driver);
    fighter.buys = buysInBattle;
    HomePlayer home(driver, strategy);
    // An index from 0: 3 chapters asked for out of 10 give 2. The default is cut down to what the
    // data holds.
    const int lastChapter =
        std::min(chapters, static_cast<int>(SOContainer::GetSO<SOStageData>()->StageDatas.size())) - 1;
    const auto record = [this](RunReport battle, int run) {
        battle.run = run;
        // Reports before the check for faults, so that the battle in which the code threw is heard
        // of too.
        report(battle);
        if (Faults::Count() > 0) throw PlaytestError("the game's code threw");
        return battle;
    };

    RunReport lastVisit;
    // Holds lastVisit by reference, so each call sees the newest visit. Nothing changes between
    // the check and the entry below, so both get the same dungeon.
    const auto nextDungeon = [this, &lastVisit] { return strategy == Strategy::Naive ? 0 : ChooseDungeon(lastVisit); };
    driver.Await("playButton");
    for (int run = 1; run <= runs; ++run) {
        if (!SessionPref::IsTutorial()) home.MakeTheRounds();
        if (!snapshots.empty()) KeepSave(std::filesystem::path(snapshots) / std::to_string(run));
        while (CanEnter(nextDungeon())) {
            lastVisit = record(Battles::FightDungeon(driver, fighter, nextDungeon()), run);
            home.MakeTheRounds();
        }
        home.TakeBlessings();
        const RunReport battle = record(Battles::FightChapter(driver, fighter), run);
        if (battle.won && battle.chapter >= lastChapter) return true;
        home.Settle();
        if (run % RUNS_A_DAY == 0) {
            // Quests that are left unclaimed go with the day.
            home.MakeTheRounds();
            driver.Restart(DAY);
            driver.Await("playButton");
        }
    }
    return false;
}
