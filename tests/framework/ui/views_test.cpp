/*
 * Spawns small authored scenes on a Stage, drives them by taps, direct calls and simulated time,
 * and then reads the state of the objects: active flags, texts, sprites, colours, scales and
 * rectangles. The scenes are text, so the names in them must match the registered components and
 * the children that the tests look up. Several tests set the static time scale to 0, which tells
 * views that run on during a pause from one that waits for game time.
 */
#include <gtest/gtest.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_util_rects.h"
#include "framework/ui/conditions.h"
#include "framework/ui/hide_button_effect.h"
#include "framework/ui/two_state_views.h"
#include "support/stage.h"

namespace {

// Adds the conditions in given anew before each check, so a test changes given and then has the
// view check again. this-> is needed because AddCondition belongs to a base that depends on the
// template parameter.
template <class Base>
class WithConditions : public Base {
public:
    std::vector<bool> given;

private:
    void OnBeforeCheck() override {
        for (const bool condition : given) this->AddCondition(condition);
    }
};
using TestBadge = WithConditions<DotNoti>;
using TestSwitch = WithConditions<UIConditionController>;

REGISTER_COMPONENT(TestBadge);
REGISTER_COMPONENT(TestSwitch);

// option starts active and timerUI inactive, the reverse of what the countdown shows, so a test
// can see both being switched.
constexpr const char* COUNTDOWN = R"(
components: [HideButtonEffect]
hideTimeSecond: 3
increaseLoading: true
hidesUI: [option]
children:
  timerUI: {active: false}
  fillLoading: {extends: ui/image}
  countDownTxt: {extends: ui/label}
  option: {}
)";

// The authored width of 1 in room is neither the active 3 nor the disabled 2, so either result
// proves that the view wrote it, while the 7 must stay untouched.
constexpr const char* TWO_LOOKS = R"(
components: [Canvas]
children:
  on: {extends: ui/button, components: [ChangeViewOnClick], anchor: top, turnsOn: [objects, words, art, tint, room]}
  off: {extends: ui/button, components: [ChangeViewOnClick], anchor: bottom, turnsOff: [objects, words, art, tint, room]}
  objects:
    components: [ChangeObjectsActive]
    items: [{obj: lit}, {obj: dark, isActiveOnViewActive: false}]
    children: {lit: {}, dark: {}}
  words: {components: [Label, ChangeTextMessage], items: [{text: ., messages: [Open, Shut]}]}
  art: {components: [Image, ChangeImageSprites], items: [{im: ., sprites: [ui/toggle_on, ui/toggle_off]}]}
  tint: {components: [Box, ChangeGraphicColors], items: [{im: ., colors: [gold, mist]}]}
  room:
    components: [LayoutElement, LayoutItemChangeSizeView]
    flexible: [1, 7]
    items: [{item: ., widthChangeInfo: {isNeedChange: true, activeSize: 3, disableSize: 2}}]
)";

class Views : public testing::Test {
protected:
    Stage stage;
};

}  // namespace

TEST_F(Views, ABadgeShowsWhileNoConditionIsFalse) {
    auto& badge = stage.Spawn<TestBadge>("{components: [TestBadge], children: {dot: {active: false}}}");
    const Object& dot = *badge.object().Find("dot");
    stage.Frame();
    EXPECT_TRUE(dot.IsActive());
    // One false among the conditions hides the dot. With true and true it shows again, so the
    // false of the earlier check must not linger.
    for (const bool second : {false, true}) {
        badge.given = {true, second};
        badge.Check();
        EXPECT_EQ(dot.IsActive(), second);
    }
}

TEST_F(Views, ASwitchChecksWheneverItIsEnabled) {
    for (const bool hideOnly : {false, true}) {
        auto& view = stage.Spawn<TestSwitch>(
            std::string("{components: [TestSwitch], children: {eligibleUI: {}, notEnoughtConditionUI: {active: false}},"
                        " hideOnNotEnoughtCondition: ") +
            (hideOnly ? "true}" : "false}"));
        view.given = {true, false};
        // given is filled after the spawn, so switching the view off and on is what makes it check
        // the new conditions.
        view.SetEnabled(false);
        view.SetEnabled(true);
        EXPECT_FALSE(view.object().Find("eligibleUI")->IsActive());
        EXPECT_EQ(view.object().Find("notEnoughtConditionUI")->IsActive(), !hideOnly);
    }
}

