/*
 * Measures what stats and buffs do by fighting the same small battle without and with a boost. A
 * row in the table names the boost, the watch method that measures it and the expected Change.
 * Measure resets cards and stats, applies the boosts, starts a battle and calls the watch, which
 * reaches the one free ally through Recruit(). The loop at the end compares the runs and checks
 * that no CardType or BuffBattle lacks a row.
 */
#include <set>
#include <variant>

#include "battle/units/fight.h"
#include "battle/units/ranger_weapon.h"
#include "battle_ui/info_army_ui.h"
#include "config/formulas/card_stats.h"
#include "config/so_buff_battle.h"
#include "config/so_card.h"
#include "engine/scene/template_library.h"
#include "save/session_pref.h"

namespace {

using Stat = std::variant<CardType, BuffBattle>;

struct Boost {
    Stat stat;
    float amount;
};

// The expected value is plain × factor + added, so the defaults change nothing.
struct Change {
    float factor = 1;
    float added = 0;
};

Change Times(float factor) { return {.factor = factor}; }
Change Plus(float added) { return {.added = added}; }

// Battles with the real unit panels, whose one free ally has 10 damage. Each public member watches one thing.
class StatEffects : public Fight {
public:
    float FirstBlow() {
        // Only 1.05 from (0, 2), where allies appear, so there is little way to walk before the
        // blow.
        const EnemyObject& dummy = Dummy({0, 3.05f});
        RunUntil([&] { return Loss(dummy) > 0; });
        return Loss(dummy);
    }

    float DamageInTwentySeconds() {
        const EnemyObject& dummy = Dummy({0, 3.05f});
        stage.Run(20);
        return Loss(dummy);
    }

    // The bystander stands far off here and its loss is dropped; DamageBeside puts it 1.6 to the
    // side of the target and reads its loss instead.
    float DamageOfAnAttack() { return LossesOfAnAttack({4, 13}).first; }
    float DamageBeside() { return LossesOfAnAttack({1.6f, 5.5f}).second; }

    float StandingDistance() {
        const EnemyObject& dummy = Dummy({0, 12});
        stage.Run(6);
        return glm::distance(dummy.Position(), Recruit().Position());
    }

    float DistanceWalked() {
        Dummy({0, 14});
        stage.Run(2);
        return Recruit().Position().y - 2;
    }

    float ShotSpeed() {
        Dummy({0, 6.9f});
        RunUntil([] { return !OnField<RangerWeapon>().empty(); });
        const Object& shot = OnField<RangerWeapon>().at(0)->object();
        // Skips the first 0.05 seconds after the shot is seen, then takes the way covered in 0.1
        // seconds times 10 as units a second.
        stage.Run(0.05f);
        const float from = shot.WorldPosition().y;
        stage.Run(0.1f);
        return (shot.WorldPosition().y - from) * 10;
    }

    float DistancePushed() {
        const EnemyObject& dummy = Dummy({0, 3.05f});
        RunOneAttack(dummy);
        return dummy.Position().y - 3.05f;
    }

    float Health() { return Recruit().CurrentHP(); }

    float HealthAfterRest() {
        // HP_REGEN at 5 must add 15 in the 3.5 seconds, which fits three whole ticks of 5. The
        // half second keeps the end away from a tick.
        Recruit().GetDamage(50, nullptr);
        stage.Run(3.5f);
        return Health();
    }

    float LossToManyHits() {
        Recruit().rawHPReact = 1e6f;
        Recruit().SetCurrentHP(1e6f);
        // At 10 a hit the loss is 50000 at most, far from killing a unit with a million health. So
        // many hits also steady the chance in Dodge: at 50 percent the loss is 25000 with a spread
        // of about 350, well inside the tolerance of 1250.
        for (int i = 0; i < 5000; ++i) Recruit().GetDamage(10, nullptr);
        return Loss(Recruit());
    }

    float Survivors() {
        // Without a second unit the recruit would be the last ally, and its death would lose the
        // battle.
        Buy(1);
        Kill(Recruit());
        return Army();
    }

    float ArmyAfterOneBuy() { return Buy(1); }
    // The taps outnumber the cap, 25 in the level tests and 28 with a boost of 3, so the cap
    // decides the result.
    float LargestArmy() { return Buy(35); }
    float Money() { return SessionPref::GetCurrentBattleMoney(); }
    // The comma runs the kill first and returns what the second call reads.
    float MoneyForAKill() { return KillForPay(), Money(); }
    float CrownsForAKill() { return KillForPay(), SessionPref::GetCrowArchie(); }
    float MoneyOnNextLevel() { return JumpToLevel(1), Money(); }
    float CrownsOnNextLevel() { return JumpToLevel(1), SessionPref::GetCrowArchie(); }

protected:
    using Watch = float (StatEffects::*)();

