/*
 * Draws the graphics that belong to no canvas. Gather walks the scene trees and collects them with
 * their inherited alpha, Draw sorts them by depth, and View maps world points onto the canvas.
 * Each camera puts itself into one shared handle when enabled, which Main reads.
 */
#include "engine/ui/camera.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/render/painter.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

REGISTER_COMPONENT(Camera);

namespace {

struct MainCamera {
    Handle<Camera> camera;
};

struct Sighting {
    const Graphic* graphic;
    float alpha;
};

void Gather(const Object& object, float alpha, std::vector<Sighting>& seen) {
    // What lies below a canvas is drawn by Canvas::DrawAll, so the walk stops there.
    if (!object.IsActive() || object.Get<Canvas>()) return;
    // Groups multiply: two nested ones at 0.5 and a colour alpha of 0.8 leave 0.2. The parameter
    // is a copy, so siblings are not affected.
    if (const auto* group = object.Get<CanvasGroup>()) alpha *= group->alpha;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) seen.push_back({graphic, alpha * graphic->color.a});
    }
    for (const auto& child : object.Children()) Gather(*child, alpha, seen);
}

}  // namespace

Camera* Camera::Main() {
    Camera* camera = RunState<MainCamera>().camera.Get();
    // There is no falling back to a camera enabled earlier when the last one stops running.
    return camera && camera->IsRunning() ? camera : nullptr;
}

void Camera::Declare(Fields& fields) {
    fields.Required("field", field);
    fields.Optional("background", background);
    fields.Optional("viewport", viewport);
    fields.Check(field.x > 0 && field.y > 0, "field", "a width and a height above 0");
}

void Camera::Draw(Painter& painter) const {
    std::vector<Sighting> seen;
    for (const Object* root : Scenes::Roots()) Gather(*root, 1, seen);
    // Stable, so that graphics of equal depth keep the order of the tree, parents before children.
    std::ranges::stable_sort(seen, {}, [](const Sighting& sighting) { return sighting.graphic->depth; });

    const Affine artToWorld = Affine::From(Vec2(0), 0, Vec2(1 / ART_UNITS_PER_WORLD_UNIT));
    const Affine worldToArt = artToWorld.Inverse();
    // Read from right to left: art units to world, world to canvas, canvas to pixels.
    painter.SetView(Screen::CanvasToPixels() * View() * artToWorld);
    for (const auto& [graphic, alpha] : seen) {
        if (alpha <= 0) continue;
        // Wraps the transform so that it works in art units: a point at 50 is 0.5 in the world,
        // and an object at 2 moves it to 2.5, which is 250.
        graphic->Draw(painter, worldToArt * graphic->object().WorldTransform() * artToWorld,
                      graphic->color.WithAlpha(alpha));
    }
}

void Camera::OnEnable() { RunState<MainCamera>().camera = this; }

Affine Camera::View() const {
    const Rect frame = viewport ? viewport->WorldRect() : Rect::Around(Vec2(0), Screen::CanvasSize());
    const Vec2 ratio = frame.Size() / field;
    // A field of 10 by 10 in a frame of 600 by 900 gives ratios of 60 and 90. The smaller fits
    // both ways, and 900 / 60 = 15 units show in height.
    const float zoom = std::min(ratio.x, ratio.y);
    return Affine::From(frame.Center() - object().WorldPosition() * zoom, 0, Vec2(zoom));
}