TEST_F(Views, AuthoredClicksSwitchEveryKindOfTwoStateView) {
    const Object& screen = stage.Spawn(TWO_LOOKS);
    for (const bool on : {true, false}) {
        stage.Tap(screen.Find(on ? "on" : "off"));
        stage.Run(0.2f);
        EXPECT_EQ(screen.GetInChildren<ChangeObjectsActive>()->IsActive(), on);
        EXPECT_EQ(screen.Find("lit")->IsActive(), on);
        EXPECT_EQ(screen.Find("dark")->IsActive(), !on);
        EXPECT_EQ(screen.Find("words")->Get<Label>()->Text(), on ? "Open" : "Shut");
        EXPECT_EQ(screen.Find("art")->Get<Image>()->sprite, Sprites::Find(on ? "ui/toggle_on" : "ui/toggle_off"));
        EXPECT_EQ(screen.Find("tint")->Get<Graphic>()->color, on ? Palette::GOLD : Palette::MIST);
        EXPECT_EQ(screen.GetInChildren<LayoutElement>()->Flexible(), Vec2(on ? 3 : 2, 7));
    }
}

TEST_F(Views, AButtonHiddenInMidPressComesBackAtItsOwnSize) {
    Object& button = *stage.Spawn("{components: [Canvas], children: {b: {extends: ui/button, scale: 2}}}").Find("b");
    stage.Tap(button);
    // Proves that the press has already changed the scale; otherwise the last expectation would
    // hold without anything being restored.
    EXPECT_NE(button.Scale(), Vec2(2));
    button.SetActive(false);
    stage.Frame();
    EXPECT_EQ(button.Scale(), Vec2(2));
}

TEST_F(Views, OptionsAppearAfterACountdownThatRunsDuringAPause) {
    Time::SetScale(0);
    const Object& view = stage.Spawn(COUNTDOWN);
    // Starting 0.9 s in keeps the samples away from the moment a second changes: at 0.9, 1.9 and
    // 2.9 s the label reads 3, 2 and 1, and the fill is about 0.7, 0.37 and 0.03. The last step
    // reaches 3.9 s, past the limit of 3.
    stage.Run(0.9f);
    for (const int left : {3, 2, 1}) {
        EXPECT_EQ(view.GetInChildren<Label>()->Text(), std::to_string(left));
        EXPECT_NEAR(view.GetInChildren<Image>()->fillAmount, (left - 0.9) / 3, 0.01);
        EXPECT_TRUE(view.Find("timerUI")->IsActive());
        EXPECT_FALSE(view.Find("option")->IsActive());
        stage.Run(1);
    }
    EXPECT_FALSE(view.Find("timerUI")->IsActive());
    EXPECT_TRUE(view.Find("option")->IsActive());
    EXPECT_EQ(view.Find("option")->Scale(), Vec2(1));
}

TEST_F(Views, ACountdownDisabledRightAfterCreationHidesNothing) {
    auto& countdown = stage.Spawn<HideButtonEffect>(COUNTDOWN);
    // No frame has run yet, so the countdown must not have hidden option during its creation.
    countdown.SetEnabled(false);
    stage.Frame();
    EXPECT_TRUE(countdown.object().Find("option")->IsActive());
}

TEST_F(Views, APressedButtonSinksFromItsAuthoredScaleAndComesBack) {
    const Object& screen = stage.Spawn(R"({components: [Canvas], children: {btn: {extends: ui/button, scale: 0.5}}})");
    Object& button = *screen.Find("btn");
    Time::SetScale(0);
    stage.Tap(button);
    stage.Run(0.05f);
    EXPECT_LT(button.Scale().x, 0.5f);
    stage.Run(1);
    EXPECT_EQ(button.Scale(), Vec2(0.5f));
    Time::SetScale(1);
}

TEST_F(Views, AnIdleFigureStirsAtIntervalsOfGameTime) {
    // Equal min and max fix the interval at 5 s. The 20 s at time scale 0 must not count; after
    // that the figure is still at 4.9 s and plays at 5.05 s, and the second round repeats this at
    // 9.95 and 10.1 s.
    auto& figure = stage.Spawn<SkeletonAnimation>(
        "{components: [SkeletonAnimation, DelaySkeletonAnim], clips: ui/red_dot, animName: beat, min: 5, max: 5}");
    Time::SetScale(0);
    stage.Run(20);
    Time::SetScale(1);
    for (int round = 0; round < 2; ++round) {
        stage.Run(4.9f);
        EXPECT_FALSE(figure.IsPlaying());
        stage.Run(0.15f);
        EXPECT_TRUE(figure.IsPlaying());
    }
}

TEST_F(Views, MovingOneEdgeKeepsTheOthers) {
    const Object& frame = stage.Spawn("{size: [1000, 500], children: {inner: {anchor: fill, inset: 10}}}");
    Object& inner = *frame.Find("inner");
    GameUtil::SetLeft(inner, 100);
    GameUtil::SetRight(inner, 300);
    // The frame is centred, so it spans -500 to 500 and -250 to 250. Left 100 gives -400, right
    // 300 gives 200, and the inset of 10 still holds above and below.
    EXPECT_EQ(inner.WorldRect(), (Rect{{-400, -240}, {200, 240}}));
}
