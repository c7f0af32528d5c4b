#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Button;

// The base of every popup. A derived class that overrides Declare or OnDestroy calls these too.
class PopupUI : public Component {
public:
    void Declare(Fields& fields) override;

protected:
    void OnDestroy() override { effect.Kill(); }

    // The usual opening: the body pops in.
    void PlayOpening(float seconds = 0.5f);
    // Has the button close the newest popup.
    static void CloseOnClick(const Handle<Button>& button);

    // The body, without the shade behind it.
    Handle<Object> mainUI;
    Tween effect;
};
