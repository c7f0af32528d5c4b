/*
 * Turns cards, battle buffs and blessings into an ally's live stats and applies them in combat.
 * SetStatisticBuff runs again with the remembered tier scale whenever the buff signal fires, while
 * GetUpgradeStat reads the card values once at the start. A strike goes from Attack through
 * RollHit to the target's GetDamage, which calls back OnKillTarget on a kill, before Attack has
 * returned.
 */
#include "battle/units/ally_object.h"

#include "battle/battle_view.h"
#include "battle/level_manager.h"
#include "battle/units/combat.h"
#include "config/blessing_data_so.h"
#include "config/formulas/card_stats.h"
#include "config/formulas/unit_stats.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "framework/constants.h"
#include "framework/game_signals.h"
#include "save/session_pref.h"

using SessionPref::GetBuffBattle;
using SessionPref::GetUpgradeStatIngame;

namespace {

float Blessing(BlessingType type) { return SOContainer::GetBlessing(type)->StatBuffValue(); }

}  // namespace

void AllyObject::Declare(Fields& fields) {
    CharacterObject::Declare(fields);
    fields.Required("type", type);
    fields.Optional("offsetSpawn", offsetSpawn);
    fields.Required("deathTemplate", deathTemplate);
    fields.Required("reviveTemplate", reviveTemplate);
}

void AllyObject::OnCreate() { GameSignals::OnUpgradeBuffBattle.AddListener(this, &AllyObject::OnSelectBuffBattle); }

// Pairs with OnCreate; without it the signal would still call an ally that is gone.
void AllyObject::OnDestroy() { GameSignals::OnUpgradeBuffBattle.RemoveListener(this, &AllyObject::OnSelectBuffBattle); }

void AllyObject::OnStart() {
    CharacterObject::OnStart();
    object().SetWorldPosition(Position() + offsetSpawn);
    GetUpgradeStat();
}

void AllyObject::SetStatisticBuff(float statScale) {
    tierScale = statScale;
    const StatisticAlly stats = GameUtil::GetBattleStats(type, statScale);
    // Both copies are written because the start overwrites the live value with the raw one.
    damage = rawDamage = stats.Powers;
    speedAttack = rawSpeedAttack = stats.ATKSpeed;
    // Adds only the change in the maximum, so wounds remain: 60 of 100 becomes 110 of 150. The
    // first call starts from 0 of 0 and fills the health up. It needs the old maximum, so
    // rawHPReact is updated afterwards.
    SetCurrentHP(CurrentHP() + (stats.HP - rawHPReact));
    rawHPReact = stats.HP;

    // A flat amount that BaseObject::GetDamage takes off each hit; a hit no bigger than this does
    // no harm.
    rawDefend = GetUpgradeStatIngame(CardType::BLOCK_DMG) + Blessing(BlessingType::BlockDamage) +
                GetBuffBattle(BuffBattle::BlockDMG);
    dodgeRate = GetUpgradeStatIngame(CardType::DEF_PERCENTAGE) + GetBuffBattle(BuffBattle::Dodge);
    speedMove = GameUtil::GetRawStat(type, StatisticType::Speed_Move) + GetUpgradeStatIngame(CardType::MSPD) +
                GetBuffBattle(BuffBattle::MoveSpeed);
    reviveRate = GetUpgradeStatIngame(CardType::REVIVE_RATE) + GetBuffBattle(BuffBattle::ReviveRate);
}

// Takes the buffs out of dodge and revive again: a new ally gets them at its next recompute.
void AllyObject::GetUpgradeStat() {
    percentHPRegen = GetUpgradeStatIngame(CardType::HP_REGEN);
    dodgeRate = std::min(GetUpgradeStatIngame(CardType::DEF_PERCENTAGE), GameplayConstance::LIMIT_DODGE_PERCENT);
    knockbackRate = GetUpgradeStatIngame(CardType::KNOCKBACK_RATE);
    knockbackForce = GetUpgradeStatIngame(CardType::KNOCKBACK_FORCE);
    reviveRate = GetUpgradeStatIngame(CardType::REVIVE_RATE);
    cashOnKillScale = GetUpgradeStatIngame(CardType::CASH_ON_KILL);
    crownOnKillScale = GetUpgradeStatIngame(CardType::CROWNS_ON_KILL);
    skillRate = GameUtil::GetSkillRate(type);
}

