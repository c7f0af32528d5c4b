/*
 * Runs bodies, triggers and casts in small scenes and compares where things end up or what was
 * hit. Field sets the frame rate, time scale and layers, and has to exist before anything is
 * spawned. Test components push walkers from the frame update and move weapons from the fixed
 * step, so both ways of driving a body are covered. Many scenes are laid out so that a hit in the
 * wrong order, or on something merely jumped over, changes the result.
 */
#include "engine/physics/physics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/clip_set.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "support/stage.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Frames a second and time scale. The same game time must give the same result in all six pairs.
constexpr std::pair<int, float> PACES[] = {{30, 1}, {60, 1}, {120, 1}, {30, 2}, {60, 2}, {120, 2}};

class TestWalker : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Required("push", push);
        fields.Optional("edge", edge);
    }

private:
    // The force is scaled by frame time, so the push over a second does not depend on the frame
    // rate. The position is written back each frame, even when the edge changes nothing, and that
    // must not disturb the body's movement.
    void OnUpdate() override {
        object().Get<RigidBody>()->AddForce(push * Time::Delta());
        object().SetPosition({std::min(object().Position().x, edge), object().Position().y});
    }

    Vec2 push{0};
    float edge = 1000;
};
REGISTER_COMPONENT(TestWalker);

class TestWeapon : public Component, public TriggerListener {
public:
    void Declare(Fields& fields) override {
        fields.Optional("speed", speed);
        fields.Optional("breaks", breaks);
    }

    std::vector<std::string> hits;

private:
    void OnFixedUpdate() override {
        if (speed > 0) object().Get<RigidBody>()->Move(object().Up() * speed * Time::FIXED_STEP);
    }
    void OnTriggerEnter(Collider& other) override {
        hits.push_back(other.object().Name());
        // Switching itself off inside the callback means that a hit further along the same flight
        // must not be reported.
        if (breaks) object().SetActive(false);
    }

    float speed = 0;
    bool breaks = false;
};
REGISTER_COMPONENT(TestWeapon);

struct Field : Stage {
    explicit Field(std::pair<int, float> pace = {60, 1}) {
        fps = pace.first;
        Time::SetScale(pace.second);
        // It is enough for one layer of a pair to list the other: blue lists none, yet it stops
        // red walkers and is hit by shots.
        Layers::Load(DataNode::Parse("layers: {red: [red, blue], blue: [], shot: [blue]}", "physics.yaml"));
    }

    // Run takes real seconds, so 10 game seconds at scale 2 take 5. The scale must not be 0.
    void Play(float gameSeconds) const { Run(gameSeconds / Time::Scale()); }

    Object& Walker(std::string_view more) {
        return Spawn(
            fmt::format("{{components: [TestWalker, RigidBody, CircleCollider], layer: red, radius: 0.5, mass: 0.02, "
                        "damping: 5, {}}}",
                        more));
    }

    // The shape is pasted after "components: ", so it has to start with the component list and may
    // go on with further fields.
    Object& Post(const std::string& name, Vec2 at,
                 std::string_view shape = "[CircleCollider], radius: 0.5, layer: blue") {
        Object& post = Spawn(fmt::format("{{position: [{}, {}], components: {}}}", at.x, at.y, shape));
        post.SetName(name);
        return post;
    }
};

LayerMask Mask(const std::string& yaml) { return ReadAs<LayerMask>(DataNode::Parse(yaml, "mask")); }

// Short names turn a result and its order into one string. A null, from a line that hit nothing,
// shows as "-".
std::string Names(const std::vector<Collider*>& colliders) {
    std::string names;
    for (const Collider* collider : colliders) names += collider ? collider->object().Name() : "-";
    return names;
}

TEST(Physics, WalksAtOneSpeedAtAnyPaceEvenWhileHeldAtAnEdge) {
    for (const auto& pace : PACES) {
        Field field(pace);
        const Object& free = field.Walker("push: [0, 10], position: [-5, 0]");
        const Object& held = field.Walker("push: [10, 10], edge: 0");
        field.Play(10);
        // About 2 units a second would make 20 in 10 s; some 0.4 is lost getting up to speed
        // against the damping.
        EXPECT_NEAR(free.Position().y, 19.55f, 0.15f) << pace.first << " x" << pace.second;
        // Being put back at x 0 each frame must not cost the held walker any of its upward speed.
        EXPECT_NEAR(held.Position().y, free.Position().y, 0.01f);
        EXPECT_EQ(held.Position().x, 0);
    }
}

