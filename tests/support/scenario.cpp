#include "support/scenario.h"

#include "engine/core/names.h"
#include "engine/scene/faults.h"
#include "home/shell/main_menu_ui.h"
#include "save/session_pref.h"

void Scenario::StartAtHome(const Action& prepare) {
    options.prepare = [&] {
        while (SessionPref::IsTutorial()) SessionPref::NextTutorialStep();
        for (const RewardProgress feature : EnumValues<RewardProgress>()) {
            if (feature != RewardProgress::Gem) SessionPref::AddUnlockFeature(feature);
        }
        SessionPref::AddIndexRewardClaimed(0);
        SessionPref::SaveRated();
        SessionPref::SetGem(gems);
        SessionPref::SetCrown(crowns);
        if (prepare) prepare();
        // So that `prepare` may also write to the records themselves.
        SessionPref::SaveData();
        SessionPref::SaveDungeonData();
        SessionPref::SaveCardShopData();
        SessionPref::SaveRewardProgressData();
        SessionPref::SaveUnlockFeatureData();
    };
    Launch();
    options.prepare = nullptr;
    AwaitHome();
}

void Scenario::Launch() { game.emplace(options); }

void Scenario::RestartAtHome(std::int64_t secondsLater) {
    game->Restart(secondsLater);
    AwaitHome();
}

void Scenario::AwaitHome() {
    if (!game->WaitUntil([] { return MainMenuUI::Instance && MainMenuUI::Instance->object().IsActive(); })) {
        throw PlaytestError("the home screen did not come");
    }
    game->Frame();
}

void Scenario::TearDown() {
    if (game) {
        EXPECT_EQ(Faults::Count(), 0);
    }
}
