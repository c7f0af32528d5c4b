#pragma once

#include <string>
#include <vector>

#include "services/analytics/analytics_service.h"

// What scenarios ask of the running game beside its texts and controls.

// Those sent since last asked.
std::vector<SentEvent> TakeEvents();
// The name of the control that a spotlight is on, or nothing.
std::string SpotlightedName();
// Of all kinds together.
int CardCopies();
// In the running battle.
bool HasTakenABuff();
