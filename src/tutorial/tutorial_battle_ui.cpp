/*
 * Shows the hints whose number equals the saved tutorial step and hides the rest. Init does the
 * whole refresh, at the start and again on each ON_NEXT_TUTORIAL event, so it may be called at any
 * time.
 */
#include "tutorial/tutorial_battle_ui.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/observer.h"
#include "save/session_player.h"

REGISTER_COMPONENT(TutorialBattleUI);

void TutorialModel::Declare(Fields& fields) {
    fields.Required("UI", UI);
    fields.Required("step", step);
}

void TutorialBattleUI::Declare(Fields& fields) {
    fields.Required("tutorialModels", _tutorialModels);
    fields.Optional("playBtn", playBtn);
    fields.Optional("workShopBtn", workShopBtn);
    fields.Optional("defendTabBtn", defendTabBtn);
    fields.Optional("upgradeBlockDMGBtn", upgradeBlockDMGBtn);
    fields.Optional("farewellHint", farewellHint);
}

void TutorialBattleUI::OnCreate() { Observer::AddEvent(ObserverKey::ON_NEXT_TUTORIAL, this, &TutorialBattleUI::Init); }

void TutorialBattleUI::OnDestroy() {
    Observer::RemoveActionEvent(ObserverKey::ON_NEXT_TUTORIAL, this, &TutorialBattleUI::Init);
}

void TutorialBattleUI::Init() {
    for (const TutorialModel& model : _tutorialModels) {
        // Several models may share a step and show together; a step without a model shows no hint.
        model.UI->SetActive(!isFarewell && model.step == SessionPref::GetCurrentTutorialStep());
    }
    if (farewellHint) farewellHint->SetActive(isFarewell);
}

void TutorialBattleUI::SayFarewell() {
    // Set before Init, which reads it; it is not cleared again, so later events keep the farewell
    // up.
    isFarewell = true;
    Init();
}
