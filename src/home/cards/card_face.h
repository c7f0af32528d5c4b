#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

class Image;
class Label;

// The front of an owned card, in a slot or in the collection: picture, name and level.
class CardFace : public Component {
public:
    void Declare(Fields& fields) override;
    void Show(CardType type) const;

private:
    struct LevelFrame {
        void Declare(Fields& fields);

        // As it is shown, from 1.
        int fromLevel = 0;
        Sprite sprite;
    };

    Handle<Image> frame;
    Handle<Image> icon;
    Handle<Label> cardNameTxt;
    Handle<Label> levelTxt;
    // Ascending.
    std::vector<LevelFrame> frames;
};
