/*
 * Plays short battles on the Fight fixture and checks how units pick targets, take and mend
 * damage, push each other, earn pay and react to buffs. A test opens a battle with Begin, or with
 * Prepare followed by StartBattle, then places units, advances the stage and compares health,
 * effects and the session's money and crowns. The boss table and the dungeon flag are set between
 * Prepare and StartBattle. Damage and heals called directly act at once, while walking, aiming and
 * fading need stage time.
 */
#include "battle/battle_view.h"
#include "battle/effects/effects.h"
#include "battle/game_manager.h"
#include "battle/units/combat.h"
#include "battle/units/fight.h"
#include "battle/units/wall_object.h"
#include "config/blessing_data_so.h"
#include "config/so_boss_stat.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_signals.h"
#include "save/session_pref.h"

namespace {

using Units = Fight;

Label& LabelOf(const BaseObject& unit) { return *unit.object().GetInChildren<Label>(); }

TEST_F(Units, AHitUpToTheDefenceIsBlockedAndOneThatLeavesNothingKills) {
    Begin();
    Dummy({0, 12});
    EnemyObject& enemy = Dummy({0, 9});
    enemy.rawDefend = 2;

    enemy.GetDamage(2, nullptr);
    EXPECT_EQ(Loss(enemy), 0);
    ASSERT_EQ(OnField<CanvasGroup>().size(), 1U) << "the block marker";
    // The scale stays at 0 for the rest of the test, so the fade must run on unscaled time: about
    // half the alpha is left after 0.5 seconds and the marker is gone by 1.1.
    Time::SetScale(0);
    stage.Run(0.5f);
    EXPECT_NEAR(OnField<CanvasGroup>()[0]->alpha, 0.5f, 0.02f) << "it fades evenly, also while time stands";
    stage.Run(0.6f);
    EXPECT_TRUE(OnField<CanvasGroup>().empty());

    enemy.GetDamage(3.5f, nullptr);
    EXPECT_EQ(LabelOf(enemy).Text(), "999");
    // The defence takes 2 off first, so exactly the current health is left as damage: the smallest
    // blow that kills.
    enemy.GetDamage(enemy.CurrentHP() + 2, nullptr);
    EXPECT_FALSE(enemy.IsAlive());
    ASSERT_EQ(OnField<EffectDestroy>().size(), 1U);
    EXPECT_EQ(OnField<EffectDestroy>()[0]->Particles().StartColor(), GameManager::Instance->chapterColor);
}

TEST_F(Units, ANewAllyStartsWithExactlyItsMaximumEvenWhenThatRoundsLow) {
    Begin();
    AllyObject& ally = AddAlly(AllyType::SPEAR, 100);
    // The next float above 100 is less than 0.00001 away, so the maximum may round. It is
    // therefore compared loosely, but the current health must equal it exactly.
    ally.rawHP = std::nextafter(100.0f, 200.0f);
    stage.Frame();
    EXPECT_FLOAT_EQ(ally.rawHPReact, 100);
    EXPECT_EQ(ally.CurrentHP(), ally.rawHPReact);
}

TEST_F(Units, AUnitTakesTheNearestTargetAndKeepsItWhileAttacking) {
    Begin();
    const EnemyObject& first = Dummy({-3, 2});
    Dummy({3, 2});
    const AllyObject& archer = Ally(AllyType::ARCHER);
    EXPECT_EQ(archer.CurrentTarget(), &first);

    ASSERT_TRUE(RunUntil([&] { return archer.IsAttacking(); }));
    Dummy({0, 4});
    stage.Run(2);
    EXPECT_EQ(archer.CurrentTarget(), &first);
    EXPECT_NEAR(LabelOf(archer).object().WorldRotation(), 0, 1e-3);
}

TEST_F(Units, AnArcherWhoseAimIsBlockedForGoodShootsWhatIsInTheWay) {
    Begin();
    EnemyObject& boss = Enemy("boss_golem", {1.2f, 6.6f}, true);
    boss.speedMove = 0;
    stage.Run(1);
    // The nearer centre, but hidden by the flank of the boss.
    Stage::Define("units/speck", "{extends: units/enemy_spear, radius: 0.1, collidesWith: allyWeapon}");
    Enemy("speck", {0, 6.5f}).Stun(100);
    Ally(AllyType::ARCHER);
    EXPECT_TRUE(RunUntil([&] { return Loss(boss) > 0; }, 3));
}

TEST_F(Units, AnArmyDoesNotSweepABossAway) {
    Begin();
    EnemyObject& boss = Enemy("boss_golem", {0, 6}, true);
    // Without speed of its own the boss can only be displaced by the seven spears, one at each
    // whole x from -3 to 3.
    boss.speedMove = 0;
    for (int i = -3; i <= 3; ++i) Ally(AllyType::SPEAR, {i, 3}, 1e9f, 0);
    stage.Run(5);
    EXPECT_LT(glm::distance(boss.Position(), Vec2(0, 6)), 1);
}

TEST_F(Units, AKnockbackMovesABossButNeverOutOfTheArena) {
    Begin();
    EnemyObject& boss = Enemy("boss_golem", {0, 6}, true);
    Combat::Knockback(boss, {1, 0}, 100, 900);
    stage.Run(0.2f);
    EXPECT_GT(boss.Position().x, 2);
    EXPECT_LT(boss.Position().x, BattleView::Current->MaxX());
}

TEST_F(Units, EveryFightingKindWalksInFromFarOutsideAndHits) {
    Prepare();
    for (const AllyType kind : {AllyType::SPEAR, AllyType::ARCHER, AllyType::WIZARD, AllyType::BLADE}) {
        StartBattle();
        const EnemyObject& dummy = Dummy({0, 9});
        Ally(kind, {-14, 1});
        EXPECT_TRUE(RunUntil([&] { return Loss(dummy) > 0; }, 20)) << EnumName(kind);
    }
}

TEST_F(Units, EveryEnemyTemplateReachesAndHurtsAnAllyAlsoAsABoss) {
    Prepare();
    auto& bosses = SOContainer::GetSO<BossStats>()->_bossStats;
    for (const EnemyType type : EnumValues<EnemyType>()) bosses.push_back({type, 1000, 1});
    for (const std::string kind :
         {"enemy_spear", "enemy_archer", "enemy_wizard", "enemy_blade", "enemy_axe", "enemy_canon", "enemy_gunner",
          "enemy_balista", "enemy_catapults", "enemy_tanker", "boss_lich", "boss_spider", "boss_golem"}) {
        for (const bool isBoss : {false, true}) {
            StartBattle();
            AllyObject& ally = Ally(AllyType::SPEAR, {0, 2}, 1e6f);
            // The stun of 100 seconds outlasts the 90 second limit, so the ally stays a passive
            // target and the enemy has to come within reach by itself.
            ally.Stun(100);
            Enemy(kind, {4, 11}, isBoss);
            EXPECT_TRUE(RunUntil([&] { return Loss(ally) > 0; }, 90)) << kind << (isBoss ? " as a boss" : "");
        }
    }
}

TEST_F(Units, EnemiesAndWallsGrowWithTheLevelAndABossWithTheTierAlone) {
    Begin("['=']");
    const float wallHP = Level().WallObjects()[0]->CurrentHP();
    for (int i = 0; i < 5; ++i) SessionPref::NextTierDungeon(0);
    JumpToLevel(1);
    EXPECT_FLOAT_EQ(Level().WallObjects()[0]->CurrentHP(), wallHP * 1.12f);

    const EnemyObject& tanker = Enemy("enemy_tanker", {-4, 9});
    EXPECT_FLOAT_EQ(tanker.CurrentHP(), 112);
    EXPECT_FLOAT_EQ(tanker.damage, 1.11f);

    EnemyObject& boss = Enemy("boss_golem", {4, 9}, true);
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 200);
    EXPECT_FLOAT_EQ(boss.damage, 10);
    boss.Stun(1);
    EXPECT_FALSE(boss.IsStunned());
    Kill(boss);
    EXPECT_EQ(OnField<EffectDestroy>().size(), 2U);
}

