#pragma once

#include <memory>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"

class b2Body;
class b2DynamicTree;
class b2World;
class Collider;
enum class BodyType;

// The two classes that talk to Box2D. Game code goes through Physics and the components instead.
class Solver {
public:
    static Solver& Get();
    Solver();
    ~Solver();

    void Step();
    Collider* Linecast(Vec2 from, Vec2 to, LayerMask layers) const;
    // Adds to the list, and leaves it sorted by distance from the shape's centre.
    void Overlap(const Shape& shape, LayerMask layers, std::vector<Collider*>& found) const;
    // Also drops repeats.
    static void SortByDistance(std::vector<Collider*>& colliders, Vec2 from);

private:
    friend class SolverBody;

    // Casts and overlaps search each layer's shapes apart. The world's own tree holds every layer, and the great boxes
    // of a fence round the field spoil its parts for a search.
    void Track(b2Body& body);
    void Untrack(b2Body& body);
    template <class Visit>
    void ForEachTree(LayerMask layers, Visit visit) const;

    std::unique_ptr<b2World> world;
    std::unique_ptr<b2DynamicTree[]> trees;
};

// A body that never turns by itself, with at most one shape. The solver owns it from Create until Destroy.
class SolverBody {
public:
    explicit operator bool() const { return body != nullptr; }
    void Create(Vec2 position);
    void Destroy();
    void Configure(BodyType type, float mass, float damping);
    // The shape's centre counts from the body's position.
    void SetShape(Collider& collider, const Shape& shape);
    void ClearShape();

    Vec2 Position() const;
    void SetPosition(Vec2 value);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    void AddForce(Vec2 force);

private:
    b2Body* body = nullptr;
};
