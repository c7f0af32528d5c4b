#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Painter;

// Shows the battlefield: every graphic that is on no canvas, beneath all canvases.
class Camera : public Component {
public:
    static constexpr float ART_UNITS_PER_WORLD_UNIT = 100;

    // The one enabled last, or none.
    static Camera* Main();

    void Declare(Fields& fields) override;
    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
    void Draw(Painter& painter) const;

    // This much of the world, about the camera's position, always fits the viewport. A larger screen shows more.
    Vec2 field{10};
    Color background = Palette::NIGHT;

private:
    void OnEnable() override;
    Affine View() const;

    // A rectangle on a canvas; the whole column when there is none.
    Handle<Object> viewport;
};