TEST(Physics, ShowsEvenMovementBetweenSteps) {
    Field field({120, 1});
    auto& body = field.Spawn<RigidBody>("components: [RigidBody]");
    body.SetVelocity({12, 0});
    field.Play(0.1f);
    // At 12 units a second, 120 frames make 0.1 a frame. A body shown just where its last step
    // left it would stand still in a frame without a step and jump in the next.
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.object().Position().x;
        field.Frame();
        EXPECT_NEAR(body.object().Position().x - before, 0.1f, 1e-3f);
    }
}

TEST(Physics, StopsAtWhatItsLayerMeetsAndPushesABodySwitchedToDynamic) {
    Field field;
    // Its own collidesWith names shots alone, so the red walker passes through although red meets
    // blue.
    field.Post("ghost", {0, 1.5f}, "[BoxCollider], box: [4, 0.2], layer: blue, collidesWith: shot");
    Object& wall = field.Post("wall", {0, 4}, "[BoxCollider], size: [400, 200], layer: blue");
    const Object& walker = field.Walker("push: [0, 10]");
    field.Play(4);
    // The wall's height of 200 is 2 units, so its lower face is at 4 - 1 = 3, and the walker's
    // radius of 0.5 stops its centre at 2.5.
    EXPECT_NEAR(walker.Position().y, 2.5f, 0.03f);

    wall.Get<RigidBody>()->SetType(BodyType::Dynamic);
    field.Play(4);
    EXPECT_GT(wall.Position().y, 5);
}

TEST(Physics, PartsBodiesThatGrowOnTheSameSpot) {
    Field field;
    Object& first = field.Walker("push: 0, scale: 0");
    Object& second = field.Walker("push: 0, scale: 0");
    field.Play(0.5f);
    // The centres coincide, so they give no direction to part along. The grown radii, 1.5 and 0.5,
    // must still end up 2 apart.
    first.SetScale(3);
    second.SetScale(1);
    field.Play(1);
    EXPECT_NEAR(glm::distance(first.Position(), second.Position()), 2, 0.03f);
}

TEST(Physics, AShotMeetsThinWallsInTheOrderOfItsFlightAtAnySpeed) {
    for (const auto& [speed, breaks] : {std::pair(10, false), {500, false}, {500, true}}) {
        Field field;
        // Posted before the nearer wall, so hits listed in spawn order would come out wrong.
        field.Post("far", {0, 6}, "[BoxCollider], box: [2, 0.02], layer: blue");
        field.Post("near", {0, 3}, "[BoxCollider], box: [2, 0.02], layer: blue");
        field.Post("friend", {0, 4}, "[CircleCollider], radius: 0.5, layer: red");
        field.Post("passed while placing", {5, 0});
        auto& shot = field.Spawn<TestWeapon>(fmt::format(
            "{{components: [TestWeapon, RigidBody, CircleCollider], bodyType: Kinematic, layer: shot, trigger: true, "
            "radius: 0.1, position: [10, 0], speed: {}, breaks: {}}}",
            speed, breaks));
        // The jump from x 10 to 0 crosses the post at x 5, which must not count as a hit.
        shot.object().SetPosition({0, 0});
        field.Play(1);
        EXPECT_EQ(shot.hits, (breaks ? std::vector<std::string>{"near"} : std::vector<std::string>{"near", "far"}));
    }
}

TEST(Physics, AnOrbitingBladeHitsOnceARoundAndNothingOnTheWayToANewPlace) {
    for (const auto& pace : PACES) {
        Field field(pace);
        // A round takes 0.2 s, so 2 s give 10 hits. At 30 frames a second and scale 2, a frame
        // turns the blade by 120 degrees, so testing frame poses alone could skip the victim.
        ClipSet::Add("whirl",
                     DataNode::Parse("spin: {length: 0.2, loop: true, tracks: {rotation: {0: 0, 0.2: -360}}}", ""));
        // At the bottom of its circle the blade's centre is 0.6 from this one, inside the joint
        // radius of 0.3 + 0.5 = 0.8.
        field.Post("victim", {0, -2.6f});
        field.Post("bystander", {10, 2});
        auto& unit = field.Spawn<TestWeapon>(R"(
            components: [TestWeapon, RigidBody]
            children:
              orbit:
                components: [Animator]
                clips: whirl
                children:
                  blade: {components: [CircleCollider], layer: shot, trigger: true, radius: 0.3, position: [0, 2]})");
        field.Play(2);
        // The bystander at (10, 2) is level with the top of the orbit and in the way of this jump,
        // yet the count must stay at 10.
        unit.object().SetPosition({20, 0});
        field.Play(1);
        EXPECT_EQ(unit.hits, std::vector<std::string>(10, "victim")) << pace.first << " x" << pace.second;
    }
}

