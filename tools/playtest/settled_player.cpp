/*
 * Writes a save that is past the tutorial, and later waits for the home screen of the game started
 * on it.
 */
#include "playtest/settled_player.h"

#include "engine/core/names.h"
#include "home/shell/main_menu_ui.h"
#include "playtest/driver.h"
#include "save/session_pref.h"

void SettledPlayer::WriteSave(const Action& change) {
    while (SessionPref::IsTutorial()) SessionPref::NextTutorialStep();
    for (const RewardProgress feature : EnumValues<RewardProgress>()) {
        if (feature != RewardProgress::Gem) SessionPref::AddUnlockFeature(feature);
    }
    SessionPref::AddIndexRewardClaimed(0);
    SessionPref::SaveRated();
    // Runs after the defaults and before the saving, so it can override them and have its own
    // edits written.
    if (change) change();
    SessionPref::SaveData();
    SessionPref::SaveDungeonData();
    SessionPref::SaveCardShopData();
    SessionPref::SaveRewardProgressData();
    SessionPref::SaveUnlockFeatureData();
}

void SettledPlayer::AwaitHome(Driver& game) {
    // The instance is tested first, as it may be null before the menu exists. Giving up after
    // Driver::PATIENCE becomes a PlaytestError.
    if (!game.WaitUntil([] { return MainMenuUI::Instance && MainMenuUI::Instance->object().IsActive(); })) {
        throw PlaytestError("the home screen did not come");
    }
    game.Frame();
}
