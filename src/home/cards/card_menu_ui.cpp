/*
 * Runs the card screen: the row of slots, the grid of cards, and the buttons that spend gems or
 * free draws. The session holds the truth; cardActives is a copy of its equipped cards, while
 * cardActivesUI and cardBlankObj hold the objects in the row and must change with it. The row
 * changes one entry at a time, whereas the grid is thrown away and rebuilt. Equipping arrives as a
 * direct call from the grid entry, and removals and draws as Observer events, heard only while the
 * screen is enabled.
 */
#include "home/cards/card_menu_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/sound_manager.h"
#include "config/so_card.h"
#include "config/so_container.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/constants.h"
#include "framework/game_extensions.h"
#include "framework/game_signals.h"
#include "framework/observer.h"
#include "framework/ui/pop_in.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/price_tag.h"
#include "home/cards/game_util_cards.h"
#include "home/cards/stat_card_popup.h"
#include "home/settings/game_util_rate.h"
#include "save/session_cards.h"
#include "save/session_player.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"
#include "services/analytics/ui_cache.h"
#include "tutorial/focus_button_controller.h"

REGISTER_COMPONENT(CardMenuUI);

namespace {

constexpr int PRICE_OF_ONE = 10;
constexpr int PRICE_OF_TEN = 95;
// Must stay above any number of copies a card can reach, or an unequipped card would sort ahead of
// equipped ones.
constexpr int EQUIPPED_SORT_KEY = 10000;
constexpr std::size_t CARDS_BEFORE_RATING = 3;
constexpr float SLOT_POP_SECONDS = 0.25f;

bool HasGems(int price) { return SessionPref::GetGem() >= static_cast<float>(price); }

// At the slot limit this is false however many gems there are, which greys the button and turns
// its price red.
bool CanBuySlot() {
    return SessionPref::GetCardSlotUnlock() < DataConstance::MAX_CARD_SLOT &&
           HasGems(SessionPref::GetPriceBuyNewSlot());
}

void ShowGemPrice(const Handle<Button>& button, const Handle<Label>& label, int price, bool canPay) {
    PriceTag::Show(button, label, fmt::format("<size=80%><sprite index=0/></size> {}", price), canPay);
}

// Out of the row at once, so that it never takes a place there while it waits for the end of the frame.
void RemoveFromRow(Object& entry) {
    entry.SetParent(nullptr);
    entry.Destroy();
}

// Equipped cards first, and then those with the most copies.
std::vector<CardModel> CardsInGridOrder() {
    std::vector<CardModel> models;
    for (const SOCard::CardStatData& card : SOContainer::GetSO<SOCard>()->CardStatDatas) {
        models.push_back({card.Type, SessionPref::IsActiveCard(card.Type), SessionPref::GetCardQuantity(card.Type)});
    }
    // Stable, so equal keys keep the config's order, as equipped cards do among themselves. An
    // equipped card with 1 copy comes before an unequipped one with 12.
    std::ranges::stable_sort(models, std::greater{}, [](const CardModel& model) {
        return model.IsActive ? EQUIPPED_SORT_KEY : model.Quantity;
    });
    return models;
}

}  // namespace

void CardMenuUI::Declare(Fields& fields) {
    fields.Required("cardActiveContainer", cardActiveContainer);
    fields.Required("cardActiveTemplate", cardActiveTemplate);
    fields.Required("cardBlackTemplate", cardBlackTemplate);
    fields.Required("cardCollectionContainer", cardCollectionContainer);
    fields.Required("cardCollectionTemplate", cardCollectionTemplate);
    fields.Required("activeQuantityTxt", activeQuantityTxt);
    fields.Required("titlePriceNewSlotTxt", titlePriceNewSlotTxt);
    fields.Required("titleDrawFreeBtn", titleDrawFreeBtn);
    fields.Required("priceOneTxt", priceOneTxt);
    fields.Required("priceTenTxt", priceTenTxt);
    fields.Required("buyNewActiveSlotBtn", buyNewActiveSlotBtn);
    fields.Required("drawNewCardFreeBtn", drawNewCardFreeBtn);
    fields.Required("drawNewCardBtn", drawNewCardBtn);
    fields.Required("draw10NewCardBtn", draw10NewCardBtn);
    fields.Required("infoBtn", infoBtn);
    fields.Required("adsIconDrawFree", adsIconDrawFree);
    fields.Required("greenSprite", greenSprite);
    fields.Required("blueSprite", blueSprite);
    fields.Required("offBtn", offBtn);
}

