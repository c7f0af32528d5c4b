/*
 * Plays the opening, stopping an earlier one first so that two do not scale the body at once, and
 * ties a button to the manager's close.
 */
#include "framework/ui/popup_ui.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/ui/pop_in.h"
#include "framework/ui/popup_manager.h"

void PopupUI::Declare(Fields& fields) { fields.Optional("mainUI", mainUI); }

void PopupUI::PlayOpening(float seconds) {
    effect.Kill();
    effect = PopIn(mainUI, seconds);
}

void PopupUI::CloseOnClick(const Handle<Button>& button) { button->OnClick(PopupManager::HidePopup); }
