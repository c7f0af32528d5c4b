#pragma once

#include "home/cards/card_face.h"

class Button;
class CardMenuUI;
class Slider;

// One kind of card in the grid. A tap equips it or takes it out again.
class CardCollection : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(CardType type, CardMenuUI& menu);

private:
    void UpdateUI() const;
    void OnClick() const;

    Handle<Object> lockUI;
    Handle<CardFace> unlockUI;
    Handle<Object> activeUI;
    Handle<Label> quantityTxt;
    Handle<Slider> quantityBar;
    Handle<Button> button;

    CardType cardType{};
    bool isActive = false;
    Handle<CardMenuUI> cardMenu;
};
