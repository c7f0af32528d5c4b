#pragma once

#include "battle/units/base_object.h"

// A fixed piece of the enemy's side, which allies must break to win the level.
class WallObject : public BaseObject {
public:
    void Death() override;

private:
    void OnStart() override;
};
