/*
 * Moves each trigger's outline in small strides from its last place to its present one, and
 * reports the colliders that it newly meets. Advance lays out the path, and Touch tests one stride
 * against the one before. ReportAll collects the entries of all sweeps before it calls a listener,
 * so listeners never run in the middle of a sweep.
 */
#include "engine/physics/trigger_sweep.h"

#include <algorithm>

#include "engine/core/rotated.h"
#include "engine/core/run_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/faults.h"
#include "engine/scene/roster.h"

namespace {

constexpr float SHORTEST_STRIDE = 0.05f;
constexpr int MOST_STRIDES = 256;

Roster<TriggerSweep>& Sweeps() { return RunState<Roster<TriggerSweep>>(); }

bool IsInPlay(const Handle<Collider>& collider) {
    return collider && collider->IsRunning() && !collider->object().IsDestroyed();
}

int StridesFor(const Shape& shape, float distance) {
    const float thickness = shape.IsCircle() ? shape.radius : std::min(shape.halfSize.x, shape.halfSize.y);
    // A circle of radius 0.5 that went 2.2 units takes 5 strides, each shorter than its radius. A
    // trigger at rest still gets one, which finds what came to it.
    return std::clamp(CeilToInt(distance / std::max(thickness, SHORTEST_STRIDE)), 1, MOST_STRIDES);
}

}  // namespace

void TriggerSweep::ReportAll() {
    std::vector<Entry> entries;
    Sweeps().ForEach([&](TriggerSweep& sweep) { sweep.Advance(entries); });
    for (const Entry& entry : entries) {
        // Checked for each entry, because a listener called earlier in this loop may have disabled
        // or destroyed either side.
        if (!IsInPlay(entry.trigger) || !IsInPlay(entry.other)) continue;
        const Object& object = entry.trigger->object();
        if (auto* listener = object.GetInParents<TriggerListener>()) {
            Faults::Guard(&object, [&] { listener->OnTriggerEnter(*entry.other); });
        }
    }
}

TriggerSweep::TriggerSweep(Collider& trigger)
    : trigger(trigger), carrier(trigger.object().Container()->GetInParents<RigidBody>()) {
    StartHere();
    Sweeps().Add(*this);
}

TriggerSweep::Place TriggerSweep::PlaceOf(const Shape& outline) const {
    const Object& parent = *trigger.object().Container();
    const Vec2 pivot = parent.WorldPosition();
    const float turn = parent.WorldRotation();
    return {pivot, turn, Rotated(trigger.object().WorldPosition() + outline.center - pivot, -turn)};
}

void TriggerSweep::Advance(std::vector<Entry>& entries) {
    Shape shape = trigger.Outline();
    const Place to = PlaceOf(shape);
    Place from = std::exchange(last, to);
    // A walker covers little ground in a step, and when it is put somewhere else its weapons must not cut a path there.
    if (carrier && carrier->Type() != BodyType::Kinematic) from.pivot = to.pivot;

    // The shorter way round: from 350 to 10 degrees is a swing of 20, not of -340.
    const float swing = std::remainder(to.turn - from.turn, 360.0f);
    // Adds the way of the pivot, the change of the arm and the arc: an arm of 2 swinging 90
    // degrees adds about 3.14.
    const float distance = glm::distance(from.pivot, to.pivot) + glm::distance(from.arm, to.arm) +
                           std::abs(swing) / DEGREES_PER_RADIAN * glm::length(to.arm);
    const int strides = StridesFor(shape, distance);
    const float rotation = shape.rotation;
    for (int stride = 1; stride <= strides; ++stride) {
        const float t = static_cast<float>(stride) / static_cast<float>(strides);
        shape.center = Lerp(from.pivot, to.pivot, t) + Rotated(Lerp(from.arm, to.arm, t), from.turn + swing * t);
        // The outline has its final rotation, so a stride takes back the swing still to come:
        // halfway through 20 degrees, 10.
        shape.rotation = rotation - swing * (1 - t);
        Touch(shape, entries);
    }
}

void TriggerSweep::Touch(const Shape& shape, std::vector<Entry>& entries) {
    found.clear();
    Solver::Get().Overlap(shape, trigger.CollidesWith(), found);
    for (Collider* other : found) {
        // Compared with the previous stride only, so a collider that is left and met again within
        // one step is reported twice.
        if (std::ranges::count(touchedSerials, other->Serial()) == 0) entries.push_back({trigger, other});
    }
    touchedSerials.clear();
    // Serials outlast the step without dangling, as pointers to destroyed colliders would.
    for (const Collider* other : found) touchedSerials.push_back(other->Serial());
}
