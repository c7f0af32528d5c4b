#pragma once

#include "engine/physics/solver.h"
#include "engine/scene/component.h"

// Dynamic bodies are pushed by forces and by each other; kinematic ones go where they are sent; static ones stand.
enum class BodyType { Dynamic, Kinematic, Static };

// Moves its object in fixed steps and shows it smoothly between them. The object's rotation is the game's alone, and
// its position may be written at any time: the body is carried along and keeps its velocity.
class RigidBody : public Component {
public:
    static void StepAll();
    static void ShowAll(float share);
    static bool AnyRunning();

    void Declare(Fields& fields) override;

    BodyType Type() const { return type; }
    void SetType(BodyType value);
    // Makes it that many times harder for others to shove. The forces added to it move it as before.
    void SetHeft(float value);
    // Forces add up until the next step, and act for that one step.
    void AddForce(Vec2 force);
    // Travels this far in the next step, through whatever is in the way. For OnFixedUpdate.
    void Move(Vec2 offset) { travel += offset; }
    Vec2 Velocity() const { return body ? body.Velocity() : Vec2(0); }
    void SetVelocity(Vec2 value);

private:
    friend class Collider;

    void OnEnable() override;
    void OnDisable() override;
    void SetSolid(Collider* collider);
    void FollowObject();
    void Show(Vec2 position);

    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float damping = 0;
    float heft = 1;

    SolverBody body;
    Collider* solid = nullptr;
    Shape shape;
    Vec2 travel{0};
    // Where the last two steps left it, and where the object was put; any other position is the game's doing.
    Vec2 previous{0};
    Vec2 current{0};
    Vec2 shown{0};
};
