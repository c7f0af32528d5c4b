/*
 * Answers the game's spatial queries from the solver and runs the fixed step. Bodies move before
 * the triggers are swept, so triggers meet them where the step left them.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/physics/solver.h"
#include "engine/physics/trigger_sweep.h"

Collider* Physics::Linecast(Vec2 from, Vec2 to, LayerMask layers) { return Solver::Get().Linecast(from, to, layers); }

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return CircleCast(center, radius, Vec2(0), layers);
}

std::vector<Collider*> Physics::CircleCast(Vec2 from, float radius, Vec2 travel, LayerMask layers) {
    std::vector<Collider*> found;
    const Solver& solver = Solver::Get();
    solver.Overlap({.center = from, .radius = radius}, layers, found);
    if (travel == Vec2(0)) return found;

    // The box joins the discs at both ends: radius 1 over a travel of 6 gives half sizes 1 and 3.
    const Vec2 halfSize(radius, glm::length(travel) / 2);
    solver.Overlap({.center = from + travel / 2.0f, .halfSize = halfSize, .rotation = RotationFacing(travel)}, layers,
                   found);
    solver.Overlap({.center = from + travel, .radius = radius}, layers, found);
    // Each Overlap sorted by its own centre, so the order from the start is made here.
    Solver::SortByDistance(found, from);
    return found;
}

void Physics::Step() {
    RigidBody::StepAll();
    TriggerSweep::ReportAll();
}

void Physics::Interpolate(float share) { RigidBody::ShowAll(share); }
