/*
 * Keeps a running sum per buff: updates of 2 and 3 read back as 5.
 */
#include "save/in_game_data.h"

#include "save/entries.h"

float BuffInGame::GetStat(BuffBattle type) { return FindOrAddEntry(Stats, &BuffInGameStat::Type, type).Value; }

void BuffInGame::UpdateStat(BuffBattle type, float value) {
    FindOrAddEntry(Stats, &BuffInGameStat::Type, type).Value += value;
}
