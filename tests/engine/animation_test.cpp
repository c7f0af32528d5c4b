/*
 * Checks clip playback and particle effects on a stage that advances frame by frame. Clips are
 * YAML registered under a name, and have to be registered before an object that names them is
 * spawned. An Animator picks its clip by parameter and calls events on the way, while a
 * SkeletonAnimation plays the clip it is told to. Results are read from the moved child objects,
 * from a string of event marks, or from a painter that logs sprites.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_events.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "support/stage.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Writes one mark per event, so a full round of the attack clip reads "(!)" and a wrong order or a
// repeat shows in a single string.
class TestFighter : public Component, public AnimationListener {
public:
    std::string calls;
    Action onStrike = [] {};

private:
    void DeclareEvents(AnimationEvents& events) override {
        events.On("Begin", [this] { calls += '('; });
        events.On("Strike", Callback(&TestFighter::Strike));
        events.On("End", [this] { calls += ')'; });
    }
    // The mark is written before the callback, because in one test the callback destroys this
    // object.
    void Strike() {
        calls += '!';
        onStrike();
    }
};
REGISTER_COMPONENT(TestFighter);

constexpr char FIGHTER[] = R"(
components: [TestFighter, Animator]
clips: fighter
children: {spear: {position: [0, 1], scale: 2}})";

void DefineClips(const std::string& name, const std::string& yaml) {
    ClipSet::Add(name, DataNode::Parse(yaml, "clips.yaml"));
}

// The spear rests at y 1 and scale 2, and tracks are relative to that: a y track adds, so 2 gives
// 1 + 2 = 3, and a scale track multiplies, so 1.5 gives 2 * 1.5 = 3.
struct Duel : Stage {
    Duel() {
        DefineClips("fighter", R"(
            idle: {length: 1, loop: true, tracks: {spear.scale: 1.5}}
            attack:
              when: Attacking
              length: 1
              loop: true
              events: {0: Begin, 0.5: Strike, 1: End}
              tracks: {spear.y: {0: 0, 0.5: [2, InQuad], 1: 0}})");
        fighter = Spawn<TestFighter>(FIGHTER);
        animator = fighter->object().Get<Animator>();
        spear = fighter->object().Find("spear");
    }

    Handle<TestFighter> fighter;
    Handle<Animator> animator;
    Handle<Object> spear;
};

TEST(Animator, CallsEveryEventOnceInOrderWithThePoseOfItsMoment) {
    // With 500 rounds at 30 frames a second, one frame spans more than 16 loops, and their events
    // still have to come in order.
    for (const auto& [fps, rounds] : {std::pair(60, 1), {30, 7}, {120, 60}, {30, 500}}) {
        Duel duel;
        duel.fps = fps;
        // A y of 3 belongs to 0.5 s exactly, so the pose must be that of the event's moment during
        // the call, not that of the frame's end.
        duel.fighter->onStrike = [&] { EXPECT_FLOAT_EQ(duel.spear->Position().y, 3); };
        // The extra quarter ends the run between Begin at 0 and Strike at 0.5, which accounts for
        // the lone "(" after the full rounds.
        duel.animator->SetSpeed(static_cast<float>(rounds) + 0.25f);
        duel.animator->SetBool("Attacking", true);
        duel.Run(1);
        std::string expected;
        for (int i = 0; i < rounds; ++i) expected += "(!)";
        EXPECT_EQ(duel.fighter->calls, expected + "(") << fps;
    }
}

TEST(Animator, ReadsItsParameterOnceAFrameAndRestsWhatTheClipLeavesAlone) {
    Duel duel;
    duel.Frame();
    EXPECT_EQ(duel.spear->Scale(), Vec2(3));
    for (int frame = 0; frame < 15; ++frame) {
        // Going to false and back within a frame must not restart the clip. The 15 frames add up
        // to 0.25 s, half way to the key at 0.5, where InQuad gives 0.5 * 0.5 * 2 = 0.5 above the
        // rest of 1.
        duel.animator->SetBool("Attacking", false);
        duel.animator->SetBool("Attacking", true);
        duel.Frame();
    }
    EXPECT_NEAR(duel.spear->Position().y, 1.5f, 1e-3f);
    // The attack clip has no scale track, so the 3 left by idle must return to the rest of 2.
    EXPECT_EQ(duel.spear->Scale(), Vec2(2));

    duel.animator->SetBool("Attacking", false);
    duel.Run(1);
    // Leaving at 0.25 s drops the Strike and End that were still ahead.
    EXPECT_EQ(duel.fighter->calls, "(");
    EXPECT_EQ(duel.spear->Position().y, 1);

    // Idle has the scale at 3 again by now; disabling puts the rest pose back.
    duel.animator->SetEnabled(false);
    EXPECT_EQ(duel.spear->Scale(), Vec2(2));
}

TEST(Animator, StopsWhenAnEventTakesItsObjectAway) {
    for (const bool destroys : {false, true}) {
        Duel duel;
        Object& object = duel.fighter->object();
        int strikes = 0;
        duel.fighter->onStrike = [&] {
            ++strikes;
            destroys ? object.Destroy() : object.SetActive(false);
        };
        // At this speed 0.1 s covers 50 loops, so many more strikes would follow if the first one
        // did not end playback.
        duel.animator->SetSpeed(500);
        duel.animator->SetBool("Attacking", true);
        duel.Run(0.1f);
        EXPECT_EQ(strikes, 1);
    }
}

TEST(Animator, RunsThroughAPauseOnlyInRealTime) {
    Stage stage;
    DefineClips("fade", "out: {length: 0.5, then: destroy, tracks: {alpha: {0: 1, 0.5: 0}}}");
    const Handle<Object> paused = stage.Spawn("{components: [Box, Animator], clips: fade}");
    const Handle<Object> running = stage.Spawn("{components: [Box, Animator], clips: fade, realTime: true}");
    // With game time stopped, only the clip marked realTime moves: 0.25 s of its 0.5 s fade leaves
    // 0.5, and by 0.55 s "then: destroy" has emptied the handle.
    Time::SetScale(0);
    stage.Run(0.25f);
    EXPECT_NEAR(Opacity(*running), 0.5f, 1e-3f);
    stage.Run(0.3f);
    EXPECT_FALSE(running);
    EXPECT_EQ(Opacity(*paused), 1);
}

TEST(Animator, RefusesMistakesAtTheirLine) {
    const std::pair<std::string, std::string> cases[] = {{"events: {0.5: Strke}", "an event that a component"},
                                                         {"events: {2: Strike}", "within the clip's length"},
                                                         {"tracks: {sword.y: 1}", "an object called \"sword\""},
                                                         {"tracks: {spear.z: 1}", "one of x, y"},
                                                         {"tracks: {spear.alpha: 1}", "a graphic or a canvas group"},
                                                         {"tracks: {y: {0.5: 1, 0.2: 0}}", "times that rise"}};
    Stage stage;
    for (const auto& [line, complaint] : cases) {
        const auto load = [&] {
            DefineClips("fighter", "idle:\n  length: 1\n  " + line);
            Stage::Define("fighter", FIGHTER);
            Template<>("fighter").Prototype();
        };
        EXPECT_THAT(load, ThrowsMessage<DataError>(testing::AllOf(HasSubstr("clips.yaml:3:"), HasSubstr(complaint))));
    }
}

TEST(SkeletonAnimation, PlaysWhatIsSetAndHoldsTheLastPose) {
    Stage stage;
    DefineClips("chest",
                "{idle: {length: 1, loop: true}, open: {length: 1, tracks: {lid.rotation: {0: 0, "
                "1: 90}}}}");
    auto& chest = stage.Spawn<SkeletonAnimation>(
        "{components: [SkeletonAnimation], clips: chest, startingClip: idle, children: {lid: {}}}");
    stage.Run(0.5f);
    EXPECT_EQ(chest.CurrentClip(), "idle");

    // Half of the 1 s clip turns the lid 90 * 0.5 = 45 degrees. The later 2 s run past its end,
    // where it stays on the last key because looping is off.
    chest.SetAnimation("open", false);
    stage.Run(0.5f);
    EXPECT_NEAR(chest.object().Find("lid")->Rotation(), 45, 0.1f);
    stage.Run(2);
    EXPECT_EQ(chest.object().Find("lid")->Rotation(), 90);
}

// Keeps the origin and colour of each sprite drawn and ignores all other drawing.
struct SpriteLog final : Painter {
    void SetView(const Affine&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void DrawRect(const Rect&, const Affine&, Color) override {}
    void DrawText(const TextLayout&, const TextStyle&, const Affine&, Color) override {}
    void DrawSprite(Sprite, const Rect&, const Affine& transform, const SpriteStyle& style) override {
        drawn.emplace_back(transform.origin, style.color);
    }

    std::vector<std::pair<Vec2, Color>> drawn;
};

TEST(ParticleSystem, BurstsAsItsCreatorSetItUpEachTimeItIsShown) {
    Stage stage;
    // This is a copy that stays where it is: equal bits at the end show that the particles drew
    // nothing from the shared generator.
    RandomGenerator untouched = Random::Generator();
    auto& puff = stage.Spawn<ParticleSystem>(
        "{components: [ParticleSystem], particles: {sprite: effects/dot, burst: 5, speed: 100, lifetime: 9, then: "
        "deactivate}}");
    for (const Color color : {Palette::GOLD, Palette::BLUE}) {
        puff.object().SetActive(true);
        // Set after showing and before the first frame, so that the burst takes these values in
        // place of the 9 s in the data.
        puff.SetStartColor(color);
        puff.SetStartLifetime(1.2f);
        // The burst comes out in this frame, and the next 0.5 s carry it 100 * 0.5 = 50 from the
        // centre.
        stage.Frame();
        stage.Run(0.5f);
        SpriteLog log;
        puff.Draw(log, {}, Palette::WHITE);
        ASSERT_EQ(log.drawn.size(), 5U);
        for (const auto& [position, shade] : log.drawn) {
            EXPECT_NEAR(glm::length(position), 50, 0.1f);
            EXPECT_EQ(shade, color);
        }
        // About 1.3 s have passed, beyond the 1.2 s lifetime, so the effect has hidden itself and
        // the second colour needs SetActive again.
        stage.Run(0.8f);
        EXPECT_FALSE(puff.object().IsActive());
    }
    EXPECT_EQ(Random::Generator().Bits(), untouched.Bits());
}

TEST(ParticleSystem, StreamsAtItsRateAndKeepsItsParentUntilItEnds) {
    Stage stage;
    const Handle<Object> effect = stage.Spawn(R"(
        components: [ParticleSystem]
        particles: {sprite: effects/dot, burst: 1, lifetime: 0.1, then: destroy}
        children:
          smoke: {components: [ParticleSystem], particles: {sprite: effects/dot, rate: 200, duration: 1, lifetime: 2}})");
    // The parent's own particle lasts 0.1 s, but the smoke keeps the parent alive. At 1.5 s all
    // 200 * 1 particles are out and the oldest is under 2 s; the last, born at about 1 s, is gone
    // by 3 s, ahead of the check at 3.1 s.
    stage.Run(1.5f);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Find("smoke")->Get<ParticleSystem>()->ParticleCount(), 200);
    stage.Run(1.6f);
    EXPECT_FALSE(effect);
}

}  // namespace
