/*
 * Runs a Box2D world without gravity and keeps one search tree per layer beside it. A fixture's
 * user data leads to its collider, and a body's user data to its place in its layer's tree.
 * Creating a shape, placing a body and stepping the world all bring the trees up to date, and a
 * fixture has to leave its tree before it is destroyed. Queries walk just the trees of the layers
 * asked for, then test the exact shapes of the candidates they find.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <tuple>

#include "engine/core/run_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Query shapes already carry their world position, so they are tested with no transform of their
// own.
const b2Transform UNMOVED(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

void Fill(b2Shape& target, const Shape& shape) {
    if (target.GetType() == b2Shape::e_circle) {
        target.m_radius = shape.radius;
        static_cast<b2CircleShape&>(target).m_p = ToBox2D(shape.center);
    } else {
        // A side of zero would leave a polygon without area, so each half side is at least Box2D's
        // slop.
        const Vec2 half = glm::max(shape.halfSize, Vec2(b2_linearSlop));
        static_cast<b2PolygonShape&>(target).SetAsBox(half.x, half.y, ToBox2D(shape.center),
                                                      shape.rotation / DEGREES_PER_RADIAN);
    }
}

// The shape lives on the stack and is only lent to `use`. CreateFixture may take it because Box2D
// clones it.
template <class Use>
void WithBox2DShape(const Shape& shape, Use use) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& chosen = shape.IsCircle() ? static_cast<b2Shape&>(circle) : box;
    Fill(chosen, shape);
    use(chosen);
}

// One tree for each bit of a LayerMask.
constexpr int LAYERS = 16;

// SetShape puts the collider into the user data of the fixture it creates, which is what makes the
// cast valid. A collider whose object is destroyed counts as absent, though its fixture may still
// be in a tree.
Collider* LiveColliderOn(b2Fixture& fixture) {
    auto* collider = reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    return collider->object().IsDestroyed() ? nullptr : collider;
}

// A collider has a single layer, so its one set bit gives the tree's index: bits 0b1000 give 3.
int LayerOf(const b2Fixture& fixture) { return std::countr_zero(fixture.GetFilterData().categoryBits); }

// One more than the body's place in its layer's tree, and 0 while it is in none.
std::uintptr_t& ProxyOf(b2Body& body) { return body.GetUserData().pointer; }

b2Fixture& FixtureAt(const b2DynamicTree& tree, int proxy) { return *static_cast<b2Fixture*>(tree.GetUserData(proxy)); }

// Queries walk the trees themselves. A ray of Box2D's own would need a second walk for the shapes that it starts in.
struct FirstHit {
    // Returns how far the ray goes on. At 0 the search would end, before all the shapes around the start are found.
    float RayCastCallback(const b2RayCastInput& ray, int proxy) {
        b2Fixture& fixture = FixtureAt(*tree, proxy);
        Collider* live = LiveColliderOn(fixture);
        b2RayCastOutput entry;
        if (live && !OfferIfAround(fixture, *live, ray.p1) && fixture.RayCast(&entry, ray, 0))
            Offer(*live, entry.fraction);
        // The ray shrinks to the best hit: after one at 0.4, the tree passes over what lies beyond
        // that part of the line.
        return std::max(nearest, b2_epsilon);
    }

    // A ray does not see the shapes that it starts in.
    bool OfferIfAround(const b2Fixture& fixture, Collider& other, b2Vec2 start) {
        const bool isAround = fixture.TestPoint(start);
        if (isAround) Offer(other, 0);
        return isAround;
    }

    void Offer(Collider& other, float fraction) {
        // Ties go to the lower serial, so the order of the tree does not matter: of serials 7 and
        // 4, both around the start, 4 wins. The null check comes first because the first offer has
        // nothing to be compared with.
        if (collider && std::pair(nearest, collider->Serial()) < std::pair(fraction, other.Serial())) return;
        collider = &other;
        nearest = fraction;
    }

    const b2DynamicTree* tree = nullptr;
    Collider* collider = nullptr;
    float nearest = 1;
};

// The tree stores bounds with a margin, so what it visits are candidates. The visitor has to test
// the exact shape.
template <class Visit>
void ForEachNear(const b2DynamicTree& tree, const b2AABB& bounds, Visit& visit) {
    struct Query {
        bool QueryCallback(int proxy) {
            b2Fixture& fixture = FixtureAt(tree, proxy);
            if (Collider* collider = LiveColliderOn(fixture)) visit(fixture, *collider);
            // Keeps the search going; false would end it at the first candidate.
            return true;
        }
        const b2DynamicTree& tree;
        Visit& visit;
    } query{tree, visit};
    tree.Query(&query, bounds);
}

}  // namespace

Solver& Solver::Get() { return RunState<Solver>(); }

Solver::Solver() : world(std::make_unique<b2World>(b2Vec2(0, 0))), trees(std::make_unique<b2DynamicTree[]>(LAYERS)) {
    world->SetAllowSleeping(false);
}

// Defined here, where the Box2D types are complete, because the unique pointers must be able to
// delete them.
Solver::~Solver() = default;

void Solver::Step() {
    world->Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // A step does not move static bodies, so their bounds stay as they were last tracked.
        if (body->GetType() != b2_staticBody) Track(*body);
    }
}

// Box2D keeps the bounds of each shape where it is, or where it went in the last step.
void Solver::Track(b2Body& body) {
    const b2Fixture* fixture = body.GetFixtureList();
    if (!fixture) return;
    b2DynamicTree& tree = trees[LayerOf(*fixture)];
    std::uintptr_t& proxy = ProxyOf(body);
    if (proxy == 0) {
        // The tree's first place is 0, and so is the user data of a new body. Adding one keeps the
        // two apart.
        proxy = tree.CreateProxy(fixture->GetAABB(0), const_cast<b2Fixture*>(fixture)) + 1;
    } else {
        // As in the world's tree, the bounds reach ahead of a moving body, which then seldom has to be moved in it.
        tree.MoveProxy(static_cast<int>(proxy - 1), fixture->GetAABB(0), Time::FIXED_STEP * body.GetLinearVelocity());
    }
}

// Has to run while the fixture exists, since its filter names the tree. A body in no tree is left
// alone, so a second call does nothing.
void Solver::Untrack(b2Body& body) {
    std::uintptr_t& proxy = ProxyOf(body);
    if (proxy == 0) return;
    trees[LayerOf(*body.GetFixtureList())].DestroyProxy(static_cast<int>(proxy - 1));
    proxy = 0;
}

template <class Visit>
void Solver::ForEachTree(LayerMask layers, Visit visit) const {
    // Each round clears the lowest set bit: 0b1010 visits tree 1, then tree 3. An empty mask
    // visits none.
    for (auto bits = static_cast<unsigned>(layers.bits); bits != 0; bits &= bits - 1)
        visit(trees[std::countr_zero(bits)]);
}

Collider* Solver::Linecast(Vec2 from, Vec2 to, LayerMask layers) const {
    FirstHit hit;
    const b2Vec2 start = ToBox2D(from);
    // Box2D's ray needs a length to take a direction from. A shorter line is treated as a point,
    // which finds the shapes around it.
    if (glm::distance(from, to) > b2_epsilon) {
        ForEachTree(layers, [&](const b2DynamicTree& tree) {
            hit.tree = &tree;
            // The best hit carries over from tree to tree, so each later layer is searched only as
            // far as that hit.
            tree.RayCast(&hit, {start, ToBox2D(to), std::max(hit.nearest, b2_epsilon)});
        });
    } else {
        auto offer = [&](const b2Fixture& fixture, Collider& collider) { hit.OfferIfAround(fixture, collider, start); };
        ForEachTree(layers, [&](const b2DynamicTree& tree) { ForEachNear(tree, {start, start}, offer); });
    }
    return hit.collider;
}

void Solver::Overlap(const Shape& shape, LayerMask layers, std::vector<Collider*>& found) const {
    WithBox2DShape(shape, [&](const b2Shape& probe) {
        b2AABB bounds;
        probe.ComputeAABB(&bounds, UNMOVED, 0);
        auto test = [&](const b2Fixture& fixture, Collider& collider) {
            // The probe is already in world units, while the fixture's shape counts from its body
            // and needs the body's transform.
            if (b2TestOverlap(&probe, 0, fixture.GetShape(), 0, UNMOVED, fixture.GetBody()->GetTransform())) {
                found.push_back(&collider);
            }
        };
        ForEachTree(layers, [&](const b2DynamicTree& tree) { ForEachNear(tree, bounds, test); });
    });
    SortByDistance(found, shape.center);
}

void Solver::SortByDistance(std::vector<Collider*>& colliders, Vec2 from) {
    // Distance is measured to the object's position, not to the edge of its shape. The serial
    // makes the order strict, so repeats of a collider end up side by side, where unique can drop
    // them.
    std::ranges::sort(colliders, {}, [from](const Collider* collider) {
        return std::pair(glm::distance(collider->object().WorldPosition(), from), collider->Serial());
    });
    colliders.erase(std::ranges::unique(colliders).begin(), colliders.end());
}

void SolverBody::Create(Vec2 position) {
    b2BodyDef definition;
    definition.position = ToBox2D(position);
    // The outline's rotation is part of the fixture, so the body's own angle stays at 0.
    definition.fixedRotation = true;
    body = Solver::Get().world->CreateBody(&definition);
}

void SolverBody::Destroy() {
    Solver& solver = Solver::Get();
    // Destroying the body frees its fixture too, and the tree would be left pointing at it.
    solver.Untrack(*body);
    solver.world->DestroyBody(std::exchange(body, nullptr));
}

void SolverBody::Configure(BodyType type, float mass, float damping) {
    // In the order of BodyType, whose value is the index.
    constexpr b2BodyType TYPES[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    body->SetType(TYPES[static_cast<int>(type)]);
    body->SetLinearDamping(damping);
    const b2MassData massData{mass, b2Vec2(0, 0), 0};
    // Comes after SetType, because Box2D recomputes the mass when the type changes. It has an
    // effect on dynamic bodies only.
    body->SetMassData(&massData);
}

void SolverBody::SetShape(Collider& collider, const Shape& shape) {
    if (b2Fixture* fixture = body->GetFixtureList()) {
        // Only the measures change here. The fixture keeps its kind, its layers and its collider
        // until ClearShape removes it.
        Fill(*fixture->GetShape(), shape);
        // Placing the body anew is what refreshes its bounds.
        SetPosition(Position());
        return;
    }
    WithBox2DShape(shape, [&](const b2Shape& outline) {
        b2FixtureDef definition;
        // The density stays at 0, so adding the fixture leaves the mass from Configure as it is.
        definition.shape = &outline;
        definition.friction = 0;
        definition.filter.categoryBits = collider.Layer().bits;
        definition.filter.maskBits = collider.CollidesWith().bits;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        body->CreateFixture(&definition);
    });
    Solver::Get().Track(*body);
}

void SolverBody::ClearShape() {
    if (!body->GetFixtureList()) return;
    // Box2D recomputes the mass when a fixture goes, which would lose the configured one, so it is
    // saved and put back.
    b2MassData massData;
    body->GetMassData(&massData);
    Solver::Get().Untrack(*body);
    body->DestroyFixture(body->GetFixtureList());
    body->SetMassData(&massData);
}

Vec2 SolverBody::Position() const { return FromBox2D(body->GetPosition()); }
void SolverBody::SetPosition(Vec2 value) {
    body->SetTransform(ToBox2D(value), 0);
    // Lets queries find the body at its new place before the next step.
    Solver::Get().Track(*body);
}
Vec2 SolverBody::Velocity() const { return FromBox2D(body->GetLinearVelocity()); }
void SolverBody::SetVelocity(Vec2 value) { body->SetLinearVelocity(ToBox2D(value)); }
void SolverBody::AddForce(Vec2 force) { body->ApplyForceToCenter(ToBox2D(force), true); }
