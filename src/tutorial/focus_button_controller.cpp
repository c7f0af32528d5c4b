#include "tutorial/focus_button_controller.h"

#include "engine/core/log.h"
#include "engine/scene/authoring.h"
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"

REGISTER_COMPONENT(FocusButtonController);

namespace {

constexpr float JUMP_SECONDS = 1;

// In world units. A short jump arcs high; a long one sags a little instead.
float JumpPower(float distance) { return distance > 6 ? -20 / distance : 4; }

}  // namespace

void FocusButtonController::Declare(Fields& fields) { fields.Required("focusItem", focusItem); }

void FocusButtonController::FocusWithEffect(DestinationType point, ObjectRef parent, Vec2 from, ObjectRef obj,
                                            Action callback) {
    obj->SetParent(parent.Get());
    obj->SetWorldPosition(from);
    obj->SetScale(1);

    const Handle<Object> target = DestinationPoint::First(point);
    const Action land = Callback([this, target, logo = Handle<Object>(*obj), callback = std::move(callback)] {
        if (callback) callback();
        logo->Destroy();
        focusItem->ShowView(target.Get());
    });
    if (!target) return land();

    const float distance = glm::distance(from, target->WorldPosition()) / Camera::ART_UNITS_PER_WORLD_UNIT;
    Log::Message("Distance : {}", distance);
    // The reward track lies just below the screen's edge, over which a full arc would take the logo.
    const float headroom = std::max(Screen::Bounds().max.y - obj->WorldRect().max.y, 0.0f);
    const float height = std::min(JumpPower(distance) * Camera::ART_UNITS_PER_WORLD_UNIT, headroom);
    Tween::Jump(obj, target->WorldPosition(), height, JUMP_SECONDS).OnComplete(land);
}
