/*
 * Tries the shipped level layouts against the number of enemies the campaign can send onto them.
 * The constructor loads the tables, works out that number per layout into mostEnemies and starts a
 * battle; Enter then rewrites the first level of the first chapter and jumps to it. One test
 * counts the enemies that find a place, the other lets an army with enormous health fight until
 * nothing is left.
 */
#include <map>

#include "battle/game_manager.h"
#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "config/so_buff_battle.h"
#include "config/so_unit_template.h"
#include "engine/scene/time.h"
#include "save/session_pref.h"
#include "support/battle_stage.h"
#include "support/test_tables.h"

namespace {

// Whatever the balance makes of them. The damage matters because healers heal by it.
void MakeEnemiesFrail() {
    for (EnemyTemplateContainer& kind : SOContainer::GetSO<SOUnitTemplate>()->enemyTemplateContainers) {
        std::vector<StatisticDefault>& own = kind.StatisticDefault;
        // The new entries go in front and the shipped ones stay behind them, so this relies on a
        // lookup taking the first entry of a type.
        own.insert(own.begin(), {{StatisticType::HP, 15}, {StatisticType::Damage, 5}});
    }
}

// Every shipped layout, with the most enemies that the campaign sends onto it.
class Layouts : public BattleStage {
protected:
    Layouts() {
        LoadTables();
        TestTables::LoadShipped();
        SOContainer::GetSO<SOBuffBattle>()->LevelActive.clear();
        MakeEnemiesFrail();
        const SOStageData& table = *SOContainer::GetSO<SOStageData>();
        for (const SOStageData::StageData& chapter : table.StageDatas) {
            // The count grows by one a level: a chapter that starts at 4 and has three levels
            // sends 4, 5 and 6. A random level may use any layout in levelRandomList, so its count
            // goes to them all.
            int enemies = chapter.MinTotalEnemy;
            for (const SOStageData::LevelData& level : chapter.levelDatas) {
                for (const auto& layout : level.isRandom ? table.levelRandomList : std::vector{level.Template}) {
                    mostEnemies[layout.Name()] = std::max(mostEnemies[layout.Name()], enemies);
                }
                ++enemies;
            }
        }
        StartBattle();
    }

    void Enter(const std::string& layout, int enemies) {
        SOStageData::StageData& chapter = SOContainer::GetSO<SOStageData>()->StageDatas.front();
        const auto kinds = EnumValues<EnemyType>();
        chapter.MinTotalEnemy = enemies;
        chapter.levelDatas.front() = {.Template = Template<>(layout), .EnemyTypes = {kinds.begin(), kinds.end()}};
        JumpToLevel(0);
    }

    std::map<std::string, int> mostEnemies;
};

TEST_F(Layouts, HaveRoomForAllTheirEnemies) {
    for (const auto& [layout, enemies] : mostEnemies) {
        // With no enemies sent, what stands there was placed by the layout itself. If that is 2
        // and the campaign sends 10, then 12 must stand.
        Enter(layout, 0);
        const int placed = static_cast<int>(Level().EnemyObjects().size());
        Enter(layout, enemies);
        EXPECT_EQ(Level().EnemyObjects().size(), placed + enemies) << layout;
    }
}

class LayoutBattles : public Layouts, public testing::WithParamInterface<std::pair<AllyType, int>> {};

// The army cannot die and kills with a few hits, so only being stuck can keep it from winning.
TEST_P(LayoutBattles, AreFoughtToTheEndWithinSight) {
    constexpr double PATIENCE = 150;
    const Rect sight{{-6.75f, -0.7f}, {6.75f, 15.9f}};
    const auto [kind, count] = GetParam();
    for (int i = 0; i < count; ++i) AddAlly(kind, 1e9f, 30);
    stage.fps = 30;

    for (const auto& [layout, enemies] : mostEnemies) {
        Enter(layout, enemies);
        const double start = Time::Now();
        int longestOutOfSight = 0;
        for (int outOfSight = 0; GameManager::IsPlaying() && Time::Now() < start + PATIENCE; stage.Frame()) {
            const auto isSeen = [&](const Handle<EnemyObject>& enemy) { return sight.Contains(enemy->Position()); };
            // Counts frames in a row with some enemy outside the rectangle and falls back to 0
            // once they are all inside. At 30 frames a second the limit below is 150 such frames.
            outOfSight = std::ranges::all_of(Level().EnemyObjects(), isSeen) ? 0 : outOfSight + 1;
            longestOutOfSight = std::max(longestOutOfSight, outOfSight);
        }
        EXPECT_EQ(Level().GetAllTransformLevelObject().size(), 0) << layout;
        EXPECT_LT(longestOutOfSight, 5 * stage.fps) << layout;
    }
}

INSTANTIATE_TEST_SUITE_P(, LayoutBattles,
                         testing::Values(std::pair(AllyType::SPEAR, 1), std::pair(AllyType::SPEAR, 25),
                                         std::pair(AllyType::ARCHER, 1), std::pair(AllyType::WIZARD, 3),
                                         std::pair(AllyType::BLADE, 2)),
                         [](const auto& row) {
                             // The count belongs in the name, because SPEAR comes twice and
                             // googletest wants unique names.
                             return std::string(EnumName(row.param.first)) + std::to_string(row.param.second);
                         });

}  // namespace
