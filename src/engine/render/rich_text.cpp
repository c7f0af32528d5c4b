/*
 * Turns tagged text into a flat list of pieces, each holding the size and colour in force where it
 * stands. The text is eaten from the front: a tag is tried first and changes the stacks of open
 * sizes and colours or adds an icon, and failing that one letter is taken. A tag that is not
 * understood stays in the text as plain letters.
 */
#include "engine/render/rich_text.h"

#include <charconv>
#include <optional>

#include "engine/core/utf8.h"

namespace {

constexpr float MAX_TAGGED_SIZE = 1000;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeSuffix(std::string_view& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(1);
    return true;
}

// The number must fill the text: "12px" and an empty text both fail.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size();
}

// A closing tag with nothing open still counts as understood, so it vanishes from the text.
template <class T>
bool Close(std::vector<T>& open) {
    if (!open.empty()) open.pop_back();
    return true;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : style(style) {}

    std::vector<TextLayout::Piece> Parse(std::string_view text) {
        pieces.reserve(text.size());
        while (!text.empty()) {
            if (style.rich && TakeTag(text)) continue;
            const char32_t letter = Utf8::TakeLetter(text);
            // The tab itself fails the next test, as do the other control characters except the
            // line break, so "\r\n" leaves only "\n".
            if (letter == '\t') Add(' ');
            if (letter >= ' ' || letter == '\n') Add(letter);
        }
        // The pieces are moved out, so a parser serves for one text.
        return std::move(pieces);
    }

private:
    // Takes nothing from the text on failure, so the '<' in "a<b" becomes a letter and parsing
    // goes on behind it.
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (TakePrefix(tag, "size=")) return OpenSize(tag);
        if (TakePrefix(tag, "color=")) return OpenColor(tag);
        return TakePrefix(tag, "sprite index=") && AddIcon(tag);
    }

    bool OpenSize(std::string_view value) {
        const bool isShare = TakeSuffix(value, '%');
        float size = 0;
        const bool isSound = ParseWhole(value, size) && size > 0 && size <= MAX_TAGGED_SIZE;
        if (!isSound) return false;
        // A percentage is of the label's own size, not of the enclosing tag's: at a font size of
        // 20, "50%" inside "size=40" gives 10.
        sizes.push_back(isShare ? style.fontSize * size / 100 : size);
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    // An icon that the label does not have leaves nothing behind.
    bool AddIcon(std::string_view value) {
        // The slash goes before the space, so "3", "3/" and "3 /" all give 3.
        TakeSuffix(value, '/');
        TakeSuffix(value, ' ');
        std::size_t index = 0;
        if (!ParseWhole(value, index)) return false;
        if (index < style.icons.size() && style.icons[index]) Add(0, style.icons[index]);
        return true;
    }

    void Add(char32_t letter, Sprite icon = {}) {
        pieces.push_back({.letter = letter,
                          .icon = icon,
                          .size = sizes.empty() ? style.fontSize : sizes.back(),
                          .hasOwnColor = !colors.empty(),
                          .color = colors.empty() ? Color() : colors.back()});
    }

    const TextStyle& style;
    std::vector<TextLayout::Piece> pieces;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

std::vector<TextLayout::Piece> ParseRichText(std::string_view utf8, const TextStyle& style) {
    return Parser(style).Parse(utf8);
}