void CardMenuUI::OnCreate() {
    drawNewCardFreeBtn->SetSprites(blueSprite, offBtn);
    drawNewCardBtn->SetSprites(greenSprite, offBtn);
    draw10NewCardBtn->SetSprites(greenSprite, offBtn);
    drawNewCardFreeBtn->OnClick(Callback([this] { OnClickDrawCardFree(1); }));
    drawNewCardBtn->OnClick(Callback([this] { OnClickDrawCard(PRICE_OF_ONE, 1); }));
    draw10NewCardBtn->OnClick(Callback([this] { OnClickDrawCard(PRICE_OF_TEN, 10); }));
    buyNewActiveSlotBtn->OnClick(this, &CardMenuUI::OnClickBuyNewSlot);
    infoBtn->OnClick(OnClickInfo);
}

void CardMenuUI::OnEnable() {
    Observer::AddEvent(ObserverKey::ON_DRAW_NEW_CARD, this, &CardMenuUI::OnAddCardCollection);
    Observer::AddEvent(ObserverKey::ON_REMOVE_CARD_ACTIVE, this, &CardMenuUI::OnRemoveCardActive);
    Observer::AddEvent(ObserverKey::ON_BUY_NEW_SLOT, this, &CardMenuUI::UpdateSlotActiveUI);
    // Built at each enabling, since changes made while the screen was off were not heard.
    SpawnCardCollection();
    UpdateButtons();
    // The two hints exclude each other: one needs an empty collection, the other a card owned but
    // none equipped.
    GameExtensions::WaitNewFrame(*this, Callback(&CardMenuUI::HintDraw));
    GameExtensions::WaitNewFrame(*this, Callback(&CardMenuUI::HintEquip));
    UICache::CurrentScreen() = "Card";
}

void CardMenuUI::OnStart() {
    // Loads cardActives, which the loop below reads.
    UpdateSlotActiveUI();
    // One entry per unlocked slot: 3 slots and 2 equipped cards give two cards and then one blank.
    for (int slot = 0; slot < SessionPref::GetCardSlotUnlock(); ++slot) {
        if (slot < std::ssize(cardActives)) {
            SpawnCardActive(cardActives[slot]);
        } else {
            SpawnBlank();
        }
    }
}

void CardMenuUI::OnDisable() {
    Observer::RemoveActionEvent(ObserverKey::ON_DRAW_NEW_CARD, this, &CardMenuUI::OnAddCardCollection);
    Observer::RemoveActionEvent(ObserverKey::ON_REMOVE_CARD_ACTIVE, this, &CardMenuUI::OnRemoveCardActive);
    Observer::RemoveActionEvent(ObserverKey::ON_BUY_NEW_SLOT, this, &CardMenuUI::UpdateSlotActiveUI);
}

void CardMenuUI::OnClickDrawCard(int price, int quantity) {
    if (!HasGems(price)) return;
    SessionPref::AddGem(-price);
    DrawCard(quantity);
    // After the payment, as the buttons compare prices with the gems left: from 100 gems a draw of
    // ten leaves 5, and both paid draws turn grey.
    UpdateButtons();
    SoundManager::Instance->ActiveSFXSound(quantity == 1 ? TagType::GachaNormal : TagType::GachaOpen);
    AnalyticsUtils::LogEventsAPI(quantity == 1 ? EventKey::CARD_GACHA_X1 : EventKey::CARD_GACHA_X10);
}

void CardMenuUI::OnClickDrawCardFree(int quantity) {
    // The draws that need no video are used up first; with none of either kind a tap does nothing.
    if (SessionPref::GetTurnDrawFreeNoAds() > 0) {
        SessionPref::SubTurnDrawFreeNoAds(1);
        DrawForFree(quantity);
    } else if (SessionPref::GetTurnDrawFree() > 0) {
        AdsManager::Instance().ShowRewardedVideo(Callback([this, quantity](bool earned) {
            // A video that did not earn its reward costs no draw.
            if (!earned) return;
            SessionPref::SubTurnDrawFree(1);
            DrawForFree(quantity);
            AnalyticsUtils::LogEventsAPI(EventKey::CARD_GACHA_ADS);
        }));
    }
}

void CardMenuUI::DrawForFree(int quantity) {
    DrawCard(quantity);
    UpdateButtons();
    SoundManager::Instance->ActiveSFXSound(TagType::GachaNormal);
}

void CardMenuUI::DrawCard(int quantity) {
    // Asked before the draw, which adds to the collection; afterwards the count would no longer be
    // 0 and the hint to equip would be lost.
    const bool isFirstDraw = SessionPref::GetCardCollectionQuantity() == 0;
    GameUtil::DrawCard(quantity, isFirstDraw ? Callback(&CardMenuUI::HintEquip) : Action());
    GameSignals::OnGachaCards.Dispatch(quantity);
}

void CardMenuUI::OnClickBuyNewSlot() {
    if (!CanBuySlot()) return;
    SessionPref::AddGem(-SessionPref::GetPriceBuyNewSlot());
    SessionPref::AddCardSlot(1);
    UpdateButtons();
    PopIn(SpawnBlank(), SLOT_POP_SECONDS);
}

