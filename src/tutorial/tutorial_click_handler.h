#pragma once

#include <utility>

#include "engine/ui/pointer.h"

// Hears the next click on its object, beside the object's own handlers, and then leaves.
class TutorialClickHandler : public PointerHandler {
public:
    void SetClickAction(Action action) { _onClick = std::move(action); }

private:
    void OnPointerClick() override {
        if (const Action action = std::exchange(_onClick, nullptr)) action();
        Remove();
    }

    Action _onClick;
};
