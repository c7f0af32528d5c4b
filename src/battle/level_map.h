#pragma once

#include <vector>

#include "engine/scene/template.h"

// A level drawn as text, a letter to a cell, with the player's side at the bottom:
//
//     map:
//       - "- o B o -"     o  spawn point     -  fallback spawn point     .  open ground
//       - ". # # # ."     any other letter is the wall or enemy that `legend` gives for it
struct LevelMap {
    struct Piece {
        Template<Object> kind;
        Vec2 position;
    };

    // Reads `map`, `legend`, `cellSize` and `mapTop`, the middle of the first row.
    void Declare(Fields& fields);

    std::vector<Piece> pieces;
    std::vector<Vec2> points;
    std::vector<Vec2> fallbackPoints;
};
