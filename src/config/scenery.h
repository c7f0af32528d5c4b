#pragma once

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"

// What a chapter or a dungeon is fought on.
struct Scenery {
    Sprite ground;
    // Fills a screen that is wider than the picture.
    Color edge;

    void Declare(Fields& fields) {
        fields.Required("ground", ground);
        fields.Required("edge", edge);
    }
};
