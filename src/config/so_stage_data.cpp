/*
 * Reads the chapters and expands their compact level lists into one entry for each level. A colour
 * or layout may be written as "random", which is kept as a flag and settled later from the shared
 * lists. Those lists are needed only if some chapter makes use of them.
 */
#include "config/so_stage_data.h"

#include "config/rows.h"
#include "engine/core/random.h"

namespace {

constexpr std::string_view RANDOM = "random";

// Consecutive levels with the same enemies, one for each layout.
struct Stretch {
    std::vector<SOStageData::LevelData> levels;

    void Declare(Fields& fields) {
        std::vector<EnemyType> enemies;
        Rows::ReadAtLeastOne(fields, "enemies", enemies);
        const DataNode& layouts = Rows::Required(fields, "layouts");
        fields.Check(layouts.IsList() && !layouts.items.empty(), "layouts", "a list of at least one layout");
        // Three layouts make three levels with the same enemies. A random one keeps its place but
        // has no template of its own.
        for (const DataNode& layout : layouts.items) {
            SOStageData::LevelData level{.isRandom = layout.text == RANDOM, .EnemyTypes = enemies};
            if (!level.isRandom) level.Template = Rows::ReadTemplate(layout);
            levels.push_back(std::move(level));
        }
    }
};

// Takes a copy, as it sorts, and the caller's order must stay. After sorting, equal kinds are
// neighbours and fail the strictly ascending test.
bool AreDistinct(std::vector<AllyType> kinds) {
    std::ranges::sort(kinds);
    return Rows::IsAscending(kinds);
}

}  // namespace

void SOStageData::StageData::Declare(Fields& fields) {
    fields.Required("icon", Icon);
    fields.Optional("scenery", scenery);
    const DataNode& color = Rows::Required(fields, "enemyColor");
    isRandomColor = color.text == RANDOM;
    if (!isRandomColor) ColorEnemy = ReadAs<Color>(color);
    Rows::ReadPositive(fields, "firstLevelEnemies", MinTotalEnemy);
    Rows::ReadAtLeastOne(fields, "startingKinds", DefaultAllyType);
    fields.Check(AreDistinct(DefaultAllyType), "startingKinds", "at most five kinds, each of them once");

    std::vector<Stretch> stretches;
    Rows::ReadAtLeastOne(fields, "levels", stretches);
    for (const Stretch& stretch : stretches) {
        // Stretches are joined in file order, so a level's number follows from the lengths before
        // it: after a stretch of 3 layouts, the next one starts at index 3.
        levelDatas.insert(levelDatas.end(), stretch.levels.begin(), stretch.levels.end());
    }
}

void SOStageData::EnemySpawnData::Declare(Fields& fields) {
    fields.Optional("enemySpawnTypes", enemySpawnTypes);
    fields.Required("Quantity", Quantity);
}

// A random stage draws anew on each call, so two calls may differ; keep the result where one
// colour is needed throughout.
Color SOStageData::GetColor(const StageData& stage) const {
    return stage.isRandomColor ? Random::Pick(colorRandomList) : stage.ColorEnemy;
}

void SOStageData::Declare(Fields& fields) {
    fields.Optional("randomLayouts", levelRandomList);
    fields.Optional("randomColors", colorRandomList);
    Rows::ReadAtLeastOne(fields, "chapters", StageDatas);
    // Checked here because a chapter cannot see the shared lists while it is read. A random pick
    // therefore has something to choose from.
    for (const StageData& stage : StageDatas) {
        fields.Check(!stage.isRandomColor || !colorRandomList.empty(), "randomColors",
                     "at least one, since a chapter's colour is random");
        fields.Check(std::ranges::none_of(stage.levelDatas, &LevelData::isRandom) || !levelRandomList.empty(),
                     "randomLayouts", "at least one, since a level's layout is random");
    }
}