TEST(Physics, CastsFindLiveSolidsOfTheirLayersNearestAndOldestFirst) {
    Field field;
    field.Post("c", {0, 5});
    Object& a = field.Post("a", {0, 3});
    field.Post("b", {0, 3});
    field.Post("r", {0, 1}, "[CircleCollider], radius: 0.5, layer: red");
    field.Post("t", {0, 2}, "[CircleCollider], radius: 0.5, layer: blue, trigger: true");
    const LayerMask blue = Mask("blue");
    const auto line = [](Vec2 from, Vec2 to, LayerMask mask) { return Names({Physics::Linecast(from, to, mask)}); };

    // The trigger at y 2 is passed over; a and b tie at y 3, and the one spawned first wins.
    EXPECT_EQ(line({0, 0}, {0, 9}, blue), "a");
    EXPECT_EQ(line({0, 0}, {0, 9}, Mask("[red, blue]")), "r");
    // The line ends at 2.4, just short of the lower edge of a and b at 3 - 0.5 = 2.5.
    EXPECT_EQ(line({0, 0}, {0, 2.4f}, blue), "-");
    // A line that starts inside a shape hits that shape.
    EXPECT_EQ(line({0, 5}, {0, 0}, blue), "c");
    EXPECT_EQ(line({0, 0}, {0, 0}, blue), "-");
    EXPECT_EQ(Names(Physics::OverlapCircle({0, 4.2f}, 1, blue)), "cab");
    // At x 0.9 the sweep is within the joint radius of 0.5 + 0.5 = 1, and at 1.1 it is not. The
    // third argument is the way to travel, not an end point.
    EXPECT_EQ(Names(Physics::CircleCast({0.9f, 0}, 0.5f, {0, 5}, blue)), "abc");
    EXPECT_EQ(Names(Physics::CircleCast({1.1f, 0}, 0.5f, {0, 5}, blue)), "");

    a.Destroy();
    EXPECT_EQ(line({0, 0}, {0, 9}, blue), "b");
}

// Casts search each layer's shapes apart from the bodies themselves, which must not fall behind them.
TEST(Physics, CastsFindABodyWhereverItWasPutOrWentAndNotOnceItIsGone) {
    Field field;
    Object& post = field.Post("p", {0, 3});
    Object& walker = field.Walker("position: [-3, 0], push: [0, 40]");
    walker.SetName("w");
    const auto line = [](Vec2 from, Vec2 to, const char* layers) {
        return Names({Physics::Linecast(from, to, Mask(layers))});
    };
    // A frame runs between each change to the post and the casts that look for it.
    field.Frame();
    ASSERT_EQ(line({0, 0}, {0, 9}, "blue"), "p");

    post.SetPosition({5, 3});
    field.Frame();
    EXPECT_EQ(line({0, 0}, {0, 9}, "blue"), "-");
    EXPECT_EQ(line({5, 0}, {5, 9}, "blue"), "p");
    post.SetScale(Vec2(3));
    field.Frame();
    // Scale 3 makes the radius 1.5, so the post reaches x 6.5; at its old size it would end at
    // 5.5.
    EXPECT_EQ(line({6.2f, 0}, {6.2f, 9}, "blue"), "p");
    post.SetActive(false);
    field.Frame();
    EXPECT_EQ(line({5, 0}, {5, 9}, "blue"), "-");
    post.SetActive(true);
    field.Frame();
    EXPECT_EQ(line({5, 0}, {5, 9}, "blue"), "p");

    field.Play(1);
    const float reached = walker.Position().y;
    ASSERT_GT(reached, 2);
    // A line of no length still finds the shape it lies in. Having gone more than 2 units, the
    // walker is clear of the circle at its start, which could touch it up to 0.6 + 0.5 = 1.1 away.
    EXPECT_EQ(line({-3, reached}, {-3, reached}, "red"), "w");
    EXPECT_EQ(Names(Physics::OverlapCircle({-3, 0}, 0.6f, Mask("red"))), "");
}

TEST(Physics, RefusesAnUnknownLayerAtItsLine) {
    // Loads the three layers that the message has to list.
    Field field;
    Stage::Define("lost", "components: [CircleCollider]\nradius: 1\nlayer: green");
    EXPECT_THAT([] { Template<>("lost").Prototype(); },
                ThrowsMessage<DataError>(HasSubstr("lost.yaml:3: layer: expected one of red, blue, shot")));
}

}  // namespace