float AllyObject::CritRate() { return GetUpgradeStatIngame(CardType::CRITRATE) + GetBuffBattle(BuffBattle::CritRate); }

float AllyObject::RollHit(float critRate) const {
    // The critical bonus is a percentage of the damage: 40 damage with a bonus of 50 hits for 60.
    return Random::Chance(critRate) ? damage + damage / 100 * GetUpgradeStatIngame(CardType::CRITDMG) : damage;
}

void AllyObject::Attack() {
    // The animation event can arrive after the target has gone; this ends the attack then and
    // guards the dereferences below.
    if (!ReadyToStrike()) return;
    BeforeAttack();
    const float hit = RollHit(CritRate());
    // The push comes before the damage, since a killing blow runs the target's death inside
    // GetDamage.
    KnockbackEnemy(currentTarget->Position(), Position());
    currentTarget->GetDamage(hit, this);
    ActiveAttackSound();
}

void AllyObject::KnockbackEnemy(Vec2 targetPosition, Vec2 pivot) {
    Combat::Knockback(*currentTarget, targetPosition - pivot, knockbackRate, knockbackForce);
}

void AllyObject::GetDamage(float value, CharacterObject* objectSendDamage) {
    // A dodge drops the hit before defence and health are looked at, so neither a block marker nor
    // sparks appear.
    if (!Random::Chance(dodgeRate)) CharacterObject::GetDamage(value, objectSendDamage);
}

// Regenerates a percentage of the maximum: with 200 health and a rate of 3, each tick adds 6, up
// to 200. Progress returns early during a stun, so the timer stands still then.
void AllyObject::Passive() {
    secondLoopTimer += Time::Delta();
    if (secondLoopTimer < GameplayConstance::SECOND_TO_HP_REGEN) return;
    secondLoopTimer = 0;
    if (CurrentHP() < rawHPReact) SetCurrentHP(std::min(CurrentHP() + rawHPReact / 100 * percentHPRegen, rawHPReact));
}

void AllyObject::Death() {
    // An ally revives at most once. The early return skips the death notices and the destruction,
    // so the same object fights on with full health.
    if (canRevive && Random::Chance(reviveRate)) {
        SetCurrentHP(rawHPReact);
        canRevive = false;
        reviveTemplate.Create(&object());
        return;
    }
    deathTemplate.CreateAt(Position());
    LevelManager::Instance->OnAllyDeath(*this);
    BattleView::Current->UpdateTotalUnit();
    // Comes last because it destroys the object that the lines above still use.
    CharacterObject::Death();
}

void AllyObject::OnKillTarget(bool isBossKill) {
    // Paid before the next target is chosen, because the bounty is read from the current one.
    PayForKill();
    if (!isBossKill) BattleView::Current->OnKillEnemy();
    GameSignals::OnDestroyEnemy.Dispatch();
    FindNearTarget();
}

// The bounty is that of this ally's target, even when a stray shot or a blast killed another.
void AllyObject::PayForKill() const {
    const bool inDungeon = SessionPref::IsDungeon();
    const float bounty = std::nearbyint(TargetRawHP()) * (inDungeon ? GameplayConstance::CASH_SCALE_DUNGEON : 1.0f);
    // The buff's cash is added outside the blessing's factor: a buff of 2, a blessing of 1.5, a
    // kill scale of 1 and a bounty of 10 pay 17.
    SessionPref::AddBattleMoney(GetBuffBattle(BuffBattle::CashOnKill) +
                                Blessing(BlessingType::CashObtain) * (cashOnKillScale * bounty));
    // A dungeon kill pays cash but no crowns.
    if (inDungeon) return;

    // Unlike the cash, crowns do not depend on the target's health.
    const float crowns = Blessing(BlessingType::CrownObtain) *
                         (LevelManager::Instance->crownScale * SessionPref::GetCrownScale() * crownOnKillScale);
    SessionPref::AddCrown(crowns);
    SessionPref::AddCrownArchie(crowns);
}
