#pragma once

#include "engine/scene/component.h"

// The base of the five tab screens.
class MenuUI : public Component {
public:
    void Active(bool active) {
        if (active && !object().IsActiveSelf()) OnActive();
        object().SetActive(active);
    }

protected:
    virtual void OnActive() = 0;
};
