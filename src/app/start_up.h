#pragma once

#include "engine/scene/component.h"

// The first object of the first scene: reads the save and starts what depends on it.
class StartUp : public Component {
public:
    static inline Handle<StartUp> Instance;

private:
    void OnCreate() override;
    void OnDestroy() override;
};
