#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;

// One row of a list of stats.
class StatInfo : public Component {
public:
    void Declare(Fields& fields) override;
    // Without a picture the row keeps its authored one.
    void Init(std::string nameStat, std::string statNumber, Sprite picture = {}) const;

private:
    Handle<Label> nameStatTxt;
    Handle<Label> statNumberTxt;
    Handle<Image> icon;
};
