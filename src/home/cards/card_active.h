#pragma once

#include "home/cards/card_face.h"

class Button;

// An equipped card in its slot. A tap takes it out.
class CardActive : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(CardType type);

    CardType cardType{};
    Handle<CardFace> face;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ReInit() { face->Show(cardType); }

    Handle<Button> button;
};
