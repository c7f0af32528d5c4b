/*
 * Fills the front of a card from the config and the number of copies owned, which decides the
 * level.
 */
#include "home/cards/card_face.h"

#include "config/so_card.h"
#include "config/so_container.h"
#include "engine/scene/authoring.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "save/session_cards.h"

REGISTER_COMPONENT(CardFace);

void CardFace::LevelFrame::Declare(Fields& fields) {
    fields.Required("fromLevel", fromLevel);
    fields.Required("sprite", sprite);
}

void CardFace::Declare(Fields& fields) {
    fields.Required("frame", frame);
    fields.Required("icon", icon);
    fields.Required("cardNameTxt", cardNameTxt);
    fields.Required("levelTxt", levelTxt);
    fields.Required("frames", frames);
}

void CardFace::Show(CardType type) const {
    const SOCard& cards = *SOContainer::GetSO<SOCard>();
    // The config counts levels from 0.
    const int level = cards.GetLevelCard(SessionPref::GetCardQuantity(type)) + 1;
    icon->sprite = cards.GetIcon(type);
    cardNameTxt->SetText(cards.GetCardName(type));
    levelTxt->SetText(std::to_string(level));
    // No early exit, so the last match wins and the order matters: with frames from levels 1, 3
    // and 5, level 4 ends on the second. Below the first, the frame keeps its sprite.
    for (const LevelFrame& look : frames) {
        if (level >= look.fromLevel) frame->sprite = look.sprite;
    }
}
