/*
 * Checks how text is laid out: shrinking, wrapping, alignment and inline tags. LayOutText takes
 * the text, a style and a box and returns the placed pieces with their bounds, the font size it
 * settled on and whether the text overflows. A box side of 0 sets no limit, which SizeOf uses to
 * measure text at its natural size.
 */
#include "engine/render/text.h"

#include <gtest/gtest.h>

#include "engine/core/run_state.h"
#include "engine/core/utf8.h"

namespace {

// The letters as they were placed, with a bar where a new line begins.
std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        // The y axis points up, so a piece lower than the one before it starts a new line.
        if (i > 0 && layout.pieces[i].position.y < layout.pieces[i - 1].position.y) lines += '|';
        lines += Utf8::Encode(layout.pieces[i].letter);
    }
    return lines;
}

Vec2 SizeOf(std::string_view text) { return LayOutText(text, {}, {0, 0}).bounds.Size(); }

TEST(Text, ShrinksToFitButNoFurtherThanItsMinimum) {
    const float width = SizeOf("Crownmarch").x;
    EXPECT_EQ(LayOutText("Crownmarch", {}, {width, 0}).fontSize, 44);

    const TextLayout shrunk = LayOutText("Crownmarch", {}, {width * 0.9f, 0});
    // Nine tenths of 44 is 39.6, and the size goes down to the whole number below so that the text
    // fits.
    EXPECT_EQ(shrunk.fontSize, 39);
    EXPECT_LE(shrunk.bounds.Size().x, width * 0.9f);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout cramped = LayOutText("Crownmarch", {}, {width / 2, 0});
    // Half the width would need a size of 22, but the default minimum stops it at 32, and the text
    // is reported as overflowing.
    EXPECT_EQ(cramped.fontSize, 32);
    EXPECT_TRUE(cramped.overflows);
}

TEST(Text, WrapsAtSpacesAndEndsWithAnEllipsis) {
    // A minimum equal to the default size of 44 rules out shrinking, so only wrapping and the
    // ellipsis are left to make the text fit.
    const TextStyle style{.minFontSize = 44, .wrap = true, .ellipsis = true};
    // Measured with the ellipsis included, so that two full lines have room for it. The space at
    // which a line breaks is dropped from the result.
    const Vec2 box = SizeOf("one two…\none two…");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"one two one", "one two|one"}, {"one\ntwo", "one|two"}, {"one two one two one", "one two|one two…"}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(LayOutText(text, style, box)), lines);
}

TEST(Text, AlignsToTheSidesOfItsBox) {
    const Vec2 box(400, 200);
    const TextStyle corner{.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    // The box is centered on the origin, so its top right corner is at half its size, (200, 100).
    EXPECT_LT(glm::distance(LayOutText("Hi", corner, box).bounds.max, box / 2.0f), 0.01f);
    EXPECT_LT(glm::length(LayOutText("Hi", {}, box).bounds.Center()), 0.01f);
}

TEST(Text, ReadsTagsAndShowsWhatIsNoTag) {
    Sprites::Load(TEST_ART);
    const TextStyle style{.icons = {Sprites::Find("disc")}};
    // The closing tags come in the order of opening, not nested, and each ends only its own
    // effect: c is back at 44 and has no color of its own.
    const auto pieces = LayOutText("<size=50%>a<color=gold>b</size></color>c<sprite index=0>", style, {0, 0}).pieces;
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].size, 22);
    EXPECT_EQ(pieces[1].color, Palette::GOLD);
    EXPECT_EQ(pieces[2].size, 44);
    EXPECT_FALSE(pieces[2].hasOwnColor);
    EXPECT_TRUE(pieces[3].icon == style.icons[0]);

    // A size that cannot be read stays as plain letters, whereas a well-formed sprite tag with an
    // index that has no icon shows nothing.
    EXPECT_EQ(Lines(LayOutText("1 < 2 <size=x> <sprite index=7>", style, {0, 0})), "1 < 2 <size=x> ");
    EXPECT_EQ(Lines(LayOutText("<size=9>é", {.rich = false}, {0, 0})), "<size=9>é");
    // No Stage is used here, so the test ends the run itself.
    EndRun();
}

}  // namespace
