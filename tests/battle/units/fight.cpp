/*
 * Sets up battles with chosen units at chosen places and runs them frame by frame until something
 * happens. Prepare has to come before StartBattle, and Begin does both; Ally and Enemy need a
 * running battle, since they add to the current level.
 */
#include "battle/units/fight.h"

#include "framework/constants.h"

void Fight::Prepare(const std::string& map) {
    Stage::Define("levels/open_field", "{extends: levels/campaign, map: " + map + "}");
    LoadTables();
}

void Fight::Begin(const std::string& map) {
    Prepare(map);
    StartBattle();
}

AllyObject& Fight::Ally(AllyType type, Vec2 position, float hp, float power) {
    AllyObject& ally = AddAlly(type, hp, power);
    ally.object().SetWorldPosition(position);
    stage.Frame();
    return ally;
}

EnemyObject& Fight::Enemy(const std::string& kind, Vec2 position, bool isBoss) {
    EnemyObject& enemy = Template<EnemyObject>("units/" + kind).CreateAt(position, 180, &Level().object());
    enemy.isBoss = isBoss;
    if (isBoss) enemy.SetScale(GameplayConstance::SIZE_SCALE_BOSS);
    Level().OnEnemyAdd(enemy);
    stage.Frame();
    return enemy;
}

EnemyObject& Fight::Dummy(Vec2 position) {
    EnemyObject& dummy = Enemy("enemy_spear", position);
    // Both values are set, since Loss is the difference between them and must start at 0.
    dummy.rawHPReact = DUMMY_HP;
    dummy.SetCurrentHP(DUMMY_HP);
    dummy.Stun(1e6f);
    return dummy;
}

bool Fight::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Counts frames: 10 seconds at 30 a second allow 300, with the condition checked before each
    // and after the last.
    for (int frames = RoundToInt(static_cast<double>(seconds) * stage.fps); !condition(); --frames) {
        if (frames == 0) return false;
        stage.Frame();
    }
    return true;
}

void Fight::RunOneAttack(const BaseObject& victim) {
    RunUntil([&] { return Loss(victim) > 0; });
    stage.Run(0.5f);
}
