#pragma once

// SessionPref is the only way to the player's progress. Every change alters its record, stores that record whole, and
// then notifies. A negative amount pays, and the caller checks the balance first.
// The operations that also read a table are in config/formulas/.

#include "save/session_cards.h"
#include "save/session_dungeon.h"
#include "save/session_player.h"
#include "save/session_records.h"
#include "save/session_rewards.h"
#include "save/session_run.h"
