#pragma once

#include "engine/core/action.h"

class Driver;

// A player who is past the tutorial, has every feature, and nothing waiting to be pointed at or rated.
namespace SettledPlayer {

// For DriverOptions::prepare. `change` may go through SessionPref or write to the records themselves.
void WriteSave(const Action& change = {});
// Runs from the loading screen or a battle's end to the home screen.
void AwaitHome(Driver& game);

}  // namespace SettledPlayer
