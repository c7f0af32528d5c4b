/*
 * Builds a scrolling list of card values in two parts, the equipped cards and then the cards of
 * the configured groups. OnStart fills the container from top to bottom, so the order of its calls
 * is the order of the list. Both parts make their rows through AddValue, which takes the name and
 * icon from the card config and the number from the save.
 */
#include "home/cards/stat_card_popup.h"

#include "config/formulas/card_stats.h"
#include "config/so_card.h"
#include "config/so_container.h"
#include "config/so_work_shop.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/convert_util.h"
#include "framework/game_util_rects.h"
#include "save/session_cards.h"

REGISTER_COMPONENT(TitleStartCardPopup);
REGISTER_COMPONENT(StatCardPopup);

namespace {

constexpr float EMPTY_NOTE_SIZE = 40;

// A number text of 1.5 becomes "1.5%" for a percent type and "x1.5" for a multiplier, and stays
// bare for the others. Percent is tested first, so it wins if a type is flagged as both.
std::string ValueText(CardType type) {
    const SOWorkShop& workshop = *SOContainer::GetSO<SOWorkShop>();
    const std::string number = ConvertUtil::TwoDecimals(SessionPref::GetStatCard(type));
    if (workshop.IsPercent(type)) return number + "%";
    return workshop.IsMul(type) ? "x" + number : number;
}

}  // namespace

void TitleStartCardPopup::Declare(Fields& fields) { fields.Required("label", label); }

void TitleStartCardPopup::Init(std::string text) const { label->SetText(std::move(text)); }

void TitleStartCardPopup::SetSizeFont(float size) const {
    label->SetFontSize(size);
    // The row takes the same height as the letters, 40 for the note on an empty list, so that the
    // two stay in step.
    GameUtil::ChangeSizeY(*this, size);
}

void StatCardPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("container", container);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("closeBtn", closeBtn);
    fields.Required("titleTemplate", titleTemplate);
    fields.Required("statInfoTemplate", statInfoTemplate);
    fields.Required("lineTemplate", lineTemplate);
    fields.Required("blankTemplate", blankTemplate);
}

void StatCardPopup::OnStart() {
    // Scrolling stays off while the opening effect plays, and the effect's completion turns it on.
    // The rows below do not wait for that.
    _scrollRect->SetEnabled(false);
    PlayOpening();
    effect.OnComplete(Callback([this] { _scrollRect->SetEnabled(true); }));
    ListActiveCards();
    blankTemplate.Create(container);
    ListCollection();
}

void StatCardPopup::ListActiveCards() const {
    AddTitle("Active");
    const std::vector<CardType> active = SessionPref::GetCardsActive();
    // With nothing equipped the loop below adds no rows, so this note stands under the heading
    // instead.
    if (active.empty()) AddTitle("Empty").SetSizeFont(EMPTY_NOTE_SIZE);
    for (const CardType type : active) AddValue(type);
}

void StatCardPopup::ListCollection() const {
    AddTitle("Collection");
    // Goes by the groups in the config and not by what the player owns, so cards not yet drawn are
    // listed too. A line follows each group, the last one included.
    for (const SOCard::StatGroup& group : SOContainer::GetSO<SOCard>()->StatGroups) {
        for (const SOCard::StatGroupItem& item : group.Items) AddValue(item.Type);
        lineTemplate.Create(container);
    }
}

// The heading is returned so that a caller can still resize it, as the note on an empty list does.
TitleStartCardPopup& StatCardPopup::AddTitle(std::string text) const {
    TitleStartCardPopup& title = titleTemplate.Create(container);
    title.Init(std::move(text));
    return title;
}

void StatCardPopup::AddValue(CardType type) const {
    const SOCard& cards = *SOContainer::GetSO<SOCard>();
    statInfoTemplate.Create(container).Init(cards.GetCardName(type), ValueText(type), cards.GetIcon(type));
}
