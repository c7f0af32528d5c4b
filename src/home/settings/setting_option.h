#pragma once

#include "engine/scene/component.h"

// The two looks of a switch.
class SettingOption : public Component {
public:
    void Declare(Fields& fields) override;
    void Active(bool active) const;

private:
    Handle<Object> on;
    Handle<Object> off;
};
