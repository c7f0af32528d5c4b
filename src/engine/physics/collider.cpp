/*
 * Gives objects collision shapes from their authored fields. A solid collider hands itself to a
 * RigidBody while enabled, and a trigger owns a TriggerSweep for that time instead. OnCreate
 * settles which, so it must run before OnEnable. Subclasses supply the scaled shape, and Outline
 * places it.
 */
#include "engine/physics/collider.h"

#include <bit>

#include "engine/core/run_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_sweep.h"
#include "engine/scene/authoring.h"
#include "engine/ui/camera.h"

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);

namespace {

constexpr float SMALLEST_RADIUS = 0.01f;

struct ColliderCount {
    int created = 0;
};

// Turning an object changes the last digits of its measured scale, which must not count as a new shape.
Vec2 SteadyScale(const Affine& transform) {
    constexpr float GRAIN = 1024;
    // Rounds to the nearest 1/1024: 0.99999 scales to 1023.99, and adding a half and flooring
    // gives 1024, so exactly 1.
    return glm::floor(transform.Scale() * GRAIN + 0.5f) / GRAIN;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Declare(Fields& fields) {
    fields.Required("layer", layer);
    fields.Check(std::has_single_bit(layer.bits), "layer", "one layer");
    // The default partners depend on the layer, so it must be read first. They stand when the
    // field is absent.
    collidesWith = Layers::PartnersOf(layer);
    fields.Optional("collidesWith", collidesWith);
    fields.Optional("colliderOffset", offset);
    fields.Optional("trigger", trigger);
}

Shape Collider::Outline() const {
    const Affine& transform = object().WorldTransform();
    Shape shape = ScaledBy(SteadyScale(transform));
    // The offset turns and scales with the object, but the transform's origin is left out.
    shape.center = transform.x * offset.x + transform.y * offset.y;
    return shape;
}

void Collider::OnCreate() {
    serial = ++RunState<ColliderCount>().created;
    // Leaves rigid empty, which is how OnEnable and OnDisable pass over the body for a trigger.
    if (trigger) return;
    rigid = object().Get<RigidBody>();
    if (rigid) return;
    rigid = object().Add<RigidBody>();
    // Only a body added here is made static; one already on the object keeps its type.
    rigid->SetType(BodyType::Static);
}

void Collider::OnEnable() {
    if (trigger) sweep = std::make_unique<TriggerSweep>(*this);
    if (rigid) rigid->SetSolid(this);
}

// Whoever created the object may have placed it since, which is no journey.
void Collider::OnStart() {
    if (sweep) sweep->StartHere();
}

void Collider::OnDisable() {
    sweep.reset();
    if (rigid) rigid->SetSolid(nullptr);
}

void CircleCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields.Required("radius", radius);
    fields.Check(radius > 0, "radius", "a radius above 0");
}

Shape CircleCollider::ScaledBy(Vec2 scale) const {
    // A circle stays a circle under uneven scale by taking the larger one: radius 0.5 at scale (2,
    // 3) gives 1.5. The floor keeps a circle scaled to nothing from losing its radius.
    return {.radius = std::max(radius * std::max(scale.x, scale.y), SMALLEST_RADIUS)};
}

void BoxCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields.Optional("box", box);
    // Zero passes because it means that no box was given; (2, 0) is refused.
    fields.Check(box == Vec2(0) || (box.x > 0 && box.y > 0), "box", "a width and a height above 0");
}

Shape BoxCollider::ScaledBy(Vec2 scale) const {
    const Vec2 size = box == Vec2(0) ? object().Size() / Camera::ART_UNITS_PER_WORLD_UNIT : box;
    return {.halfSize = size * scale / 2.0f, .rotation = object().WorldRotation()};
}
