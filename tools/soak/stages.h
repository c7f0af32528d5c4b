#pragma once

#include "engine/core/random.h"

enum class Stage { Fresh, MidGame, LateGame };

// Turns a new save into one of that stage, with money to spend and rewards still to claim.
void PrepareSave(Stage stage, RandomGenerator& random);
