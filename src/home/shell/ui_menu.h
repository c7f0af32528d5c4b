#pragma once

#include <string>

#include "engine/ui/button.h"

// One tab of a row of tabs.
struct UIMenu {
    void Declare(Fields& fields);

    // A click on the button runs the callback, which closes the other tabs, and then opens this one.
    void Init(Action callback) const;
    void OnClick(const Action& callback) const;
    void Active(bool isActive) const;

    std::string Title;
    std::string EventName;
    Handle<Button> button;
    Handle<Object> UI;
    // Unless they are named, the button's children "on" and "off".
    Handle<Object> on;
    Handle<Object> off;
};