TEST_F(Units, AKillPaysTheWorthOfTheKillersTargetEvenOneJustGone) {
    Begin();
    int kills = 0;
    GameSignals::OnDestroyEnemy.AddListener([&] { ++kills; });
    EnemyObject& target = Dummy({0, 5});
    // The half shows the rounding: each kill by the archer pays 6, and two pay 12 instead of 13,
    // so the fraction is dropped at every payment.
    target.rawHP = 6.5f;
    EnemyObject* others[] = {&Dummy({-3, 12}), &Dummy({3, 12}), &Dummy({0, 12})};
    AllyObject& archer = Ally(AllyType::ARCHER);
    ASSERT_TRUE(RunUntil([&] { return archer.IsAttacking(); }));

    others[0]->GetDamage(DUMMY_HP, &archer);
    EXPECT_EQ(SessionPref::GetCurrentBattleMoney(), 6);

    // The frame that removes the target passes without a step in which to choose another.
    GameManager::Instance->_gameState = GameState::PAUSE;
    Kill(target);
    stage.Frame();
    ASSERT_EQ(archer.CurrentTarget(), nullptr);
    others[1]->GetDamage(DUMMY_HP, &archer);
    EXPECT_EQ(SessionPref::GetCurrentBattleMoney(), 12);
    EXPECT_EQ(SessionPref::GetCrowArchie(), 2);
    // Three enemies have died by now, but the target removed through Kill adds neither a crown nor
    // a signal.
    EXPECT_EQ(kills, 2);
}

