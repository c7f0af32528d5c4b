#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <tuple>

#include "engine/core/run_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
const b2Transform UNMOVED(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

void Fill(b2Shape& target, const Shape& shape) {
    if (target.GetType() == b2Shape::e_circle) {
        target.m_radius = shape.radius;
        static_cast<b2CircleShape&>(target).m_p = ToBox2D(shape.center);
    } else {
        const Vec2 half = glm::max(shape.halfSize, Vec2(b2_linearSlop));
        static_cast<b2PolygonShape&>(target).SetAsBox(half.x, half.y, ToBox2D(shape.center),
                                                      shape.rotation / DEGREES_PER_RADIAN);
    }
}

template <class Use>
void WithBox2DShape(const Shape& shape, Use use) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& chosen = shape.IsCircle() ? static_cast<b2Shape&>(circle) : box;
    Fill(chosen, shape);
    use(chosen);
}

Collider* LiveColliderOn(b2Fixture& fixture, LayerMask layers) {
    if (!layers.Intersects({fixture.GetFilterData().categoryBits})) return nullptr;
    auto* collider = reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    return collider->object().IsDestroyed() ? nullptr : collider;
}

// Queries walk the world's tree themselves. Its own ray would test shapes of every layer, and need a second walk for
// those that it starts in.
const b2BroadPhase& TreeOf(const b2World& world) { return world.GetContactManager().m_broadPhase; }

b2Fixture& FixtureAt(const b2BroadPhase& tree, int proxy) {
    return *static_cast<b2FixtureProxy*>(tree.GetUserData(proxy))->fixture;
}

template <class Visit>
void ForEachNear(const b2World& world, const b2AABB& bounds, LayerMask layers, Visit visit) {
    struct Query {
        bool QueryCallback(int proxy) {
            b2Fixture& fixture = FixtureAt(tree, proxy);
            if (Collider* collider = LiveColliderOn(fixture, layers)) visit(fixture, *collider);
            return true;
        }
        const b2BroadPhase& tree;
        LayerMask layers;
        Visit& visit;
    } query{TreeOf(world), layers, visit};
    query.tree.Query(&query, bounds);
}

struct FirstHit {
    // Returns how far the ray goes on. At 0 the search would end, before all the shapes around the start are found.
    float RayCastCallback(const b2RayCastInput& ray, int proxy) {
        b2Fixture& fixture = FixtureAt(tree, proxy);
        Collider* live = LiveColliderOn(fixture, layers);
        b2RayCastOutput entry;
        if (live && !OfferIfAround(fixture, *live, ray.p1) && fixture.RayCast(&entry, ray, 0))
            Offer(*live, entry.fraction);
        return std::max(nearest, b2_epsilon);
    }

    // A ray does not see the shapes that it starts in.
    bool OfferIfAround(const b2Fixture& fixture, Collider& other, b2Vec2 start) {
        const bool isAround = fixture.TestPoint(start);
        if (isAround) Offer(other, 0);
        return isAround;
    }

    void Offer(Collider& other, float fraction) {
        if (collider && std::pair(nearest, collider->Serial()) < std::pair(fraction, other.Serial())) return;
        collider = &other;
        nearest = fraction;
    }

    const b2BroadPhase& tree;
    LayerMask layers;
    Collider* collider = nullptr;
    float nearest = 1;
};

}  // namespace

Solver& Solver::Get() { return RunState<Solver>(); }

Solver::Solver() : world(std::make_unique<b2World>(b2Vec2(0, 0))) { world->SetAllowSleeping(false); }

Solver::~Solver() = default;

void Solver::Step() { world->Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS); }

Collider* Solver::Linecast(Vec2 from, Vec2 to, LayerMask layers) const {
    FirstHit hit{TreeOf(*world), layers};
    const b2Vec2 start = ToBox2D(from);
    if (glm::distance(from, to) > b2_epsilon) {
        hit.tree.RayCast(&hit, {start, ToBox2D(to), 1});
    } else {
        ForEachNear(*world, {start, start}, layers,
                    [&](const b2Fixture& fixture, Collider& collider) { hit.OfferIfAround(fixture, collider, start); });
    }
    return hit.collider;
}

void Solver::Overlap(const Shape& shape, LayerMask layers, std::vector<Collider*>& found) const {
    WithBox2DShape(shape, [&](const b2Shape& probe) {
        b2AABB bounds;
        probe.ComputeAABB(&bounds, UNMOVED, 0);
        ForEachNear(*world, bounds, layers, [&](const b2Fixture& fixture, Collider& collider) {
            if (b2TestOverlap(&probe, 0, fixture.GetShape(), 0, UNMOVED, fixture.GetBody()->GetTransform())) {
                found.push_back(&collider);
            }
        });
    });
    SortByDistance(found, shape.center);
}

void Solver::SortByDistance(std::vector<Collider*>& colliders, Vec2 from) {
    std::ranges::sort(colliders, {}, [from](const Collider* collider) {
        return std::pair(glm::distance(collider->object().WorldPosition(), from), collider->Serial());
    });
    colliders.erase(std::ranges::unique(colliders).begin(), colliders.end());
}

void SolverBody::Create(Vec2 position) {
    b2BodyDef definition;
    definition.position = ToBox2D(position);
    definition.fixedRotation = true;
    body = Solver::Get().world->CreateBody(&definition);
}

void SolverBody::Destroy() { Solver::Get().world->DestroyBody(std::exchange(body, nullptr)); }

void SolverBody::Configure(BodyType type, float mass, float damping) {
    constexpr b2BodyType TYPES[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    body->SetType(TYPES[static_cast<int>(type)]);
    body->SetLinearDamping(damping);
    const b2MassData massData{mass, b2Vec2(0, 0), 0};
    body->SetMassData(&massData);
}

void SolverBody::SetShape(Collider& collider, const Shape& shape) {
    if (b2Fixture* fixture = body->GetFixtureList()) {
        Fill(*fixture->GetShape(), shape);
        // Placing the body anew is what refreshes its bounds.
        SetPosition(Position());
        return;
    }
    WithBox2DShape(shape, [&](const b2Shape& outline) {
        b2FixtureDef definition;
        definition.shape = &outline;
        definition.friction = 0;
        definition.filter.categoryBits = collider.Layer().bits;
        definition.filter.maskBits = collider.CollidesWith().bits;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        body->CreateFixture(&definition);
    });
}

void SolverBody::ClearShape() {
    if (!body->GetFixtureList()) return;
    b2MassData massData;
    body->GetMassData(&massData);
    body->DestroyFixture(body->GetFixtureList());
    body->SetMassData(&massData);
}

Vec2 SolverBody::Position() const { return FromBox2D(body->GetPosition()); }
void SolverBody::SetPosition(Vec2 value) { body->SetTransform(ToBox2D(value), 0); }
Vec2 SolverBody::Velocity() const { return FromBox2D(body->GetLinearVelocity()); }
void SolverBody::SetVelocity(Vec2 value) { body->SetLinearVelocity(ToBox2D(value)); }
void SolverBody::AddForce(Vec2 force) { body->ApplyForceToCenter(ToBox2D(force), true); }
