#pragma once

#include "config/so_dungeon.h"
#include "config/so_stage_data.h"

// The rows of the tables that the run stands on. A row that does not exist throws.
namespace RunTables {

const SOStageData::StageData& Chapter();
// False once the chapter's last level is won.
bool HasLevel();
const SOStageData::LevelData& Level();

const SODungeon::DungeonLevel& Dungeon();
// False once the dungeon's last wave is won.
bool HasWave();
const SODungeon::DungeonWave& Wave();

}  // namespace RunTables
