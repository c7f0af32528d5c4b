#pragma once

#include <memory>

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class Collider;
class RigidBody;
class TriggerSweep;

// A second base for a component that sits on a trigger's object, or above it.
class TriggerListener {
public:
    // After a step, once each time a solid collider comes into the trigger. Nothing destroyed is reported.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

// A shape that follows its object's position, rotation and scale. A solid one belongs to the rigid body on its object,
// and stands still without one. A trigger stops nothing and needs no body.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Declare(Fields& fields) override;

    LayerMask Layer() const { return layer; }
    LayerMask CollidesWith() const { return collidesWith; }
    // Counts up in the order that colliders were created.
    int Serial() const { return serial; }
    // In world units, with its centre counted from the object's position.
    Shape Outline() const;

private:
    virtual Shape ScaledBy(Vec2 scale) const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    LayerMask layer;
    LayerMask collidesWith;
    Vec2 offset{0};
    bool trigger = false;

    int serial = 0;
    Handle<RigidBody> rigid;
    std::unique_ptr<TriggerSweep> sweep;
};

class CircleCollider : public Collider {
public:
    void Declare(Fields& fields) override;

private:
    Shape ScaledBy(Vec2 scale) const override;

    float radius = 0;
};

class BoxCollider : public Collider {
public:
    void Declare(Fields& fields) override;

private:
    Shape ScaledBy(Vec2 scale) const override;

    // As large as the object's picture when it is not given.
    Vec2 box{0};
};
