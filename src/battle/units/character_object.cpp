#include "battle/units/character_object.h"

#include "battle/battle_view.h"
#include "battle/units/combat.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "save/session_run.h"

namespace {

constexpr float POP_IN_SECONDS = 0.5f;
// The cosine of the angle within which a unit has finished turning.
constexpr float FACING = 0.9995f;

}  // namespace

void CharacterObject::Declare(Fields& fields) {
    BaseObject::Declare(fields);
    fields.Required("rigid", rigid);
    fields.Required("animator", animator);
    fields.Required("targetLayer", targetLayer);
    fields.Optional("stopOnTarget", stopOnTarget);
    fields.Optional("stunMark", stunMark);
}

void CharacterObject::DeclareEvents(AnimationEvents& events) {
    events.On("Attack", Callback(&CharacterObject::Attack));
}

void CharacterObject::OnStart() {
    InitStatisticReact();
    isAlive = true;
    BaseObject::OnStart();
    Tween::Scale(*this, 0, object().WorldTransform().Scale().x, POP_IN_SECONDS).SetEase(Ease::OutBack);
}

void CharacterObject::InitStatisticReact() {
    damage = rawDamage;
    speedMove = rawSpeedMove;
    speedAttack = rawSpeedAttack;
    radiusAttack = rawRadiusAttack;
}

void CharacterObject::SetScale(float scale) {
    scaleSize = scale;
    scaleBody *= scale;
    object().SetScale(scale);
    // As heavy as it is big, or an army would sweep it into a corner.
    rigid->SetHeft(scale * scale * scale);
    // Grown as much as the body, the label would reach off the top of the field.
    ScaleMarks(1 / std::sqrt(scale));
}

void CharacterObject::Progress() {
    if (!isAlive) return;
    if (isStun) {
        stunTimer -= Time::Delta();
        if (stunTimer <= 0) SetStunned(false);
        return;
    }
    FollowTarget();
    FindNearTarget();
    Passive();
    DropAttackWithoutTarget();
    if (SessionPref::IsDungeon()) KeepPosition();
    FixNegativeHP();
}

void CharacterObject::InitTargetObject(TargetList targets) {
    allTargetObject = std::move(targets);
    FindNearTarget();
}

BaseObject* CharacterObject::GetNearTarget() const {
    if (BaseObject* nearest = Combat::Nearest(allTargetObject, Position())) return nearest;
    return allTargetObject.empty() ? nullptr : allTargetObject.front().Get();
}

void CharacterObject::FindNearTarget() {
    if (isAttacking) return;
    BaseObject* nearest = GetNearTarget();
    if (!nearest || currentTarget == nearest) return;
    currentTarget = nearest;
    SetAnimation(false);
}

void CharacterObject::Tend(BaseObject* patient) {
    const bool isNew = patient && currentTarget != patient;
    if (isNew) currentTarget = patient;
    SetAnimation(!isNew);
}

void CharacterObject::FollowTarget() {
    if (!currentTarget) return;
    lastTargetRawHP = currentTarget->rawHP;
    dirMove = currentTarget->Position() - Position();
    RotToTarget();
    MoveToTarget();
}

void CharacterObject::RotToTarget() {
    // A healer that tends itself has nowhere to turn to.
    if (dirMove == Vec2(0)) return;
    const float share = Time::Delta() * rawSpeedRotate;
    object().SetWorldRotation(LerpAngle(object().WorldRotation(), RotationFacing(dirMove), share));
}

void CharacterObject::MoveToTarget() {
    const Vec2 up = object().Up();
    const bool standing = stopOnTarget && glm::length(dirMove) <= radiusAttack;
    if (!standing) PushAlong(up);
    SetAnimation(ReachesTarget(up, standing));
}

bool CharacterObject::ReachesTarget(Vec2 up, bool standing) {
    const Collider* first = Physics::Linecast(Position(), Position() + up * (radiusAttack * scaleSize), targetLayer);
    if (!first) return false;
    if (&first->object() == &currentTarget->object()) return true;
    if (!standing || glm::dot(up, Normalized(dirMove)) < FACING) return false;

    // Only the target itself counts as reached. A unit that stands in reach and faces its target, with another of the
    // target's side in the line between, has no walking or turning left to clear it and would wait there for ever: an
    // archer behind the corner of a wall or the flank of a boss. It strikes what is in the way instead.
    auto* obstacle = first->object().Get<BaseObject>();
    if (!obstacle || currentTarget->isEnemy != obstacle->isEnemy) return false;
    currentTarget = obstacle;
    return true;
}

void CharacterObject::PushAlong(Vec2 direction) { rigid->AddForce(direction * speedMove * Time::Delta()); }

void CharacterObject::SetAnimation(bool active) {
    animator->SetSpeed(speedAttack);
    if (active != isAttacking) animator->SetBool("Attacking", active);
    isAttacking = active;
}

void CharacterObject::DropAttackWithoutTarget() {
    if (isAttacking && !currentTarget) SetAnimation(false);
}

bool CharacterObject::ReadyToStrike() {
    DropAttackWithoutTarget();
    return isAttacking;
}

void CharacterObject::Attack() {
    if (!ReadyToStrike()) return;
    currentTarget->GetDamage(damage, this);
    ActiveAttackSound();
}

void CharacterObject::OnKillTarget(bool /*isBossKill*/) { FindNearTarget(); }

void CharacterObject::KeepPosition() {
    const BattleView& arena = *BattleView::Current;
    const Vec2 inside = glm::clamp(Position(), {arena.MinX(), arena.MinY()}, {arena.MaxX(), arena.MaxY()});
    if (inside != Position()) object().SetWorldPosition(inside);
}

void CharacterObject::FixNegativeHP() {
    if (CurrentHP() < 0) Death();
}

void CharacterObject::Death() {
    isAlive = false;
    object().Destroy();
}

void CharacterObject::Stun(float time) {
    if (isBoss) return;
    stunTimer = time;
    SetStunned(true);
    SetAnimation(false);
}

void CharacterObject::SetStunned(bool value) {
    isStun = value;
    if (stunMark) stunMark->SetActive(value);
}
