/*
 * Places a hand at the hole's edge and a callout above or below it whenever PointAt is called, and
 * restarts their animations each time the object is enabled.
 */
#include "tutorial/spotlight_guide.h"

#include "engine/scene/authoring.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(SpotlightGuide);

void SpotlightGuide::Declare(Fields& fields) {
    fields.Required("pointer", pointer);
    fields.Required("hand", hand);
    fields.Required("callout", callout);
    fields.Required("reach", reach);
    fields.Required("tapDistance", tapDistance);
    fields.Required("tapSeconds", tapSeconds);
}

void SpotlightGuide::PointAt(const Rect& hole) {
    // The hand goes below unless its reach would cross the bottom edge; then it sits on top,
    // turned around.
    const bool handIsBelow = hole.min.y - reach > object().WorldRect().min.y;
    pointer->SetWorldPosition({hole.Center().x, handIsBelow ? hole.min.y : hole.max.y});
    pointer->SetRotation(handIsBelow ? 0 : 180);

    const bool calloutIsBelow = hole.Center().y > 0;
    // With a hole 100 high, a callout 200 high and a reach of 150, the centres lie 150 apart, or
    // 300 when the hand is on the same side and needs the gap.
    const float distance = (hole.Size().y + callout->Size().y) / 2 + (calloutIsBelow == handIsBelow ? reach : 0);
    callout->SetWorldPosition({0, hole.Center().y + (calloutIsBelow ? -distance : distance)});
}

void SpotlightGuide::OnEnable() {
    // The tapping loops forever, so without this each enabling would add another tween on the same
    // hand.
    Tween::KillAll(hand);
    hand->SetPosition({0, -tapDistance});
    Tween::Position(hand, Vec2(0), tapSeconds)
        .SetEase(Ease::InOutSine)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .RealTime();
    Tween::Scale(callout, 0.6f, 1, tapSeconds).SetEase(Ease::OutBack).RealTime();
}
