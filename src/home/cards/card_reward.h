#pragma once

#include "engine/scene/component.h"
#include "framework/enums.h"

class Animator;
class Image;
class Label;

// One drawn card. It is dealt face down and then turns over.
class CardReward : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(CardType cardType, bool isNew) const;
    void Deal(float scale) const;

private:
    Handle<Image> icon;
    Handle<Label> nameTxt;
    Handle<Object> newUI;
    Handle<Animator> turnOver;
};