    void SetUp() override {
        Prepare();
        // Buy taps the InfoArmyUI panels, so the scene needs the whole canvas besides the game
        // manager.
        TemplateLibrary::Add("scenes/Gameplay", DataNode::Parse(R"(
            children:
              GameManager: {components: [GameManager]}
              camera: {components: [Camera], field: 20}
              effects: {extends: battle/effects}
              sound: {extends: services/sound_manager}
              canvas: {extends: battle/canvas, minX: camera, maxX: camera, minY: camera, maxY: camera})",
                                                                "Gameplay.yaml"));
        while (SessionPref::IsTutorial()) SessionPref::NextTutorialStep();
    }

    // The boosts come from the workshop and the battle's buffs, and `card` from an equipped card.
    float Measure(AllyType kind, const std::vector<Boost>& boosts, Watch watch, const Boost* card = nullptr) {
        SOContainer::GetSO<SOStageData>()->StageDatas[0].DefaultAllyType = {kind};
        // Cards are taken off here and stats set to 0 below, so that nothing left from the
        // measurement before counts in this one.
        for (const CardType type : SessionPref::GetCardsActive()) SessionPref::RemoveCardActive(type);
        if (card) Equip(std::get<CardType>(card->stat), card->amount);
        for (const CardType type : EnumValues<CardType>()) SetStat(type, 0);
        for (const auto& [stat, amount] : boosts) {
            if (const auto* type = std::get_if<CardType>(&stat)) SetStat(*type, amount);
        }
        StartBattle();
        // Buffs are given to the running battle, while stats such as START_CASH must be there when
        // it starts.
        for (const auto& [stat, amount] : boosts) {
            if (const auto* type = std::get_if<BuffBattle>(&stat)) SessionPref::UpdateBuffBattle(*type, amount);
        }
        return (this->*watch)();
    }

private:
    static void Equip(CardType type, float amount) {
        auto& cards = SOContainer::GetSO<SOCard>()->CardStatDatas;
        // Builds on what GetStatActiveCard returns before this card is active, so it has to come
        // ahead of AddCardActive. The type must have an entry in CardStatDatas.
        std::ranges::find(cards, type, &SOCard::CardStatData::Type)->StatScaleDefault =
            SessionPref::GetStatActiveCard(type) + amount;
        SessionPref::AddCardCollection(type);
        SessionPref::AddCardActive(type);
    }

    static AllyObject& Recruit() { return *Level().AllyObjects().at(0); }
    static float Army() { return static_cast<float>(Level().GetCurrentTotalUnit()); }
    void KillForPay() { Dummy({0, 9}).GetDamage(DUMMY_HP, &Recruit()); }

    std::pair<float, float> LossesOfAnAttack(Vec2 bystanderPlace) {
        const EnemyObject& target = Dummy({0, 5.5f});
        const EnemyObject& bystander = Dummy(bystanderPlace);
        RunOneAttack(target);
        return {Loss(target), Loss(bystander)};
    }

    float Buy(int taps) {
        // Enough money that the price does not stop a tap.
        SessionPref::SetBattleMoney(1e9f);
        stage.Run(1);
        for (int i = 0; i < taps; ++i) stage.Tap(OnField<InfoArmyUI>().at(0)->object().Find("buyUnitBtn"));
        return Army();
    }
};

