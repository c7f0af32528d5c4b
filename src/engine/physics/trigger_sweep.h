#pragma once

#include <vector>

#include "engine/physics/collider.h"

// Follows a trigger along the way it went since the last step, in strides too short to miss anything.
class TriggerSweep : public Tracked {
public:
    // Triggers report in the order they were enabled, and each in the order it met the others.
    static void ReportAll();

    explicit TriggerSweep(Collider& trigger);
    void StartHere() { last = PlaceOf(trigger.Outline()); }

private:
    // Held relative to the parent, so that what a turning parent carries goes along the arc and not across it.
    struct Place {
        Vec2 pivot{0};
        float turn = 0;
        Vec2 arm{0};
    };
    struct Entry {
        Handle<Collider> trigger;
        Handle<Collider> other;
    };

    Place PlaceOf(const Shape& outline) const;
    void Advance(std::vector<Entry>& entries);
    void Touch(const Shape& shape, std::vector<Entry>& entries);

    Collider& trigger;
    Handle<RigidBody> carrier;
    Place last;
    std::vector<int> touchedSerials;
    std::vector<Collider*> found;
};
