#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/action.h"

struct AnimationEvents {
    // As in: events.On("Attack", Callback(&CharacterObject::Attack));
    void On(std::string_view name, Action action) { actions.emplace_back(name, std::move(action)); }

    std::vector<std::pair<std::string_view, Action>> actions;
};

// A second base for a component whose members the clips on its object, or below it, may call.
class AnimationListener {
public:
    // Like Declare, it also runs on inert copies and does nothing else.
    virtual void DeclareEvents(AnimationEvents& events) = 0;

protected:
    ~AnimationListener() = default;
};
