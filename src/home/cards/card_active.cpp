/*
 * Shows one equipped card and asks the session to take it out on a tap; CardMenuUI removes the
 * object when it hears of that.
 */
#include "home/cards/card_active.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/observer.h"
#include "save/session_cards.h"

REGISTER_COMPONENT(CardActive);

void CardActive::Declare(Fields& fields) {
    fields.Required("face", face);
    fields.Required("button", button);
}

void CardActive::Init(CardType type) {
    cardType = type;
    object().SetName(std::string(EnumName(type)));
    button->OnClick([type] { SessionPref::RemoveCardActive(type); });
    ReInit();
}

// A draw can add copies of this card and so raise the level on its face.
void CardActive::OnCreate() { Observer::AddEvent(ObserverKey::ON_DRAW_NEW_CARD, this, &CardActive::ReInit); }

void CardActive::OnDestroy() { Observer::RemoveActionEvent(ObserverKey::ON_DRAW_NEW_CARD, this, &CardActive::ReInit); }