TEST_F(Units, ADungeonPaysFivefoldWithoutCrownsAndKeepsUnitsInItsArena) {
    Prepare();
    SessionPref::ActiveDungeon(true);
    StartBattle();
    EnemyObject& dummy = Dummy({0, 9});
    AllyObject& ally = Ally(AllyType::SPEAR, {-12, 20});
    // No frame has run since the ally was made, so its place is limited on creation.
    EXPECT_EQ(ally.Position(), Vec2(-5, 14));

    SessionPref::SetBattleMoney(0);
    dummy.GetDamage(DUMMY_HP, &ally);
    EXPECT_EQ(SessionPref::GetCurrentBattleMoney(), 5 * dummy.rawHP);
    EXPECT_EQ(SessionPref::GetCrowArchie(), 0);
}

TEST_F(Units, BlessingsRaiseBlockMoneyAndCrowns) {
    Begin();
    for (const BlessingType type : EnumValues<BlessingType>()) {
        SOContainer::GetBlessing(type)->baseBlessingValue = 2.0f + static_cast<float>(type);
        SOContainer::GetBlessing(type)->playerInfo.activeTime = 100;
    }
    EnemyObject& dummy = Dummy({0, 9});
    AllyObject& ally = Ally(AllyType::SPEAR);
    ally.GetDamage(10, nullptr);
    dummy.GetDamage(DUMMY_HP, &ally);
    EXPECT_EQ(SessionPref::GetCurrentBattleMoney(), 2 * 3);
    EXPECT_EQ(Loss(ally), 10 - 3);
    EXPECT_EQ(SessionPref::GetCrowArchie(), 4);
}

TEST_F(Units, AnArcherRevivesOnceAndLeavesTheCountOnlyWhenItStaysDead) {
    Begin();
    SetStat(CardType::REVIVE_RATE, 100);
    AllyObject& archer = Ally(AllyType::ARCHER);
    SessionPref::AddArcher(1);

    // At a rate of 100 luck plays no part: the first death restores full health and keeps the
    // count, and the second is final only because the one revival is spent.
    Kill(archer);
    EXPECT_EQ(Loss(archer), 0);
    EXPECT_EQ(SessionPref::GetTotalArcher(), 1);
    Kill(archer);
    EXPECT_EQ(SessionPref::GetTotalArcher(), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"lost"});
}

TEST_F(Units, ABuffRecomputesWithTheAllysOwnTierAndReachesANewAllyLate) {
    Begin();
    SetStat(CardType::DEF_PERCENTAGE, 90);
    SessionPref::UpdateBuffBattle(BuffBattle::Dodge, 5);
    AllyObject& ally = Ally(AllyType::WIZARD);
    EXPECT_EQ(ally.dodgeRate, 80);

    ally.SetStatisticBuff(10);
    // Set below the maximum to show what the HP buff does to each: the current value gains the
    // buff's 50, from 400 to 450, and is not refilled to the new maximum of 1050.
    ally.SetCurrentHP(400);
    SessionPref::UpdateBuffBattle(BuffBattle::HP, 50);
    EXPECT_EQ(ally.dodgeRate, 95);
    EXPECT_EQ(ally.rawHPReact, 1050);
    EXPECT_EQ(ally.CurrentHP(), 450);
}

