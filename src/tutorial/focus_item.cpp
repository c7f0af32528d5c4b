/*
 * Frames a control with four covers around a hole, and closes when the control is clicked,
 * destroyed or deactivated. ShowView and TargetButton both go through Open, which notes the target
 * and listens for its click; the first then shrinks the hole onto it, the second places it at
 * once. After the shrinking, OnUpdate lowers the shield and refits the hole to the target every
 * frame. ShowViews can also be called on its own for a bare place, with no target to follow.
 */
#include "tutorial/focus_item.h"

#include "engine/scene/authoring.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "framework/game_util_rects.h"
#include "tutorial/spotlight_guide.h"
#include "tutorial/tutorial_click_handler.h"

REGISTER_COMPONENT(FocusItem);

namespace {

constexpr Vec2 HOLE_MARGIN{30, 30};
constexpr float SHRINK_SECONDS = 0.2f;

// The covers keep the player from scrolling a list back, so the control is held in view.
void KeepInView(Object& control) {
    if (auto* list = control.GetInParents<ScrollView>()) list->ScrollIntoView(control);
}

}  // namespace

void FocusItem::Declare(Fields& fields) {
    fields.Required("holderTrs", holderTrs);
    fields.Required("rightTrs", rightTrs);
    fields.Required("leftTrs", leftTrs);
    fields.Required("upTrs", upTrs);
    fields.Required("downTrs", downTrs);
    fields.Required("focusTrs", focusTrs);
    fields.Required("shield", shield);
    fields.Required("guide", guide);
}

void FocusItem::ShowView(Object* control) {
    if (!control) return;
    Open(*control);
    ShowViews(control->WorldPosition(), control->Size());
}

void FocusItem::TargetButton(ObjectRef control) {
    Open(*control);
    // A shrink still running from an earlier call would go on resizing the hole.
    shrinking.Kill();
    SettleOnTarget();
}

Tween FocusItem::ShowViews(Vec2 position, Vec2 size) {
    shrinking.Kill();
    focusTrs->SetWorldPosition(position);
    focusTrs->SetSize(Screen::Bounds().Size());
    shrinking = Tween::Size(focusTrs, size + HOLE_MARGIN, SHRINK_SECONDS)
                    .SetEase(Ease::Linear)
                    .RealTime()
                    .OnUpdate(Callback(&FocusItem::UpdateViewByCover));
    shield->SetActive(true);
    guide->PointAt(Rect::Around(position, size + HOLE_MARGIN));
    // Fits the covers to the full-size hole at once, so that they don't keep their last shape
    // until the tween's first update.
    UpdateViewByCover();
    return shrinking;
}

void FocusItem::UpdateViewByCover() {
    // Measured from the holder's centre. In a holder 1000 wide, a hole 200 wide at x = 100 leaves
    // room 400, so the right cover is 300 and the left 500. A hole that reaches past an edge would
    // give a negative width, hence the clamp to 0.
    const Vec2 room = (holderTrs->Size() - focusTrs->Size()) * 0.5f;
    const Vec2 rightAndUp = glm::max(room - focusTrs->Position(), Vec2(0));
    const Vec2 leftAndDown = glm::max(room + focusTrs->Position(), Vec2(0));

    GameUtil::ChangeSizeX(rightTrs, rightAndUp.x);
    GameUtil::ChangeSizeX(leftTrs, leftAndDown.x);
    // The side covers take the full height, so the upper and lower ones are inset to the hole's
    // width and don't overlap them.
    for (const Handle<Object>& cover : {upTrs, downTrs}) {
        GameUtil::SetLeft(cover, leftAndDown.x);
        GameUtil::SetRight(cover, rightAndUp.x);
    }
    GameUtil::ChangeSizeY(upTrs, rightAndUp.y);
    GameUtil::ChangeSizeY(downTrs, leftAndDown.y);
}

void FocusItem::OnUpdate() {
    // hasTarget tells a target that has gone from none at all: without it, a hole opened by
    // ShowViews alone would close on the next update.
    if (hasTarget && (!target || !target->IsActive())) return CloseToComplete();
    // Settling sets the final size, which would cut the shrinking short.
    if (shrinking.IsActive()) return;
    shield->SetActive(false);
    if (hasTarget) SettleOnTarget();
}

void FocusItem::Open(Object& control) {
    target = control;
    hasTarget = true;
    object().SetActive(true);
    control.Add<TutorialClickHandler>().SetClickAction(Callback(&FocusItem::MarkComplete));
    // The layout must be current before the list scrolls and before callers read the control's
    // position and size.
    RebuildLayout(control);
    KeepInView(control);
}

void FocusItem::SettleOnTarget() {
    KeepInView(*target);
    focusTrs->SetWorldPosition(target->WorldPosition());
    focusTrs->SetSize(target->Size() + HOLE_MARGIN);
    guide->PointAt(focusTrs->WorldRect());
    UpdateViewByCover();
}

void FocusItem::CloseToComplete() {
    hasTarget = false;
    object().SetActive(false);
}
