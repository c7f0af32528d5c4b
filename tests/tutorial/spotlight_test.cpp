/*
 * Checks the tutorial's guidance on a small screen built from YAML: the spotlight that leaves one
 * control open to taps, the scripted steps that use it, the tracing hand and the button lifted
 * into a popup. The tests drive a stage frame by frame, then compare sizes and positions or ask
 * which control would receive a touch. Both suites share one fixture, whose screen measures 1080
 * by 1920 with the origin at its centre and y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "save/local_storage_utils.h"
#include "support/stage.h"
#include "tutorial/focus_button_controller.h"
#include "tutorial/scripted/tutorial_controller.h"
#include "tutorial/scripted/tutorial_views.h"

namespace {

class Spotlight : public ::testing::Test {
protected:
    Spotlight() {
        play.Get<Button>()->OnClick([this] { ++plays; });
    }

    Vec2 SizeOf(std::string_view part) const { return light.object().Find(part)->Size(); }

    Stage stage;
    // The spawn must come before the references below, which are bound in the order of
    // declaration: the controller's Instance is read once the screen exists. Two controls share
    // the type ShopBtn, and none has DungeonBtn; tests rely on both facts.
    Object& screen = stage.Spawn(R"(
        components: [Canvas, FocusButtonController]
        children:
          play: {components: [Button, DestinationPoint], pointType: PlayButton, size: [100, 40]}
          neighbour: {components: [Button], position: [120, 0], size: 132}
          corner:
            position: [0, -500]
            children:
              shop: {extends: ui/button, components: [DestinationPoint], pointType: ShopBtn, position: [300, 0]}
          secondShop: {components: [Button, DestinationPoint], pointType: ShopBtn, position: [0, 500]}
          list:
            extends: ui/scroll
            position: [-300, 600]
            size: 300
            children:
              content: {children: {filler: {size: 900}, last: {components: [Button], size: 140}}}
          focusItem: {extends: tutorial/spotlight})");
    FocusButtonController& controller = *FocusButtonController::Instance;
    FocusItem& light = *controller.focusItem;
    Object& play = *screen.Find("play");
    Object& shop = *screen.Find("shop");
    int plays = 0;
};

TEST_F(Spotlight, ShrinksOntoItsTargetWhileTimeStandsStill) {
    // The game's clock stands still, yet the spotlight must still arrive, between 0.1 and 0.22
    // seconds after it is shown.
    Time::SetScale(0);
    light.ShowView(play);
    stage.Run(0.1f);
    EXPECT_GT(SizeOf("focusTrs").y, 500);
    stage.Run(0.12f);
    // The button of 100 by 40 gets 15 units more on each side. That leaves (1080 - 130) / 2 = 475
    // to the left and (1920 - 70) / 2 = 925 above.
    EXPECT_EQ(SizeOf("focusTrs"), Vec2(130, 70));
    EXPECT_EQ(SizeOf("leftTrs"), Vec2(475, 1920));
    EXPECT_EQ(SizeOf("upTrs"), Vec2(130, 925));

    // No frame runs after this call, so the new target must be framed at once. The shop's centre
    // is at (300, -500) and the opening is 430 wide, which leaves 540 - 300 - 215 = 25 on the
    // right.
    light.TargetButton(shop);
    EXPECT_EQ(SizeOf("rightTrs").x, 25);
    EXPECT_EQ(SizeOf("leftTrs").x, 625);
    EXPECT_EQ(SizeOf("upTrs"), Vec2(430, 1375));
    EXPECT_EQ(SizeOf("downTrs"), Vec2(430, 375));
}

TEST_F(Spotlight, OnlyItsTargetCanBeTappedAndThatClosesIt) {
    light.ShowView(play);
    for (int frame = 0; frame < 20; ++frame, stage.Frame()) {
        // The neighbour reaches from x = 54 to 186 and the opening ends at 65, so the point at 60
        // is on the neighbour but within the opening. It must be dead too, in each frame of the
        // shrinking.
        for (const Vec2 point : {Vec2(60, 0), Vec2(120, 0), shop.WorldPosition()}) {
            EXPECT_EQ(Input::Receiver(point), nullptr) << "frame " << frame << ", x " << point.x;
        }
    }
    stage.Tap(play);
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(light.object().IsActive());

    light.TargetButton(shop);
    play.SetWorldPosition(shop.WorldPosition());
    // Places play after the corner that holds the shop, but still before the spotlight, so that
    // the tap at the shop's place lands on play.
    play.SetSiblingIndex(3);
    stage.Tap(play);
    EXPECT_EQ(plays, 2);
    // Play's click closed the spotlight the first time. Now that the shop is the target, another
    // click on play must leave it alone.
    EXPECT_EQ(light.Target(), &shop) << "the first handler was used up";
}

TEST_F(Spotlight, NeverLeavesThePlayerWithNothingToTap) {
    // No control is registered for this type, so nothing may be shown that would block the screen.
    controller.FocusSimple(DestinationType::DungeonBtn);
    EXPECT_FALSE(light.object().IsActive());

    Object& last = *screen.Find("last");
    light.ShowView(last);
    stage.Run(0.3f);
    // The filler is three times as tall as the list, so scrolling back to the start takes the last
    // button away from the opening. One frame later it must be within reach again.
    screen.Find("list")->Get<ScrollView>()->ScrollTo(0);
    stage.Frame();
    EXPECT_EQ(Input::Receiver(last.WorldPosition()), &last);

    // A target that is destroyed must take the spotlight with it, or the screen would stay
    // blocked.
    last.Destroy();
    stage.Run(0.1f);
    EXPECT_FALSE(light.object().IsActive());
}

TEST_F(Spotlight, TheFirstEnabledControlOfATypeIsItsDestination) {
    EXPECT_EQ(DestinationPoint::First(DestinationType::ShopBtn), &shop);
    // Enabling again puts the shop behind secondShop in the order, although it comes earlier in
    // the tree.
    shop.SetActive(false);
    shop.SetActive(true);
    EXPECT_EQ(DestinationPoint::First(DestinationType::ShopBtn), screen.Find("secondShop"));
}

TEST_F(Spotlight, ALogoArcsHighFromNearAndSagsFromFar) {
    for (const auto& [distance, peak] : {std::pair{500.0f, 400.0f}, std::pair{1000.0f, -200.0f}}) {
        // Clears the spotlight that the round before left on play.
        controller.DisableFocusView();
        const Handle<Object> logo = Object::Create("logo");
        bool landed = false;
        controller.FocusWithEffect(DestinationType::PlayButton, screen, {-distance, 0}, logo, [&] { landed = true; });
        float farthest = 0;
        for (int frame = 0; frame < 58; ++frame, stage.Frame()) {
            // Keeps the sign of the largest deviation, so that a sag of -200 is told from a rise
            // of 200.
            if (std::abs(logo->WorldPosition().y) > std::abs(farthest)) farthest = logo->WorldPosition().y;
        }
        EXPECT_NEAR(farthest, peak, 2);
        EXPECT_FALSE(landed);
        stage.Run(0.1f);
        EXPECT_TRUE(landed);
        // The handle turns empty once the logo is destroyed, which must have happened by the
        // landing.
        EXPECT_FALSE(logo);
        EXPECT_EQ(light.Target(), &play);
    }
}

using ScriptedTutorial = Spotlight;

TEST_F(ScriptedTutorial, RunsByClicksLeadsIntoTheNextAndIsRemembered) {
    const std::string yaml = R"(
        extends: tutorial/scripted_runner
        tutorials:
          - {type: EvolveAge, stepInfos: [{destination: PlayButton, isFocusItem: true}, {destination: ShopBtn}]}
          - {type: DungeonMode, stepInfos: [{destination: PlayButton}]})";
    auto& runner = stage.Spawn<TutorialController>(yaml);
    runner.StartTutorial(TutorialType::EvolveAge);
    stage.Run(1);
    // The first step has isFocusItem set, so all but play is blocked. The second has not, and
    // points with an arrow instead.
    EXPECT_EQ(Input::Receiver(shop.WorldPosition()), nullptr);
    stage.Tap(play);
    stage.Run(0.3f);
    ASSERT_TRUE(shop.Find("arrowTrs"));
    EXPECT_EQ(shop.Find("arrowTrs")->WorldPosition(), shop.WorldPosition() + Vec2(0, 150));
    // The tutorial counts as done only after its last step, not after the first click.
    EXPECT_FALSE(LocalStorageUtils::GetBoolean("Tut_EvolveAge", false));

    stage.Tap(shop);
    stage.Run(0.3f);
    EXPECT_FALSE(shop.Find("arrowTrs"));
    EXPECT_TRUE(LocalStorageUtils::GetBoolean("Tut_EvolveAge", false));
    // Only EvolveAge was started by hand; the runner stays active because DungeonMode follows by
    // itself.
    EXPECT_TRUE(runner.object().IsActive());

    stage.Tap(play);
    stage.Run(0.3f);
    EXPECT_FALSE(runner.object().IsActive());
    // With both tutorials remembered, a fresh runner has nothing left and must not stay active.
    EXPECT_FALSE(stage.Spawn(yaml).IsActive());
}

TEST_F(ScriptedTutorial, TheHandTracesItsPathOverAndOver) {
    auto& gesture = stage.Spawn<TutorialFocusItem>("{extends: tutorial/gesture, timeMove: 0.2}");
    const Object& hand = *gesture.object().Children()[1];
    gesture.ShowViews({0, 0}, {400, 400}, {{0, 0}, {100, 0}, {100, 200}});
    stage.Run(0.2f);
    for (int round = 0; round < 2; ++round) {
        // Each round lasts 0.4 + 0.7 + 1.9 = 3 seconds, so both rounds look at the same moments of
        // the loop.
        stage.Run(0.4f);
        EXPECT_EQ(hand.WorldPosition(), Vec2(0));
        EXPECT_EQ(Opacity(hand), 0);
        stage.Run(0.7f);
        // The path is 100 + 200 = 300 long, and (100, 50) lies 150 along it, which is halfway.
        EXPECT_NEAR(glm::distance(hand.WorldPosition(), Vec2(100, 50)), 0, 20);
        EXPECT_EQ(Opacity(hand), 1);
        stage.Run(1.9f);
    }
}

TEST_F(ScriptedTutorial, ALiftedButtonStandsInForItsSource) {
    int clicks = 0;
    shop.Get<Button>()->OnClick([&] { ++clicks; });
    auto& popup = stage.Spawn<TutorialUI>("extends: popups/tutorial");
    popup.SpawnUI(shop, 1, {0, 160});
    EXPECT_FALSE(shop.Get<Image>()->IsEnabled());
    // The shop's (300, -500) plus the offset (0, 160).
    EXPECT_EQ(popup.Arrow->WorldPosition(), Vec2(300, -340));
    stage.Tap(shop);
    EXPECT_EQ(clicks, 1);

    // Destroying the popup is what gives the source its image back, a frame later.
    popup.object().Destroy();
    stage.Frame();
    EXPECT_TRUE(shop.Get<Image>()->IsEnabled());
}

}  // namespace
