#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class ChangeColor : public Component {
public:
    // Tints every active picture on the object and below it.
    void ChangeAllColor(Color color) const;
};
