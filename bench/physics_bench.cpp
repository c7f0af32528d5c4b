/*
 * Compares the cost of a physics step on bare Box2D with one through the engine, for crowds with
 * the same starting places and pushes. Each benchmark builds its bodies and gives Measure a
 * function that pushes every body and then steps the world once. Measure lets the crowd settle
 * first, then runs as many fixed steps as the game time of each frame calls for.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/scene/template_library.h"
#include "engine/scene/time.h"
#include "staged_battle.h"

// A crowd that presses towards its middle, over the game time of one BattleFrame: on bare Box2D, and through the
// engine's bodies.

namespace {

constexpr int SETTLING_STEPS = 300;

Vec2 StartOf(int index) {
    const auto place = static_cast<float>(index);
    // A spiral whose radius grows with the square root of the index, which spreads the crowd
    // evenly: index 0 starts 1 from the middle, index 3 starts 2 from it.
    return Vec2(std::cos(place * 2.4f), std::sin(place * 2.4f)) * std::sqrt(place + 1);
}

Vec2 PushAt(Vec2 position) { return Normalized(position) * -10.0f; }

template <class Step>
void Measure(benchmark::State& state, Step step) {
    for (int i = 0; i < SETTLING_STEPS; ++i) step();
    float due = 0;
    double steps = 0;
    for ([[maybe_unused]] auto frame : state) {
        // What is left of a step carries over to the next frame. If a frame lasted two and a half
        // steps, the frames would take 2 and 3 steps in turn.
        for (due += StagedBattle::GAME_SECONDS_PER_FRAME; due >= Time::FIXED_STEP; due -= Time::FIXED_STEP, ++steps)
            step();
    }
    // An inverted rate is time divided by steps, in seconds: 2000 steps in 4 s give 0.002.
    state.counters["step"] = {steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

void PhysicsFloor(benchmark::State& state) {
    b2World world({0, 0});
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    for (int i = 0; i < state.range(0); ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = {StartOf(i).x, StartOf(i).y};
        definition.linearDamping = 5;
        definition.fixedRotation = true;
        definition.allowSleep = false;
        // The density makes the mass 1, since the circle's area is pi / 4.
        world.CreateBody(&definition)->CreateFixture(&circle, 4 / b2_pi)->SetFriction(0);
    }
    Measure(state, [&] {
        // Box2D clears the forces after each step, so the push has to be given anew every time.
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            const Vec2 push = PushAt({body->GetPosition().x, body->GetPosition().y});
            body->ApplyForceToCenter({push.x, push.y}, true);
        }
        world.Step(Time::FIXED_STEP, 8, 3);
    });
}

void PhysicsFrame(benchmark::State& state) {
    Layers::Load(DataNode::Parse("layers: {crowd: crowd}", "layers"));
    TemplateLibrary::Add(
        "templates/ball",
        DataNode::Parse("{components: [RigidBody, CircleCollider], layer: crowd, radius: 0.5, damping: 5}", "ball"));
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < state.range(0); ++i) bodies.push_back(&Template<RigidBody>("ball").CreateAt(StartOf(i)));
    Measure(state, [&] {
        for (RigidBody* body : bodies) body->AddForce(PushAt(body->object().Position()));
        Physics::Step();
        Physics::Interpolate(0.5f);
    });
    // The vector owns none of the bodies, and Google Benchmark calls this function several times
    // in one process, so each call ends by shutting the engine down.
    Engine::ShutDown();
}

BENCHMARK(PhysicsFloor)->Arg(70)->Arg(280)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsFrame)->Arg(70)->Arg(280)->Unit(benchmark::kMillisecond);

}  // namespace
