/*
 * Carries positions between game objects and their solver bodies. A step takes in what the game
 * wrote and the travel it asked for, runs the solver once for all bodies, then writes the results
 * back to the objects. ShowAll blends the last two results in between. Both rest on `shown`: an
 * object that is not where it was last put has been moved by the game.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/rotated.h"
#include "engine/core/run_state.h"
#include "engine/physics/collider.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(RigidBody);

namespace {

struct RunningBodies {
    std::vector<RigidBody*> list;
};

// Circles with the very same centre have no direction to part in, so each sits a hair off in a direction of its own.
Vec2 Jitter(int serial) {
    // Serials 1 and 2 point to 137.5 and 275 degrees, so neighbours part well.
    constexpr float GOLDEN_ANGLE = 137.5f;
    return Rotated({0.001f, 0}, static_cast<float>(serial % 1000) * GOLDEN_ANGLE);
}

}  // namespace

bool RigidBody::AnyRunning() { return !RunState<RunningBodies>().list.empty(); }

void RigidBody::StepAll() {
    const std::vector<RigidBody*>& bodies = RunState<RunningBodies>().list;
    if (bodies.empty()) return;
    for (RigidBody* rigid : bodies) {
        rigid->FollowObject();
        // Taken before the travel is added, so that ShowAll draws the travel as a glide and not as
        // a jump.
        rigid->previous = rigid->current;
        if (rigid->travel != Vec2(0)) rigid->body.SetPosition(rigid->current + std::exchange(rigid->travel, Vec2(0)));
    }
    Solver::Get().Step();
    for (RigidBody* rigid : bodies) {
        rigid->current = rigid->body.Position();
        rigid->Show(rigid->current);
    }
}

void RigidBody::ShowAll(float share) {
    for (RigidBody* rigid : RunState<RunningBodies>().list) {
        rigid->FollowObject();
        rigid->Show(Lerp(rigid->previous, rigid->current, share));
    }
}

void RigidBody::Declare(Fields& fields) {
    fields.Optional("bodyType", type);
    fields.Optional("mass", mass);
    fields.Optional("damping", damping);
    fields.Check(mass > 0, "mass", "a mass above 0");
    fields.Check(damping >= 0, "damping", "a damping of 0 or more");
}

void RigidBody::SetType(BodyType value) {
    type = value;
    if (body) body.Configure(type, mass * heft, damping);
}

void RigidBody::SetHeft(float value) {
    heft = value;
    SetType(type);
}

void RigidBody::AddForce(Vec2 force) {
    // The mass carries the same factor, so the acceleration stays: mass 2 and heft 3 make 6, and a
    // force of 12 arrives as 36.
    if (body) body.AddForce(force * heft);
}

void RigidBody::SetVelocity(Vec2 value) {
    if (body) body.SetVelocity(value);
}

void RigidBody::OnEnable() {
    previous = current = shown = object().WorldPosition();
    body.Create(current);
    body.Configure(type, mass * heft, damping);
    SetSolid(solid);
    RunState<RunningBodies>().list.push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(RunState<RunningBodies>().list, this);
    body.Destroy();
}

void RigidBody::SetSolid(Collider* collider) {
    solid = collider;
    // Forgetting the old outline makes FollowObject set the shape again, which a freshly created
    // body needs.
    shape = {};
    if (!body) return;
    body.ClearShape();
    FollowObject();
}

void RigidBody::FollowObject() {
    const Vec2 position = object().WorldPosition();
    if (position != shown) {
        // The lead that the body has on its picture is kept, or a position written every frame would act as a brake.
        previous = position + (previous - shown);
        // With `shown` at 10 and `current` at 10.4, a write of 20 makes this 20.4.
        current = position + (current - shown);
        shown = position;
        body.SetPosition(current);
    }
    if (!solid) return;
    Shape outline = solid->Outline();
    if (outline == shape) return;
    // Kept without the jitter, or the comparison above would never find a circle unchanged.
    shape = outline;
    if (outline.IsCircle()) outline.center += Jitter(solid->Serial());
    body.SetShape(*solid, outline);
}

void RigidBody::Show(Vec2 position) {
    if (position == shown) return;
    object().SetWorldPosition(position);
    // Read back, since any rounding in the object would otherwise pass for a move by the game.
    shown = object().WorldPosition();
}
