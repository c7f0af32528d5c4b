/*
 * Draws one grid entry and handles its tap. CardMenuUI creates the entry and calls Init, which
 * notes whether the card is equipped. Nothing refreshes that note: the menu replaces the entries
 * after a change. Equipping goes to the session first, which may refuse, and then to the menu.
 */
#include "home/cards/card_collection.h"

#include <fmt/core.h>

#include "config/so_card.h"
#include "config/so_container.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "home/cards/card_menu_ui.h"
#include "home/shell/home_canvas_controller.h"
#include "save/session_cards.h"
#include "tutorial/focus_button_controller.h"

REGISTER_COMPONENT(CardCollection);

void CardCollection::Declare(Fields& fields) {
    fields.Required("lockUI", lockUI);
    fields.Required("unlockUI", unlockUI);
    fields.Required("activeUI", activeUI);
    fields.Required("quantityTxt", quantityTxt);
    fields.Required("quantityBar", quantityBar);
    fields.Required("button", button);
}

void CardCollection::Init(CardType type, CardMenuUI& menu) {
    cardType = type;
    cardMenu = menu;
    isActive = SessionPref::IsActiveCard(type);
    object().SetName(std::string(EnumName(type)));
    button->OnClick(this, &CardCollection::OnClick);
    UpdateUI();
}

void CardCollection::UpdateUI() const {
    const bool isOwned = SessionPref::IsUnlockCard(cardType);
    SetActive(lockUI, !isOwned);
    SetActive(unlockUI, isOwned);
    if (!isOwned) return;

    const SOCard& cards = *SOContainer::GetSO<SOCard>();
    const int owned = SessionPref::GetCardQuantity(cardType);
    const int needed = cards.GetQuantityNextLevel(cards.GetLevelCard(owned));
    const bool isLastLevel = needed < 0;
    unlockUI->Show(cardType);
    quantityTxt->SetText(fmt::format("{}/{}", owned, isLastLevel ? "???" : std::to_string(needed)));
    // Cast before dividing: 3 of 5 must give 0.6, where whole numbers would give 0.
    quantityBar->SetShare(isLastLevel ? 1 : static_cast<float>(owned) / static_cast<float>(needed));
    SetActive(activeUI, isActive);
}

// Either change has the screen build its grid anew, so this entry need not redraw itself.
void CardCollection::OnClick() const {
    if (isActive) return SessionPref::RemoveCardActive(cardType);
    // AddCardActive is tried last, as it changes the session; a refusal leaves the screen as it
    // is.
    if (!SessionPref::IsUnlockCard(cardType) || !SessionPref::AddCardActive(cardType)) return;
    // Asked before the menu is told, since that rebuilds the grid and destroys this entry; the
    // lines after the call use no member.
    const bool wasHinted = FocusButtonController::Instance->focusItem->Target() == &object();
    cardMenu->AddCardActive(cardType);
    FocusButtonController::Instance->DisableFocusView();
    // The first card in play ends a newcomer's guided steps, as the Lab's upgrade does.
    if (wasHinted) HomeCanvasController::Instance->PointBackToBattle();
}
