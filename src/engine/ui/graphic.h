#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Painter;

// Something drawn, on a canvas or on the battlefield.
class Graphic : public Component {
public:
    void Declare(Fields& fields) override;

    // `transform` takes art units about the object's centre into the view; `tint` is the colour after fading.
    virtual void Draw(Painter& painter, const Affine& transform, Color tint) const = 0;
    // The size it would have by itself.
    virtual Vec2 NativeSize() const { return object().Size(); }
    // Whether all it draws lies within Area, so that it can be skipped when that is out of sight.
    virtual bool StaysInArea() const { return true; }
    void SetNativeSize() const { object().SetSize(NativeSize()); }
    // The object's rectangle, taken out to the edge of the screen on the sides that bleed.
    Rect Area() const;

    Color color;
    // On the battlefield, a higher depth is drawn over a lower. On a canvas the order of the tree alone decides.
    int depth = 0;
    // Keeps touches from what lies beneath.
    bool blocks = false;

private:
    enum class Side { left, top, right, bottom, sides, all };

    bool Bleeds(Side side) const { return (bleed >> static_cast<int>(side) & 1) != 0; }

    unsigned bleed = 0;
};

// A plain rectangle of colour.
class Box : public Graphic {
public:
    void Draw(Painter& painter, const Affine& transform, Color tint) const override;
};

// Of the object's canvas group, or else of its graphic.
float Opacity(const Object& object);
void SetOpacity(const Object& object, float alpha);
