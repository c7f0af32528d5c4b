#pragma once

#include "engine/scene/component.h"

class TutorialStep;

// Hangs an arrow over a control until that control is clicked.
class TutorialArrow : public Component {
public:
    void Declare(Fields& fields) override;
    void ShowViews(Object& destination);
    void Hide();

    // The step that a click on the next destination completes, if any.
    TutorialStep* _step = nullptr;

private:
    Handle<Object> arrowTrs;
    // A copy hangs on the control, so that the arrow is not lost with it.
    Handle<Object> shown;
};
