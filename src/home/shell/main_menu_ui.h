#pragma once

#include "engine/scene/component.h"

// The root of everything on the home screen. It is hidden while a battle runs.
class MainMenuUI : public Component {
public:
    static inline Handle<MainMenuUI> Instance;

    // Changes to the battle scene, and hides the menu once the screen is covered.
    static void EnterBattle();

private:
    void OnCreate() override;
};
