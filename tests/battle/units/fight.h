#pragma once

#include <functional>

#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "engine/scene/scenes.h"
#include "support/battle_stage.h"

// A battle on a field that holds only what the test puts there. Allies appear at (0, 2).
class Fight : public BattleStage {
protected:
    static constexpr float DUMMY_HP = 1000;

    // Loads the tables, with that map for the first chapter's levels.
    static void Prepare(const std::string& map = "[.]");
    void Begin(const std::string& map = "[.]");

    // These three run a frame, so that the unit has started.
    AllyObject& Ally(AllyType type, Vec2 position = {0, 2}, float hp = 100, float power = 10);
    EnemyObject& Enemy(const std::string& kind, Vec2 position, bool isBoss = false);
    // An enemy that stands still and never strikes.
    EnemyObject& Dummy(Vec2 position);

    // Whether the condition came to hold within that much real time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    // Until that unit is hurt, and half a second more for the rest of the same attack.
    void RunOneAttack(const BaseObject& victim);

    static float Loss(const BaseObject& unit) { return unit.rawHPReact - unit.CurrentHP(); }

    template <class T>
    static std::vector<T*> OnField() {
        std::vector<T*> found;
        for (const Object* root : Scenes::Roots()) {
            std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(found));
        }
        return found;
    }
};
