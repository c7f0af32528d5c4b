#pragma once

#include "framework/game_signal.h"

namespace ArmyBonus {

// A blessing or the VIP level now gives another bonus; a running battle answers by working out its army's stats anew.
inline GameSignal<> OnChanged;

}  // namespace ArmyBonus
