#include "battle/units/base_object.h"

#include "battle/effects/block_marker.h"
#include "battle/effects/effect_manager.h"
#include "battle/units/character_object.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/convert_util.h"

namespace {

constexpr float SQUASH_SCALE = 0.8f;
constexpr float SQUASH_SECONDS = 0.1f;
constexpr int HEAL_COUNT_FRAMES = 60;
constexpr float HEAL_COUNT_RATE = 0.5f;

}  // namespace

void BaseObject::Declare(Fields& fields) {
    fields.Optional("scaleBody", scaleBody);
    fields.Optional("rawHP", rawHP);
    fields.Optional("rawDefend", rawDefend);
    fields.Required("hpTxt", hpTxt);
    fields.Optional("hitSparks", hitSparks);
    fields.Optional("isEnemy", isEnemy);
    fields.Check(object().GetInChildren<Image>() != nullptr, "children", "a picture of the body");
}

void BaseObject::OnStart() {
    body = object().GetInChildren<Image>()->object();
    // Not added to what it has: an ally's maximum can fall short of rawHP by a rounding, and it is full already.
    if (rawHPReact < rawHP) {
        rawHPReact = rawHP;
        SetCurrentHP(rawHP);
    }
    OnSpawn();
    originScale = body->Scale().x;
    targetScale = SQUASH_SCALE * originScale;
}

void BaseObject::SetCurrentHP(float value) {
    currentHP = value;
    ShowHP(value);
}

void BaseObject::GetDamage(float value, CharacterObject* objectSendDamage) {
    if (currentHP <= 0) return;
    const float net = value - rawDefend;
    if (net <= 0) return ShowBlockMarker(Position());

    SetCurrentHP(currentHP - net);
    if (currentHP > 0) return ShowHit();
    if (objectSendDamage) objectSendDamage->OnKillTarget(isBoss);
    Death();
}

void BaseObject::GetHeal(float value, CharacterObject* /*objectSendHeal*/) {
    // A patient can fall in the frame of the heal, and with health again it could be killed and paid for twice.
    if (!IsAlive()) return;
    const float before = currentHP;
    SetCurrentHP(std::min(currentHP + value, rawHPReact));
    if (isEnemy) {
        EffectManager::Create<HealEffectEnemy>(Position(), &object());
    } else {
        EffectManager::Create<HealEffect>(Position(), &object());
    }
    effectHeal.Stop();
    effectHeal = StartRoutine(CountHealUp(before));
}

void BaseObject::ShowHP(float value) { hpTxt->SetText(ConvertUtil::NumberShort(CeilToInt(value))); }

void BaseObject::ScaleMarks(float factor) const {
    hpTxt->object().SetScale(factor);
    hpTxt->object().SetPosition(hpTxt->object().Position() * factor);
    // A giant is fought from all sides, and its health is the one to read.
    hpTxt->depth += 1;
    if (hitSparks) hitSparks->object().SetScale(factor);
}

void BaseObject::ShowHit() {
    // A unit can be hit in the frame that creates it, before it has found its body.
    if (!body) return;
    getDameSequence.Kill();
    getDameSequence = Tween::Sequence(body)
                          .Append(Tween::Scale(body, originScale, targetScale, SQUASH_SECONDS))
                          .Append(Tween::Scale(body, originScale, SQUASH_SECONDS));
    if (!hitSparks) return;
    SetActive(hitSparks, true);
    hitSparks->Play();
}

Routine BaseObject::CountHealUp(float shown) {
    ShowHP(shown);
    for (int frame = 0; frame < HEAL_COUNT_FRAMES; ++frame) {
        co_await NextFrame();
        shown += (currentHP - shown) * Time::Delta() * HEAL_COUNT_RATE;
        ShowHP(shown);
    }
    ShowHP(currentHP);
}