void CardMenuUI::OnClickInfo() {
    PopupManager::ShowPopup<StatCardPopup>();
    AnalyticsUtils::LogEventsAPI(EventKey::CARD_INFO_BUTTON_CLICK);
}

void CardMenuUI::UpdateButtons() const {
    UpdateFreeDraw();
    ShowGemPrice(drawNewCardBtn, priceOneTxt, PRICE_OF_ONE, HasGems(PRICE_OF_ONE));
    ShowGemPrice(draw10NewCardBtn, priceTenTxt, PRICE_OF_TEN, HasGems(PRICE_OF_TEN));
    ShowGemPrice(buyNewActiveSlotBtn, titlePriceNewSlotTxt, SessionPref::GetPriceBuyNewSlot(), CanBuySlot());
}

void CardMenuUI::UpdateFreeDraw() const {
    const bool needsVideo = SessionPref::GetTurnDrawFreeNoAds() <= 0;
    // The button counts one pool at a time: the draws without a video until they are gone, then
    // those for a video.
    const int left = needsVideo ? SessionPref::GetTurnDrawFree() : SessionPref::GetTurnDrawFreeNoAds();
    const int daily = needsVideo ? DataConstance::TURN_DRAW_CARD_FREE : DataConstance::TURN_DRAW_CARD_FREE_NO_ADS;
    titleDrawFreeBtn->SetText(fmt::format("buy x1\nfree ({}/{})", left, daily));
    adsIconDrawFree->SetActive(needsVideo);
    // The draws for a video are the last to be used up.
    drawNewCardFreeBtn->SetInteractable(SessionPref::GetTurnDrawFree() > 0);
}

// Called once the session has accepted the card, so the refreshed cardActives already contains it.
void CardMenuUI::AddCardActive(CardType type) {
    UpdateSlotActiveUI();
    // The card takes the place of one blank, which keeps the number of entries equal to the slots.
    if (!cardBlankObj.empty()) {
        RemoveFromRow(*cardBlankObj.front());
        cardBlankObj.pop_front();
    }
    PopIn(SpawnCardActive(type).face, SLOT_POP_SECONDS);
    SpawnCardCollection();
    // Strictly more than three: the fourth equipped card is the first to call ShowRate, and later
    // ones call it again.
    if (cardActives.size() > CARDS_BEFORE_RATING) GameUtil::ShowRate();
}

void CardMenuUI::OnRemoveCardActive(CardType type) {
    UpdateSlotActiveUI();
    const auto entry = std::ranges::find(cardActivesUI, type, [](const auto& card) { return card->cardType; });
    if (entry != cardActivesUI.end()) {
        RemoveFromRow((*entry)->object());
        cardActivesUI.erase(entry);
        // The blank goes to the end, so the remaining cards stay together at the front.
        PopIn(SpawnBlank(), SLOT_POP_SECONDS);
    }
    SpawnCardCollection();
}

void CardMenuUI::UpdateSlotActiveUI() {
    cardActives = SessionPref::GetCardsActive();
    activeQuantityTxt->SetText(fmt::format("ACTIVE\n{}/{}", cardActives.size(), SessionPref::GetCardSlotUnlock()));
}

CardActive& CardMenuUI::SpawnCardActive(CardType type) {
    CardActive& card = cardActiveTemplate.Create(cardActiveContainer);
    card.Init(type);
    // Puts the card behind the cards already there and before the blanks: with two cards in the
    // row it gets index 2. The size must be read before the card joins the list.
    card.object().SetSiblingIndex(static_cast<int>(cardActivesUI.size()));
    cardActivesUI.emplace_back(card);
    return card;
}

Object& CardMenuUI::SpawnBlank() {
    Object& blank = cardBlackTemplate.Create(cardActiveContainer);
    // The buy button shares the row and has to follow the new blank.
    buyNewActiveSlotBtn->object().SetAsLastSibling();
    cardBlankObj.emplace_back(blank);
    return blank;
}

void CardMenuUI::SpawnCardCollection() {
    // The list is cleared along with the objects, so that it keeps no entry of the old grid;
    // HintEquip reads its front.
    cardCollectionContainer->DestroyChildren();
    cardCollections.clear();
    for (const CardModel& model : CardsInGridOrder()) {
        cardCollections.emplace_back(cardCollectionTemplate.Create(cardCollectionContainer))->Init(model.Type, *this);
    }
}

void CardMenuUI::HintDraw() const {
    if (SessionPref::GetCardCollectionQuantity() == 0) FocusButtonController::Instance->FocusSimple(drawNewCardFreeBtn);
}

void CardMenuUI::HintEquip() const {
    if (SessionPref::GetCardCollectionQuantity() > 0 && SessionPref::GetCardsActive().empty()) {
        // With none equipped the grid is sorted by copies, so its first entry is a card the player
        // owns.
        FocusButtonController::Instance->FocusSimple(cardCollections.front());
    }
}
