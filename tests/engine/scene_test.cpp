/*
 * Drives the object and component life cycle, scene loading and the YAML templates through a
 * Stage, which stands in for the running engine. The Diarist component writes a line into the
 * shared Diary at its hooks, and TakeDiary hands those lines over and empties the list, so an
 * expectation covers only what happened since the previous take. Nothing advances by itself: start
 * hooks, destruction, routines and loads move on when a test calls Frame or Run, so the order of
 * those calls is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_library.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "support/stage.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

struct Diary {
    std::vector<std::string> lines;
};

// Takes and clears in one step. A test also calls it without looking at the result, to drop the
// lines of its own setup.
std::vector<std::string> TakeDiary() { return std::exchange(RunState<Diary>().lines, {}); }

class Diarist : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Optional("fails", fails);
        fields.Optional("caption", caption);
    }
    void Ring() { Note("ring"); }

    Routine Inner() {
        co_await WaitSeconds(1);
        Note("game second");
    }
    // Chains a real-time wait, a nested routine on game time and a one-frame wait, so a test can
    // see which clock holds it at each point.
    Routine Outer() {
        Note("begun");
        co_await WaitRealSeconds(1);
        Note("real second");
        co_await Inner();
        co_await NextFrame();
        Note("ended");
    }

    Handle<Label> caption;

private:
    // Puts the object's name first, so that lines from several Diarists can be told apart in the
    // one shared list.
    void Note(const std::string& what) const { RunState<Diary>().lines.push_back(object().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        // Throws before the note, so a failing component leaves no "start" line.
        if (fails) throw std::runtime_error("stumbled");
        Note("start");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    bool fails = false;
};

REGISTER_COMPONENT(Diarist);

class Testator : public Component {
    // Creates a new child under an object that is already being destroyed, the hardest moment for
    // an object to be born.
    void OnDestroy() override { Object::Create("heir", &object()).Add<Diarist>(); }
};

}  // namespace

TEST(Scene, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Stage stage;
    const Handle<Object> root =
        stage.Spawn("children: {a: {components: [Diarist]}, b: {components: [Diarist], active: false}}");
    // Create and enable run within Spawn, but start waits for the frame. The inactive b gets no
    // hook at all, not even create.
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable"));
    stage.Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("a start"));

    root->SetActive(false);
    root->SetActive(true);
    // Destroy only marks the object: the handle stays true and the last disable and destroy come
    // with the next frame. Start is not repeated after the object was switched off and on.
    root->Destroy();
    EXPECT_TRUE(root);
    stage.Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "a enable", "a disable", "a destroy"));
    EXPECT_FALSE(root);
}

TEST(Scene, WhatLeavesOrIsBornInADoomedTreeEndsProperly) {
    Stage stage;
    Object& doomed = Object::Create("doomed");
    doomed.Add<Testator>();
    const Handle<Object> runaway = Object::Create("runaway", &doomed);

    doomed.Destroy();
    // Moving out of the tree after Destroy does not save the child, as its fate was settled when
    // the parent was doomed.
    runaway->SetParent(nullptr);
    stage.Run(0.1f);

    EXPECT_FALSE(runaway);
    // The heir gets its full set of paired hooks, but no start, because it is gone before it could
    // have one.
    EXPECT_THAT(TakeDiary(), ElementsAre("heir create", "heir enable", "heir disable", "heir destroy"));
}

TEST(Scene, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    Stage stage;
    const Log::Capture log;
    // Spawned in this order, a fails first, so "b start" shows that the components after it still
    // get their turn.
    stage.Spawn("children: {a: {components: [Diarist], fails: true}, b: {components: [Diarist]}}");
    TakeDiary();
    stage.Frame();
    stage.expectedFaults = 1;
    // The logged path begins with the spawned root, here fixture0, and goes down to the object
    // whose hook threw.
    EXPECT_TRUE(log.Contains("fixture0/a: stumbled"));
    EXPECT_THAT(TakeDiary(), ElementsAre("b start"));
}

TEST(Scene, RoutinesFollowTheirClocksAndEndWithTheirOwner) {
    Stage stage;
    auto& diarist = Object::Create("a").Add<Diarist>();
    stage.Frame();
    TakeDiary();

    Time::SetScale(0);
    diarist.StartRoutine(diarist.Outer());
    // With a scale of 0, five seconds pass the real wait, but the game second inside Inner does
    // not move at all.
    stage.Run(5);
    EXPECT_THAT(TakeDiary(), ElementsAre("a begun", "a real second"));
    Time::SetScale(2);
    // Run counts unscaled seconds: 0.5 at scale 2 makes the one game second that Inner waits for.
    // "ended" still needs one more frame because of NextFrame.
    stage.Run(0.5f);
    EXPECT_THAT(TakeDiary(), ElementsAre("a game second"));
    stage.Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("a ended"));

    diarist.Invoke(&Diarist::Ring, 1);
    diarist.Invoke(&Diarist::Ring, 1).Stop();
    // Of the three calls one rings, one is stopped at once, and this one is still pending when its
    // owner is destroyed, so it must not ring in the five seconds that follow.
    diarist.Invoke(&Diarist::Ring, 3);
    stage.Run(1);
    diarist.object().Destroy();
    stage.Run(5);
    EXPECT_THAT(TakeDiary(), ElementsAre("a ring", "a disable", "a destroy"));
}

TEST(Scene, LoadsWaitForActivationAndKeptObjectsOutliveThem) {
    Stage stage;
    for (const std::string name : {"One", "Two"}) {
        TemplateLibrary::Add("scenes/" + name,
                             DataNode::Parse("children: {in" + name + ": {components: [Diarist]}}", name));
    }
    const SceneLoad load = Scenes::LoadAsync("One", LoadSceneMode::Single);
    // A finished load is held back here: after a full second not even a create hook has run.
    // Allowing it takes effect in the next frame.
    load.AllowActivation(false);
    stage.Run(1);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    load.AllowActivation(true);
    stage.Frame();
    const Handle<Object> local = Object::Create("local");
    const Handle<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();

    // An additive load leaves "One" as the active scene and adds its own Diarist to the one
    // already there, which makes two.
    Scenes::LoadAsync("Two", LoadSceneMode::Additive);
    stage.Frame();
    EXPECT_EQ(Scenes::ActiveName(), "One");
    EXPECT_EQ(Scenes::FindAll<Diarist>().size(), 2);

    // A single load clears out both "One" and the "Two" added before, so one Diarist is left. The
    // local object goes with them, the kept one does not.
    Scenes::LoadAsync("Two", LoadSceneMode::Single);
    stage.Frame();
    EXPECT_EQ(Scenes::ActiveName(), "Two");
    EXPECT_EQ(Scenes::FindAll<Diarist>().size(), 1);
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
}

TEST(Templates, InheritOverrideForwardAndBindByName) {
    Stage stage;
    // The forward lets a template that extends this one set the text of a nested label through the
    // plain field "words".
    Stage::Define("base", R"(
        components: [Diarist]
        forwards: {words: caption.text}
        children:
          frame: {children: {caption: {extends: ui/label, text: old, width: 300}}}
          spare: {})");
    // Only the height is given for the caption, so the width of 300 is inherited. The ~ removes
    // spare, and first goes in ahead of frame, which leaves two children. Nothing sets the
    // Diarist's caption field: it is bound to the descendant of the same name.
    const auto& diarist = stage.Spawn<Diarist>(R"(
        extends: base
        words: new
        children: {frame/caption: {height: 50}, spare: ~, first: {before: frame}})");
    EXPECT_EQ(diarist.caption->Text(), "new");
    EXPECT_EQ(diarist.caption->object().Size(), Vec2(300, 50));
    ASSERT_EQ(diarist.object().Children().size(), 2);
    EXPECT_EQ(diarist.object().Children()[0]->Name(), "first");
}

TEST(Templates, BindAlsoUnderAParentThatEndsWithThisFrame) {
    Stage stage;
    Object& closing = stage.Spawn("{}");
    // The parent is doomed but stays in place until the frame ends, and a child spawned in between
    // must still find its label.
    closing.Destroy();
    EXPECT_TRUE(
        stage.Spawn<Diarist>("{components: [Diarist], children: {caption: {extends: ui/label}}}", &closing).caption);
}

TEST(Templates, MistakesNameFileLineAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {"extends: nowhere", "bad.yaml:1: extends: expected the name of a template"},
        {"children:\n  me: {extends: bad}", "bad.yaml:2: extends: expected a template that does not extend"},
        {"components: [Diaryst]", "bad.yaml:1: components: expected the name of a component"},
        {"extends: ui/label\nfontSise: 3", "bad.yaml:2: fontSise: unknown field"},
        {"extends: ui/image\n\nsprite: icons/nothing", "bad.yaml:3: sprite: expected"},
        {"components: [Diarist]\ncaption: .", "bad.yaml:2: caption: expected an object with a Label"},
        {"components: [ScrollView]", "bad.yaml:1: bad: expected the field \"content\""},
    };
    for (const auto& [yaml, message] : cases) {
        Stage stage;
        Stage::Define("bad", yaml);
        // The error is due when the prototype is built. Define stands outside the check, so it has
        // to accept the faulty text.
        EXPECT_THAT([] { Template<>("bad").Prototype(); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}
