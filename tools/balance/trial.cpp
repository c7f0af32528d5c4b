/*
 * Plays a single battle on a temporary copy of the save: the newest chapter, or a dungeon if one
 * is set.
 */
#include "balance/trial.h"

#include "balance/battles.h"
#include "balance/home_player.h"
#include "config/so_dungeon.h"
#include "config/so_stage_data.h"
#include "config/so_unit_template.h"
#include "engine/platform/temp_folder.h"
#include "playtest/auto_player.h"
#include "save/session_pref.h"

namespace {

// Edits the loaded templates themselves, so it must run after the driver has loaded the data. The
// chapter's starting kinds stay.
void OfferOnly(AllyType offer) {
    const auto& chapter = SOContainer::GetSO<SOStageData>()->StageDatas.at(SessionPref::GetLastChapterUnlocked());
    std::erase_if(SOContainer::GetSO<SOUnitTemplate>()->allyTemplateContainers, [&](const AllyTemplateContainer& kind) {
        return kind.Type != offer && std::ranges::count(chapter.DefaultAllyType, kind.Type) == 0;
    });
}

}  // namespace

RunReport Trial::Play(DriverOptions options) const {
    // Declared before the driver, so the folder is removed only after the game has stopped using
    // it.
    const TempFolder copy;
    std::filesystem::copy(options.launch.saveDir, copy.Path());
    options.launch.saveDir = copy.Path();
    Driver driver(options);
    driver.Await("playButton");
    HomePlayer(driver).Settle();
    AutoPlayer fighter(driver);
    fighter.buys = buysInBattle;
    if (offer) OfferOnly(*offer);
    if (!dungeon) return Battles::FightChapter(driver, fighter);

    SessionPref::AddTicketAccumulated(SOContainer::GetSO<SODungeon>()->DungeonLevels.at(*dungeon).Fee);
    SessionPref::SetDungeonLevelPref({*dungeon, wave});
    return Battles::FightDungeon(driver, fighter, *dungeon);
}
