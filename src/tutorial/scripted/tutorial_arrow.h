#pragma once

#include "engine/scene/component.h"

// Hangs an arrow over a control until that control is clicked.
class TutorialArrow : public Component {
public:
    void Declare(Fields& fields) override;
    void ShowViews(Object& destination, Action completeStep);
    void Hide();

private:
    Handle<Object> arrowTrs;
    // A copy hangs on the control, so that the arrow is not lost with it.
    Handle<Object> shown;
};