TEST_F(StatEffects, EveryCardStatAndBuffDoesInBattleWhatItPromises) {
    using enum AllyType;
    using C = CardType;
    using B = BuffBattle;
    using S = StatEffects;
    // A row gives the raised boost, the watch, the change, the kind of ally and what else is
    // needed. The numbers follow from the ally's 10 damage: CRITDMG at 50 makes a sure critical
    // blow 15, hence Plus(5). For hits of 10, BLOCK_DMG at 4 lets 6 through, hence Times(0.6).
    const struct {
        Boost raised;
        Watch watch;
        Change change;
        AllyType kind = SPEAR;
        // What it needs to have any effect.
        std::vector<Boost> given;
    } cases[] = {
        {{C::POWER, 0.5f}, &S::FirstBlow, Times(1.5f)},
        {{C::ASPD, 1}, &S::DamageInTwentySeconds, Times(2)},
        {{C::CRITRATE, 100}, &S::FirstBlow, Plus(5), SPEAR, {{C::CRITDMG, 50}}},
        {{C::CRITDMG, 80}, &S::FirstBlow, Plus(8), ARCHER, {{C::CRITRATE, 100}}},
        {{C::RANGE, 150}, &S::StandingDistance, Plus(1.5f), ARCHER},
        {{C::MSPD, 100}, &S::DistanceWalked, Times(2)},
        {{C::PROJECTILE_SPD, 300}, &S::ShotSpeed, Plus(3), ARCHER},
        {{C::AREA_DMG_RADIUS, 100}, &S::DamageBeside, Plus(10), WIZARD},
        {{C::BOUNCHING_RATE, 100}, &S::DamageBeside, Plus(10), ARCHER, {{C::BOUNCHING_COUNT, 1}}},
        {{C::BOUNCHING_COUNT, 1}, &S::DamageBeside, Plus(10), ARCHER, {{C::BOUNCHING_RATE, 100}}},
        {{C::MULTISHOT_RATE, 100}, &S::DamageOfAnAttack, Times(4), ARCHER, {{C::MULTISHOT_COUNT, 2}}},
        {{C::MULTISHOT_COUNT, 2.5f}, &S::DamageOfAnAttack, Plus(40), ARCHER, {{C::MULTISHOT_RATE, 100}}},
        {{C::HP, 0.5f}, &S::Health, Times(1.5f)},
        {{C::HP_REGEN, 5}, &S::HealthAfterRest, Plus(15)},
        {{C::DEF_PERCENTAGE, 100}, &S::LossToManyHits, Times(0.2f)},
        {{C::BLOCK_DMG, 4}, &S::LossToManyHits, Times(0.6f)},
        {{C::KNOCKBACK_RATE, 100}, &S::DistancePushed, Plus(1.5f), SPEAR, {{C::KNOCKBACK_FORCE, 150}}},
        {{C::KNOCKBACK_FORCE, 200}, &S::DistancePushed, Plus(2), SPEAR, {{C::KNOCKBACK_RATE, 100}}},
        {{C::REVIVE_RATE, 100}, &S::Survivors, Plus(1)},
        {{C::MAX_UNIT, 3}, &S::LargestArmy, Plus(3)},
        {{C::CASH_ON_KILL, 1}, &S::MoneyForAKill, Times(2)},
        {{C::CASH_ON_LEVEL, 7}, &S::MoneyOnNextLevel, Plus(7)},
        {{C::CROWNS_ON_KILL, 1}, &S::CrownsForAKill, Times(2)},
        {{C::CROWNS_ON_LEVEL, 7}, &S::CrownsOnNextLevel, Plus(7)},
        {{C::START_CASH, 7}, &S::Money, Plus(7)},
        {{C::INTEREST_ON_LEVEL, 5}, &S::MoneyOnNextLevel, Plus(50), SPEAR, {{C::START_CASH, 1000}}},
        {{B::Power, 50}, &S::FirstBlow, Times(1.5f), BLADE},
        {{B::HP, 50}, &S::Health, Times(1.5f)},
        {{B::BlockDMG, 4}, &S::LossToManyHits, Times(0.6f)},
        {{B::Dodge, 50}, &S::LossToManyHits, Times(0.5f)},
        {{B::CashOnKill, 7}, &S::MoneyForAKill, Plus(7)},
        {{B::MaxUnit, 3}, &S::LargestArmy, Plus(3)},
        {{B::AtkSpeed, 100}, &S::DamageInTwentySeconds, Times(2)},
        {{B::CritRate, 100}, &S::FirstBlow, Plus(5), SPEAR, {{C::CRITDMG, 50}}},
        {{B::MoveSpeed, 100}, &S::DistanceWalked, Times(2)},
        {{B::ReviveRate, 100}, &S::Survivors, Plus(1)},
        {{B::SpawnUnit, 100}, &S::ArmyAfterOneBuy, Plus(1)},
    };

    std::set<Stat> covered;
    // Taken by value, because raised is pushed onto the row's boosts further down.
    for (auto [raised, watch, change, kind, boosts] : cases) {
        SCOPED_TRACE(std::visit([](auto stat) { return std::string(EnumName(stat)); }, raised.stat));
        const float plain = Measure(kind, boosts, watch);
        const float expected = plain * change.factor + change.added;
        // If nothing were to change, the tolerance would be 0 and the row would prove nothing.
        ASSERT_NE(expected, plain);
        // Five percent of the change, not of the value: from 10 to 15 it is 0.25.
        const float tolerance = std::abs(expected - plain) * 0.05f;
        if (std::holds_alternative<CardType>(raised.stat)) {
            EXPECT_NEAR(Measure(kind, boosts, watch, &raised), expected, tolerance) << "as a card";
        }
        boosts.push_back(raised);
        EXPECT_NEAR(Measure(kind, boosts, watch), expected, tolerance);
        covered.insert(raised.stat);
    }
    // The variant keeps CardType::HP and BuffBattle::HP apart, so both count. A new value in
    // either enum fails here until it has a row.
    EXPECT_EQ(covered.size(), ENUM_COUNT<CardType> + ENUM_COUNT<BuffBattle>);
}

}  // namespace
