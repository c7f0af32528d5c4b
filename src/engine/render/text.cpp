#include "engine/render/text.h"

#include <limits>
#include <span>

#include "engine/render/font.h"
#include "engine/render/rich_text.h"

namespace {

using Piece = TextLayout::Piece;

// As shares of the font size.
constexpr float LINE_HEIGHT = 1.15f;
constexpr float ICON_HEIGHT = 1.15f;
constexpr float ICON_MARGIN = 0.06f;
// However small its tag, an icon is sized as for letters this large, so that it can still be made out.
constexpr float MIN_ICON_SIZE = 0.85f;

constexpr char32_t ELLIPSIS = U'…';
// A box made from a text's own bounds must hold that text despite rounding.
constexpr float SLACK = 0.01f;

struct Line {
    std::span<Piece> pieces;
    float width = 0;
    // The size of its largest letters.
    float size = 0;
};

float IconHeight(const Piece& piece, float fontSize) {
    return std::max(piece.size, fontSize * MIN_ICON_SIZE) * ICON_HEIGHT;
}

float KerningBetween(const Piece& left, const Piece& right) {
    return left.icon || right.icon ? 0 : Font::Kerning(left.letter, right.letter) * std::min(left.size, right.size);
}

// Everything is measured at the style's full size. To shrink the text is to give it more room and scale the result.
class Typesetter {
public:
    Typesetter(std::string_view utf8, const TextStyle& style, Vec2 box)
        : style(style), box(box), pieces(ParseRichText(utf8, style)) {}

    TextLayout Run() {
        if (pieces.empty() || style.fontSize <= 0) return {.fontSize = style.fontSize};
        ShrinkToFit();
        if (style.ellipsis && !Fits()) CutToFit();
        return Place();
    }

private:
    void ShrinkToFit() {
        for (fontSize = style.fontSize;; fontSize = std::max(std::ceil(fontSize) - 1, smallest)) {
            BreakLines();
            if ((Fits() && !splitsWord) || fontSize <= smallest) return;
        }
    }

    float Scale() const { return fontSize / style.fontSize; }
    float Room(float side) const {
        return side > 0 ? (side + SLACK) / Scale() : std::numeric_limits<float>::infinity();
    }
    bool Fits() const { return Width() <= Room(box.x) && Height() <= Room(box.y); }

    float Width() const { return std::ranges::max(lines, {}, &Line::width).width; }

    // The space between lines is left off above the first and below the last.
    float Height() const {
        float height = 0;
        for (const Line& line : lines) height += line.size * LINE_HEIGHT;
        return height - (lines.front().size + lines.back().size) * (LINE_HEIGHT - 1) / 2;
    }

    float Advance(const Piece& piece) const {
        if (!piece.icon) return Font::Advance(piece.letter) * piece.size;
        const Vec2 shape = piece.icon->size;
        return IconHeight(piece, style.fontSize) * shape.x / shape.y + 2 * ICON_MARGIN * style.fontSize;
    }

    // How far a piece moves the pen, with the kerning that comes before it.
    float Step(std::span<const Piece> run, std::size_t index) const {
        return Advance(run[index]) + (index > 0 ? KerningBetween(run[index - 1], run[index]) : 0);
    }

    Line Measure(std::span<Piece> run) const {
        Line line{.pieces = run, .size = run.empty() ? style.fontSize : 0};
        for (std::size_t i = 0; i < run.size(); ++i) {
            line.width += Step(run, i);
            line.size = std::max(line.size, run[i].size);
        }
        return line;
    }

    void BreakLines() {
        lines.clear();
        splitsWord = false;
        for (auto start = pieces.begin();;) {
            const auto end = std::ranges::find(start, pieces.end(), U'\n', &Piece::letter);
            AddParagraph({start, end});
            if (end == pieces.end()) return;
            start = end + 1;
        }
    }

