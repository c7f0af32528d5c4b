#pragma once

#include "balance/run_report.h"

class AutoPlayer;
class Driver;

// Each goes from the home screen into a battle, lets the player fight it out, and comes home again.
// They throw PlaytestError when a level does not end.
namespace Battles {

// Of the newest chapter.
RunReport FightChapter(Driver& driver, AutoPlayer& player);
// Wave after wave, until one is lost or the last is won.
RunReport FightDungeon(Driver& driver, AutoPlayer& player, int dungeon);

}  // namespace Battles
