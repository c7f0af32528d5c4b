#pragma once

#include "engine/scene/object.h"

// What becomes of an effect's object when it has played.
enum class Ending { stay, deactivate, destroy };

inline void ApplyEnding(Ending ending, Object& object) {
    if (ending == Ending::deactivate) object.SetActive(false);
    if (ending == Ending::destroy) object.Destroy();
}
