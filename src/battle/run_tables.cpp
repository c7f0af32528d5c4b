/*
 * Looks rows up by the session's current indices afresh on every call, so a reference taken
 * earlier does not move on with them; level and wave share one index.
 */
#include "battle/run_tables.h"

#include "save/session_run.h"

namespace RunTables {

const SOStageData::StageData& Chapter() {
    return SOContainer::GetSO<SOStageData>()->StageDatas.at(SessionPref::GetCurrentChapter());
}

// With 10 levels, index 9 has the last row and index 10 gives false.
bool HasLevel() { return SessionPref::GetCurrentLevel() < std::ssize(Chapter().levelDatas); }
const SOStageData::LevelData& Level() { return Chapter().levelDatas.at(SessionPref::GetCurrentLevel()); }

const SODungeon::DungeonLevel& Dungeon() {
    return SOContainer::GetSO<SODungeon>()->DungeonLevels.at(SessionPref::GetCurrentDungeonIndex());
}

bool HasWave() { return SessionPref::GetCurrentLevel() < std::ssize(Dungeon().DungeonWaves); }
const SODungeon::DungeonWave& Wave() { return Dungeon().DungeonWaves.at(SessionPref::GetCurrentLevel()); }

}  // namespace RunTables
