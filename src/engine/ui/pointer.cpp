/*
 * Pads small objects about their centre to the minimum touch size; the object's scale applies
 * after the padding.
 */
#include "engine/ui/pointer.h"

#include "engine/assets/fields.h"

Rect PointerHandler::TouchArea(const Object& object) {
    return object.WorldTransform() * Rect::Around(Vec2(0), glm::max(object.Size(), Vec2(MIN_TOUCH_SIZE)));
}

void Control::Declare(Fields& fields) { fields.Optional("interactable", interactable); }
