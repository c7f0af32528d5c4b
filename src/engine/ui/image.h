#pragma once

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

// A picture. An object that is given no size takes the picture's.
class Image : public Graphic {
public:
    // automatic: a picture with slice borders stretches, any other keeps its shape inside the rectangle.
    enum class Sizing { automatic, stretch, cover, tile };

    void Declare(Fields& fields) override;
    void Draw(Painter& painter, const Affine& transform, Color tint) const override;
    Vec2 NativeSize() const override { return sprite ? sprite->size : Vec2(0); }

    Sprite sprite;
    FillMode fill = FillMode::None;
    float fillAmount = 1;

private:
    Sizing sizing = Sizing::automatic;
};