TEST_F(Units, AHealerMendsTheHurtAllyWithTheLeastHealthBelow9999) {
    Begin();
    // One heal is worth 20. The unit at 50 of 65 comes first and stops at 65, not 70; the one at
    // 60 of 200 follows and has 80 after one heal. The unit at 5 of 5 has less health but is not
    // hurt, and 9999 already lies outside the limit.
    const std::pair<float, float> healthOfMaximum[] = {{5, 5}, {9999, 20'000}, {60, 200}, {50, 65}};
    std::vector<AllyObject*> army;
    for (const auto& [health, maximum] : healthOfMaximum) {
        army.push_back(&Ally(AllyType::SPEAR, {static_cast<float>(army.size()), 4}, maximum));
        army.back()->SetCurrentHP(health);
    }
    AllyObject& healer = Ally(AllyType::HEALER);
    healer.skillRate = 100;

    ASSERT_TRUE(RunUntil([&] { return !OnField<HealEffect>().empty(); }));
    EXPECT_EQ(army[3]->CurrentHP(), 65);
    ASSERT_TRUE(RunUntil([&] { return army[2]->CurrentHP() > 60; }));
    EXPECT_EQ(army[2]->CurrentHP(), 80);

    // Six more heals take the unit from 80 to 200. With nobody left to mend, the healer settles on
    // the least health in the army, the full unit at 5.
    stage.Run(12);
    EXPECT_EQ(healer.CurrentTarget(), army[0]);
    EXPECT_EQ(army[1]->CurrentHP(), 9999);
    EXPECT_EQ(LabelOf(*army[2]).Text(), "200");
    EXPECT_LE(OnField<HealEffect>().size(), 1U);
}

TEST_F(Units, AnEnemyHealerMendsUnitsAndNeverWalls) {
    Begin("['=']");
    WallObject& wall = *Level().WallObjects()[0];
    wall.GetDamage(1, nullptr);
    EnemyObject& patient = Dummy({2, 9});
    const EnemyObject& healer = Enemy("enemy_healer", {0, 9});
    // The wall is the only damaged thing during these two seconds, so a healer that took walls for
    // patients would have a target by now.
    stage.Run(2);
    EXPECT_EQ(healer.CurrentTarget(), nullptr);

    patient.GetDamage(5, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Loss(patient) < 5; }));
    EXPECT_EQ(Loss(patient), 4);
    EXPECT_EQ(Loss(wall), 1);
    EXPECT_EQ(OnField<HealEffectEnemy>().at(0)->object().Get<Image>()->color, Level().EnemyColor);
}

TEST_F(Units, AHealInTheFrameOfDeathDoesNotAllowASecondKill) {
    Begin();
    Dummy({0, 12});
    EnemyObject& victim = Dummy({0, 9});
    AllyObject& ally = Ally(AllyType::SPEAR);
    victim.GetDamage(DUMMY_HP, &ally);
    // No frame passes between these calls, so the dead unit can still be reached. Even if the heal
    // lifts its health above zero, the next blow must not earn another crown.
    victim.GetHeal(5, nullptr);
    victim.GetDamage(DUMMY_HP, &ally);
    EXPECT_EQ(SessionPref::GetCrowArchie(), 1);
}

TEST_F(Units, TheSpearSkillHitsThoseBesideTheTargetAndItsEffectWaitsOutAPause) {
    Begin();
    // The second dummy stands about 1.28 from the first and the third about 2.05, so the skill's
    // area has to end between them.
    const EnemyObject* dummies[] = {&Dummy({0, 3.05f}), &Dummy({1.2f, 3.5f}), &Dummy({-2, 3.5f})};
    Ally(AllyType::SPEAR).skillRate = 100;
    ASSERT_TRUE(RunUntil([&] { return Loss(*dummies[0]) > 0; }));
    EXPECT_EQ(Loss(*dummies[0]), 10);
    EXPECT_EQ(Loss(*dummies[1]), 10);
    EXPECT_EQ(Loss(*dummies[2]), 0);

    const Handle<AOESpearEffect> effect = OnField<AOESpearEffect>().at(0);
    GameManager::Instance->_gameState = GameState::PAUSE;
    stage.Run(3);
    EXPECT_TRUE(effect);
    GameManager::Instance->Resume();
    stage.Run(3);
    EXPECT_FALSE(effect);
}

TEST_F(Units, TheBladeSkillStunsForASecond) {
    Begin();
    SessionPref::UpgradeDungeonStat(AllyType::BLADE, TagType::Skill);
    const EnemyObject& tanker = Enemy("enemy_tanker", {0, 5});
    AllyObject& blade = Ally(AllyType::BLADE);
    ASSERT_TRUE(RunUntil([&] { return Loss(tanker) > 0; }));
    // Moved away so that no further hit renews the stun, which must hold 0.9 seconds after the
    // first hit and be over at 1.1.
    blade.object().SetWorldPosition({0, -8});
    stage.Run(0.9f);
    EXPECT_TRUE(tanker.IsStunned());
    stage.Run(0.2f);
    EXPECT_FALSE(tanker.IsStunned());
}

}  // namespace
