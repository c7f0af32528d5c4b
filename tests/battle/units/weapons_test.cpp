/*
 * Fires single shots at standing dummies or walls and compares the damage each target has lost.
 * Fire builds a template for the shot and launches it from a fixed place; the test then adjusts
 * skill, bounce, knockback or owner before any stage time passes. LossesAfter runs the stage and
 * reads the losses in the level's enemy order, which the expected lists follow.
 */
#include "battle/game_manager.h"
#include "battle/units/fight.h"
#include "battle/units/ranger_weapon.h"
#include "battle/units/wall_object.h"
#include "save/session_run.h"

namespace {

using Losses = std::vector<float>;

class Weapons : public Fight {
protected:
    // From (0, 2) up the field, with 10 damage.
    static RangerWeapon& Fire(const std::string& shot, const std::string& layers = "layerTarget: enemy") {
        Stage::Define("shot" + shot, "{extends: shots/" + shot + ", layer: allyWeapon, " + layers + "}");
        RangerWeapon& bullet = Template<RangerWeapon>("shot" + shot).CreateAt({0, 2});
        bullet.Damage = 10;
        // The targets are asked for at the moment of firing, so the tests place their dummies
        // first.
        bullet.targets = Level().GetAllTransformLevelObject();
        return bullet;
    }

    Losses LossesAfter(float seconds) {
        stage.Run(seconds);
        Losses losses;
        for (const Handle<EnemyObject>& enemy : Level().EnemyObjects()) losses.push_back(Loss(*enemy));
        return losses;
    }
};

TEST_F(Weapons, EachShotHitsWhatItsKindShould) {
    const struct {
        std::string shot;
        bool skill;
        // Three in a file, then one beside the first.
        Losses losses;
    } cases[] = {{"arrow", false, {10, 0, 0, 0}},       {"arrow", true, {10, 10, 0, 0}},
                 {"bullet", true, {10, 0, 0, 0}},       {"bolt", false, {10, 10, 10, 0}},
                 {"cannonball", false, {10, 0, 0, 10}}, {"boulder", false, {10, 0, 0, 10}},
                 {"magic", false, {10, 0, 0, 0}},       {"magic", true, {20, 0, 0, 0}}};
    Prepare();
    for (const auto& [shot, skill, losses] : cases) {
        StartBattle();
        // The last dummy is about 1.5 from the first and the second is 2 away, so a blast of the
        // cannonball or boulder reaches the one beside but not the one behind.
        for (const Vec2 place : {Vec2(0, 8), Vec2(0, 10), Vec2(0, 12), Vec2(1.38f, 7.4f)}) Dummy(place);
        const Handle<RangerWeapon> bullet = Fire(shot);
        if (skill) bullet->ActiveSkill();
        EXPECT_EQ(LossesAfter(10), losses) << shot << (skill ? " with the skill" : "");
        EXPECT_FALSE(bullet) << shot;
    }
}

TEST_F(Weapons, ABounceGoesOnToTheNearestOtherUntilTheCountIsSpent) {
    Begin();
    for (const Vec2 place : {Vec2(0, 8), Vec2(3, 8), Vec2(3.5f, 10), Vec2(-4, 12)}) Dummy(place);
    RangerWeapon& arrow = Fire("arrow");
    arrow.bouncingRate = 100;
    // From (0, 8) the nearest other is (3, 8), 3 away. From there (3.5, 10) is about 2.1 away,
    // nearer than going back, and then both bounces are spent.
    arrow.bouncingCount = 2;
    EXPECT_EQ(LossesAfter(4), (Losses{10, 10, 10, 0}));
}

TEST_F(Weapons, ABouncedSkillBoltKeepsItsDamageRadiusAndLook) {
    Begin();
    for (const Vec2 place : {Vec2(0, 8), Vec2(4, 7.4f), Vec2(4, 9)}) Dummy(place);
    RangerWeapon& bolt = Fire("magic");
    bolt.ActiveSkill();
    bolt.radiusScale = 100;
    bolt.bouncingRate = 100;
    bolt.bouncingCount = 1;
    ASSERT_TRUE(RunUntil([] { return Loss(*Level().EnemyObjects()[0]) > 0; }));
    EXPECT_TRUE(OnField<RangerWeapon>().at(0)->object().Find("skillUI")->IsActive());
    // A single bounce leads to one of the two dummies at x = 4, which are 1.6 apart. The other
    // loses 20 as well only if the widened radius and the skill's damage survive the bounce.
    EXPECT_EQ(LossesAfter(4), (Losses{20, 20, 20}));
}

TEST_F(Weapons, ContactsCountOnlyWhilePlayingAndOnASingleLayer) {
    Begin();
    Dummy({0, 8});
    Fire("bolt", "layerTarget: [enemy, ally]");
    EXPECT_EQ(LossesAfter(2), Losses{0});

    GameManager::Instance->_gameState = GameState::PAUSE;
    Fire("arrow");
    EXPECT_EQ(LossesAfter(2), Losses{0});
}

TEST_F(Weapons, AShotNeverPushesAWallAndPaysNothingOnceItsOwnerIsGone) {
    Begin("['#']");
    const Handle<WallObject> wall = Level().WallObjects()[0];
    const Vec2 place = wall->Position();
    RangerWeapon& push = Fire("bolt");
    push.Damage = 1;
    push.knockbackRate = push.knockbackForce = 100;
    stage.Run(2);
    EXPECT_EQ(Loss(*wall), 1);
    EXPECT_EQ(wall->Position(), place);

    // The healer keeps an ally on the field once the archer is killed.
    Ally(AllyType::HEALER, {3, 2});
    AllyObject& archer = Ally(AllyType::ARCHER);
    RangerWeapon& last = Fire("arrow");
    last.Damage = wall->CurrentHP();
    last.owner = archer;
    Kill(archer);
    EXPECT_TRUE(RunUntil([&] { return !wall; }));
    EXPECT_EQ(SessionPref::GetCurrentBattleMoney(), 0);
}

}  // namespace
