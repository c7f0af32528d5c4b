#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 44;
    // Text that does not fit its box shrinks, down to this size.
    float minFontSize = 32;
    TextAlign align = TextAlign::Center;
    // Middle centres the capitals, so that one line looks centred on a button.
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    // Rich text reads <size=60%>, <size=40>, <color=#E46262>, their closing tags and <sprite index=0>.
    bool rich = true;
    // Ends text that still does not fit with an ellipsis.
    bool ellipsis = false;
    // The outline's reach beyond the letters, as a share of the font size.
    float outline = 0.1f;
    Color outlineColor = Palette::INK;
    // What <sprite index=N> draws.
    std::vector<Sprite> icons;
};

// Text placed in a box whose centre is the origin. It is the same on every screen and needs no window.
struct TextLayout {
    struct Piece {
        // A letter at its pen position on the baseline, or an icon at its centre.
        char32_t letter = 0;
        Sprite icon;
        Vec2 position{0};
        // A letter's font size, or an icon's height.
        float size = 0;
        bool hasOwnColor = false;
        Color color;
    };

    std::vector<Piece> pieces;
    Rect bounds;
    // The size that the text was shrunk to.
    float fontSize = 0;
    bool overflows = false;
};

// A side of the box that is 0 sets no limit in that direction.
TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box);
