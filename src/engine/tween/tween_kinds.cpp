/*
 * Builds the ready-made kinds on the two forms of Value. Each supplies a setter, and those without
 * a given start also a getter, read when the tween first applies. Opacity and rotation are single
 * numbers, so they pass through the Vec2 form and their setters take x back out.
 */
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

Tween Tween::Scale(ObjectRef target, float to, float seconds) { return Scale(target, Vec2(to), seconds); }

Tween Tween::Scale(ObjectRef target, float from, float to, float seconds) {
    // The start is set during this call, so the target shows it even while a delay chained
    // afterwards is still running.
    return Value(target, from, to, seconds, [target](float scale) { target->SetScale(scale); });
}

Tween Tween::Scale(ObjectRef target, Vec2 to, float seconds) {
    return Value(
        target, [target] { return target->Scale(); }, to, seconds, [target](Vec2 scale) { target->SetScale(scale); });
}

Tween Tween::Position(ObjectRef target, Vec2 to, float seconds) {
    return Value(
        target, [target] { return target->Position(); }, to, seconds,
        [target](Vec2 point) { target->SetPosition(point); });
}

Tween Tween::Move(ObjectRef target, Vec2 to, float seconds) {
    // The world position is set anew on each update, so a parent that moves meanwhile does not
    // carry the target along.
    return Value(
        target, [target] { return target->WorldPosition(); }, to, seconds,
        [target](Vec2 point) { target->SetWorldPosition(point); });
}

Tween Tween::Rotate(ObjectRef target, float to, float seconds) {
    // The angle is treated as a plain number: from 350 to 10 it passes through 180 instead of
    // going the short way.
    return Value(
        target, [target] { return Vec2(target->Rotation()); }, Vec2(to), seconds,
        [target](Vec2 angle) { target->SetRotation(angle.x); });
}

Tween Tween::Size(ObjectRef target, Vec2 to, float seconds) {
    return Value(
        target, [target] { return target->SizeDelta(); }, to, seconds,
        [target](Vec2 size) { target->SetSizeDelta(size); });
}

Tween Tween::Fade(ObjectRef target, float to, float seconds) {
    return Value(
        target, [target] { return Vec2(Opacity(*target)); }, Vec2(to), seconds,
        [target](Vec2 alpha) { SetOpacity(*target, alpha.x); });
}

Tween Tween::Fade(ObjectRef target, float from, float to, float seconds) {
    return Value(target, from, to, seconds, [target](float alpha) { SetOpacity(*target, alpha); });
}
