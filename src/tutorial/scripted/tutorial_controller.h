#pragma once

#include <vector>

#include "framework/singletons.h"
#include "tutorial/scripted/tutorial_data.h"

class FocusItem;
class TutorialArrow;

// Runs tutorials that are written as data. The game starts none at present.
class TutorialController : public BehaviourSingleton<TutorialController> {
public:
    void Declare(Fields& fields) override;
    // Does nothing for a tutorial that is complete or not listed.
    void StartTutorial(TutorialType type);

    // For whoever starts the dungeon's tutorial. The runner does not read it.
    float currentUnlockDungeon = 0;

private:
    void OnCreate() override;
    Routine Run(TutorialData* tutorial);
    void Show(TutorialStep& step, Object& control);
    void RetireIfAllComplete();

    std::vector<TutorialData> tutorials;
    Handle<TutorialArrow> arrow;
    Handle<FocusItem> focusItem;
    RoutineHandle running;
};
