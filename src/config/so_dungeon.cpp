/*
 * Reads the dungeons with their waves, each made of a layout, timed enemy groups and a boss. A
 * wave names its boss by kind and copies the template from that boss's row, so the boss table has
 * to be loaded first.
 */
#include "config/so_dungeon.h"

#include "config/rows.h"
#include "config/so_boss_stat.h"

void SODungeon::QuestWave::Declare(Fields& fields) {
    fields.Required("count", TotalEnemy);
    fields.Check(TotalEnemy >= 0, "count", "0 or more");
    fields.Required("after", DelaySpawn);
    fields.Check(DelaySpawn >= 0, "after", "0 or more seconds");
    Rows::ReadAtLeastOne(fields, "enemies", EnemyTypeSpawn);
}

// Counts the groups only; the boss comes on top.
int SODungeon::DungeonWave::GetTotalEnemy() const {
    int total = 0;
    for (const QuestWave& group : QuestWaves) total += group.TotalEnemy;
    return total;
}

void SODungeon::DungeonWave::Declare(Fields& fields) {
    Template = Rows::ReadTemplate(Rows::Required(fields, "layout"));
    Rows::ReadAtLeastOne(fields, "groups", QuestWaves);
    fields.Check(QuestWaves.back().TotalEnemy > 0, "groups", "an enemy in the last group, whose death brings the boss");
    fields.Optional("randomBoss", IsRandomBoss);

    const SOBossStat* boss = SOContainer::GetBossStat(ReadAs<EnemyType>(Rows::Required(fields, "boss")));
    // Has to pass before the boss's template is read below, since the lookup gives null for a kind
    // without a row.
    fields.Check(boss != nullptr, "boss", "a kind that has a row in bosses.yaml");
    BossTemplate = boss->Template;
}

void SODungeon::DungeonLevel::Declare(Fields& fields) {
    fields.Required("title", Title);
    fields.Required("info", FeeInfo);
    fields.Required("fee", Fee);
    fields.Required("icon", Icon);
    fields.Optional("scenery", scenery);
    fields.Required("color", MainColor);
    Rows::ReadAtLeastOne(fields, "waves", DungeonWaves);
}

void SODungeon::Declare(Fields& fields) {
    fields.Required("waveCash", BonusCashWave);
    Rows::ReadAtLeastOne(fields, "dungeons", DungeonLevels);
    for (const DungeonLevel& dungeon : DungeonLevels) {
        // The amounts are shared by all dungeons, so the list must be as long as the longest one:
        // dungeons of 5 and 8 waves need 8 amounts.
        fields.Check(BonusCashWave.size() >= dungeon.DungeonWaves.size(), "waveCash",
                     "an amount for every wave of " + dungeon.Title);
    }
}
