#pragma once

#include <vector>

#include "engine/scene/component.h"

class Button;

// A step advances as its spotlight appears, so the hint for a spotlight carries the number of the step after it.
struct TutorialModel {
    void Declare(Fields& fields);

    Handle<Object> UI;
    int step = 0;
};

// Shows the hint of the saved tutorial step.
class TutorialBattleUI : public Component {
public:
    void Declare(Fields& fields) override;

    // A screen may name the controls that its hints speak of. Showing the hints does not need them.
    Handle<Button> playBtn;
    Handle<Button> workShopBtn;
    Handle<Button> defendTabBtn;
    Handle<Button> upgradeBlockDMGBtn;

    // Once the last step is done: every step's hint makes way for the farewell, for good.
    void SayFarewell();

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnDestroy() override;
    void Init();

    std::vector<TutorialModel> _tutorialModels;
    Handle<Object> farewellHint;
    bool isFarewell = false;
};