    void AddParagraph(std::span<Piece> rest) {
        do {
            const std::size_t count = style.wrap ? FirstLineLength(rest) : rest.size();
            lines.push_back(Measure(count < rest.size() ? WithoutEndSpaces(rest.first(count)) : rest));
            rest = rest.subspan(count);
            while (!rest.empty() && rest.front().letter == ' ') rest = rest.subspan(1);
        } while (!rest.empty());
    }

    static std::span<Piece> WithoutEndSpaces(std::span<Piece> run) {
        while (!run.empty() && run.back().letter == ' ') run = run.first(run.size() - 1);
        return run;
    }

    std::size_t CountFitting(std::span<const Piece> run, float room) const {
        std::size_t count = 0;
        while (count < run.size() && (room -= Step(run, count)) >= 0) ++count;
        return count;
    }

    std::size_t FirstLineLength(std::span<const Piece> run) {
        const std::size_t fitting = CountFitting(run, Room(box.x));
        if (fitting == run.size()) return fitting;
        for (std::size_t count = fitting; count > 0; --count) {
            if (run[count].letter == ' ') return count;
        }
        splitsWord = true;
        return std::max<std::size_t>(fitting, 1);
    }

    void CutToFit() {
        const std::size_t lineCount = lines.size();
        while (lines.size() > 1 && Height() > Room(box.y)) lines.pop_back();
        for (Line& line : lines) {
            const bool hidesMore = &line == &lines.back() && lines.size() < lineCount;
            if (hidesMore || line.width > Room(box.x)) EndWithEllipsis(line, hidesMore);
        }
    }

    // The ellipsis takes the place of the first piece that is cut, which may be the one that follows the line.
    void EndWithEllipsis(Line& line, bool hasFollower) {
        const float room = Room(box.x) - Font::Advance(ELLIPSIS) * line.size;
        const std::size_t fitting = std::min(CountFitting(line.pieces, room), line.pieces.size() - !hasFollower);
        const std::span<Piece> kept(line.pieces.data(), WithoutEndSpaces(line.pieces.first(fitting)).size() + 1);
        kept.back().letter = ELLIPSIS;
        kept.back().icon = {};
        line = Measure(kept);
    }

    float Left(float width) const {
        const float edge = box.x / Scale() / 2;
        if (style.align == TextAlign::Center) return -width / 2;
        return style.align == TextAlign::Left ? -edge : edge - width;
    }

    float Top() const {
        const float edge = box.y / Scale() / 2;
        if (style.verticalAlign == TextVerticalAlign::Middle) return Height() / 2;
        return style.verticalAlign == TextVerticalAlign::Top ? edge : Height() - edge;
    }

    TextLayout Place() const {
        const Vec2 corner(Left(Width()), Top() - Height());
        TextLayout layout{.bounds = {corner * Scale(), (corner + Vec2(Width(), Height())) * Scale()},
                          .fontSize = fontSize,
                          .overflows = !Fits()};
        layout.pieces.reserve(pieces.size());
        float top = Top() + lines.front().size * (LINE_HEIGHT - 1) / 2;
        for (const Line& line : lines) {
            PlaceLine(line, top - line.size * LINE_HEIGHT / 2, layout.pieces);
            top -= line.size * LINE_HEIGHT;
        }
        return layout;
    }

    void PlaceLine(const Line& line, float middle, std::vector<Piece>& placed) const {
        const float baseline = middle - Font::CapHeight() * line.size / 2;
        float pen = Left(line.width);
        for (std::size_t i = 0; i < line.pieces.size(); ++i) {
            Piece piece = line.pieces[i];
            pen += Step(line.pieces, i);
            const float advance = Advance(piece);
            piece.position = (piece.icon ? Vec2(pen - advance / 2, middle) : Vec2(pen - advance, baseline)) * Scale();
            piece.size = (piece.icon ? IconHeight(piece, style.fontSize) : piece.size) * Scale();
            placed.push_back(piece);
        }
    }

    const TextStyle& style;
    const Vec2 box;
    const float smallest = std::max(style.minFontSize, 1.0f);
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    float fontSize = 0;
    bool splitsWord = false;
};

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box) {
    return Typesetter(utf8, style, box).Run();
}
