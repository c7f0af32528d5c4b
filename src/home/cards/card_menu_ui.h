#pragma once

#include <deque>
#include <vector>

#include "engine/scene/template.h"
#include "home/cards/card_active.h"
#include "home/cards/card_collection.h"
#include "home/shell/menu_ui.h"

// The Card tab: the draws, the row of slots and the collection.
class CardMenuUI : public MenuUI {
public:
    void Declare(Fields& fields) override;

    void OnClickDrawCard(int price, int quantity);
    void OnClickDrawCardFree(int quantity);
    void OnClickBuyNewSlot();
    static void OnClickInfo();
    void DrawCard(int quantity);
    // Shows a card that has just been equipped.
    void AddCardActive(CardType type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnActive() override {}

    void DrawForFree(int quantity);
    void UpdateButtons() const;
    void UpdateFreeDraw() const;

    // Reads the equipped cards anew.
    void UpdateSlotActiveUI();
    void OnAddCardCollection() { SpawnCardCollection(); }
    void OnRemoveCardActive(CardType type);
    CardActive& SpawnCardActive(CardType type);
    Object& SpawnBlank();
    void SpawnCardCollection();

    void HintDraw() const;
    void HintEquip() const;

    Handle<Object> cardActiveContainer;
    Template<CardActive> cardActiveTemplate;
    Template<> cardBlackTemplate;
    Handle<Object> cardCollectionContainer;
    Template<CardCollection> cardCollectionTemplate;
    Handle<Label> activeQuantityTxt;
    Handle<Label> titlePriceNewSlotTxt;
    Handle<Label> titleDrawFreeBtn;
    Handle<Label> priceOneTxt;
    Handle<Label> priceTenTxt;
    // The last child of the row of slots.
    Handle<Button> buyNewActiveSlotBtn;
    Handle<Button> drawNewCardFreeBtn;
    Handle<Button> drawNewCardBtn;
    Handle<Button> draw10NewCardBtn;
    Handle<Button> infoBtn;
    Handle<Object> adsIconDrawFree;
    // The looks of the draw buttons: for gems, for free, and not to be had.
    Sprite greenSprite;
    Sprite blueSprite;
    Sprite offBtn;

    std::vector<CardType> cardActives;
    // The row of slots holds these, then the blanks, and last the button that buys a slot.
    std::vector<Handle<CardActive>> cardActivesUI;
    // Oldest first.
    std::deque<Handle<Object>> cardBlankObj;
    std::vector<Handle<CardCollection>> cardCollections;
};
