/*
 * Checks that tweens follow the right clock, finish, chain, loop and end with their target. A
 * tween is started by its factory call, shaped by the calls chained to it, and then moved on by
 * the frames of the Stage.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "support/stage.h"

TEST(Tween, FollowsItsClockAndCompletesOnce) {
    Stage stage;
    Object& real = Object::Create("real");
    Object& game = Object::Create("game");
    int completions = 0;
    Time::SetScale(0);
    Tween::Scale(real, 0, 2, 1).RealTime().OnComplete([&] { ++completions; });
    Tween::Scale(game, 0, 2, 1);
    stage.Run(0.5f);
    // Half the time gives three quarters of the way, 1.5 of 2, because the default ease starts
    // fast and slows down.
    EXPECT_NEAR(real.Scale().x, 1.5f, 1e-4f);
    stage.Run(2);
    EXPECT_EQ(real.Scale().x, 2);
    EXPECT_EQ(game.Scale().x, 0);
    // The run goes on for 1.5 seconds past the end, and neither the value nor the count may move
    // again. The other tween stays at its start, as game time stands still.
    EXPECT_EQ(completions, 1);
}

TEST(Tween, ASequenceChainsItsStepsAndMissesNoCallbackInALongFrame) {
    Stage stage;
    Object& object = Object::Create("object");
    std::vector<float> seenAt;
    const auto look = [&] { seenAt.push_back(object.Position().x); };
    Tween::Sequence(object)
        .Append(Tween::Position(object, {10, 0}, 0.1f))
        .AppendCallback(look)
        .AppendInterval(0.1f)
        .Append(Tween::Position(object, {30, 0}, 1.6f).SetEase(Ease::Linear))
        .AppendCallback(look)
        .RealTime();
    // One frame now lasts a whole second. It jumps over the first move, the callback and the
    // pause, which end at 0.2, and lands 0.8 into the 1.6 seconds of the second move: halfway from
    // 10 to 30.
    stage.fps = 1;
    stage.Frame();
    EXPECT_NEAR(object.Position().x, 20, 1e-3f);
    stage.Run(3);
    // The first callback saw exactly 10, so it ran with the position of its own moment and not
    // with the 20 at which the frame ended.
    EXPECT_EQ(seenAt, (std::vector<float>{10, 30}));
}

TEST(Tween, LoopsPausesAndEndsWithItsTarget) {
    Stage stage;
    Object& object = Object::Create("object");
    float value = 0;
    const Tween tween = Tween::Value(object, 0, 1, 1, [&](float now) { value = now; })
                            .SetEase(Ease::Linear)
                            .Loops(Tween::FOREVER, LoopType::Yoyo);
    stage.Run(1.25f);
    // The way back began at 1, so 0.25 later the value has come down to 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    tween.Pause();
    stage.Run(0.4f);
    tween.Play();
    // The 0.4 seconds of the pause do not count: the tween goes on from 1.25 to 1.5, where the
    // value is 0.5.
    stage.Run(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    object.Destroy();
    stage.Frame();
    // It loops forever, so nothing but the loss of its target could have ended it.
    EXPECT_FALSE(tween.IsActive());
}
