/*
 * Turns a list of unit kinds into cards and takes the tapped one into the run. The popup makes one
 * card per kind and hands it its template; the card fills itself in when it starts, and its tap
 * joins the kind, tells the battle canvas and closes the popup.
 */
#include "battle_ui/popups/choose_a_unit_popup.h"

#include "battle_ui/gameplay_canvas_controller.h"
#include "battle_ui/run_kinds.h"
#include "engine/scene/authoring.h"
#include "framework/ui/popup_manager.h"
#include "save/session_run.h"

REGISTER_COMPONENT(UnitOption);
REGISTER_COMPONENT(ChooseAUnitPopup);

void UnitOption::Declare(Fields& fields) {
    fields.Required("button", button);
    fields.Required("icon", icon);
    fields.Required("nameUnitTxt", nameUnitTxt);
    fields.Required("descriptionUnitTxt", descriptionUnitTxt);
}

void UnitOption::OnStart() {
    icon->sprite = unitInfomation->Icon;
    nameUnitTxt->SetText(unitInfomation->Name);
    descriptionUnitTxt->SetText(unitInfomation->Description);
    button->OnClick(this, &UnitOption::OnClick);
}

void UnitOption::OnClick() const {
    // The tier is one more than the number of entries in the battle statistics, read before Join:
    // with two entries, Join and the canvas both get tier 3.
    const auto& tier = GetCalStatFormula(static_cast<int>(SessionPref::GetAllCurrentStatisticBattle().size()) + 1);
    RunKinds::Join(*unitInfomation, tier);
    GameplayCanvasController::Instance->AddUIUpgrdeArmy(unitInfomation->Type, tier);
    PopupManager::HidePopup();
}

void ChooseAUnitPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("unitOptionTemplate", unitOptionTemplate);
    fields.Required("unitOptionParent", unitOptionParent);
}

void ChooseAUnitPopup::Init(const std::vector<const AllyTemplateContainer*>& kinds) const {
    // The pointer is set once Create has returned, so the card's OnStart, which reads it
    // unchecked, has to run later than that. The cards do not own the templates.
    for (const AllyTemplateContainer* kind : kinds) unitOptionTemplate.Create(unitOptionParent).unitInfomation = kind;
}
