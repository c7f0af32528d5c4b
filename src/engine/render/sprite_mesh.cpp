/*
 * Builds the polygons of a sprite: the rectangle is split into spans along each axis, by tiles or
 * by borders, each column is paired with each row, and the resulting piece is cut to the fill. The
 * cuts are placed by the whole rectangle and not by the piece, so that the pieces together show
 * one continuous fill.
 */
#include "engine/render/sprite_mesh.h"

Polygon Stretched(const Picture& picture, const Rect& rect) { return {rect, {picture.At({0, 0}), picture.At({1, 1})}}; }

SpriteMesh::SpriteMesh(Sprite sprite, const Rect& rect, const SpriteStyle& style)
    : size(sprite->size),
      lowBorder(sprite->slice.left, sprite->slice.bottom),
      highBorder(sprite->slice.right, sprite->slice.top),
      rect(rect),
      style(style) {
    const Vec2 borders = lowBorder + highBorder;
    // The scale starts at 1, so borders shrink to fit but never grow: two borders of 10 on a width
    // of 15 give 0.75, and both end at 7.5, leaving no middle.
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) borderScale = std::min(borderScale, rect.Size()[axis] / borders[axis]);
    }
}

Vec2 SpriteMesh::Magnification() const {
    if (style.tiled) return Vec2(1);
    const Vec2 borders = lowBorder + highBorder, stretch = rect.Size() / size;
    // An axis with borders reports their scale, although its middle may be stretched by more.
    return {borders.x > 0 ? borderScale : stretch.x, borders.y > 0 ? borderScale : stretch.y};
}

std::vector<Polygon> SpriteMesh::Pieces(const Picture& picture) const {
    const auto spans = [&](int axis) { return style.tiled ? Tiles(axis) : Slices(axis, picture.pixels[axis]); };
    const std::vector<Span> columns = spans(0), rows = spans(1);
    std::vector<Polygon> pieces;
    pieces.reserve(columns.size() * rows.size());
    for (const Span& y : rows) {
        for (const Span& x : columns) {
            const Rect uv{picture.At({x.fromShare, y.fromShare}), picture.At({x.toShare, y.toShare})};
            AddFilled({{{x.from, y.from}, {x.to, y.to}}, uv}, pieces);
        }
    }
    return pieces;
}

std::vector<SpriteMesh::Span> SpriteMesh::Tiles(int axis) const {
    std::vector<Span> tiles;
    // Neighbours compute their common edge from the same index, so no gap opens between them. The
    // last tile is cut short: a size of 10 over 25 gives 10, 10 and 5, the last showing half the
    // picture.
    const auto edge = [&](int index) { return std::min(rect.min[axis] + index * size[axis], rect.max[axis]); };
    for (int i = 0; edge(i) < rect.max[axis]; ++i) {
        tiles.push_back({edge(i), edge(i + 1), 0, (edge(i + 1) - edge(i)) / size[axis]});
    }
    return tiles;
}

std::vector<SpriteMesh::Span> SpriteMesh::Slices(int axis, float pixels) const {
    const float from = rect.min[axis], to = rect.max[axis];
    if (lowBorder[axis] + highBorder[axis] <= 0) return {{from, to, 0, 1}};

    const float low = from + lowBorder[axis] * borderScale, high = to - highBorder[axis] * borderScale;
    const float lowShare = lowBorder[axis] / size[axis], highShare = 1 - highBorder[axis] / size[axis];
    // The middle keeps clear of the pixels that it shares with the borders, which stretching would smear across it.
    const float inset = std::min(1.5f / pixels, (highShare - lowShare) / 2);
    // The inset is at most half the middle's share, so its two ends may meet but never cross.
    return {{from, low, 0, lowShare}, {low, high, lowShare + inset, highShare - inset}, {high, to, highShare, 1}};
}

void SpriteMesh::AddFilled(Polygon piece, std::vector<Polygon>& pieces) const {
    const float amount = std::clamp(style.fillAmount, 0.0f, 1.0f);
    if (style.fill == FillMode::Radial && amount < 1) {
        // A sector of more than half a turn is not convex.
        if (amount > 0) AddSector(piece, 0, std::min(amount, 0.5f), pieces);
        // An amount of 0.75 gives one sector from 0 to 0.5 and another from 0.5 to 0.75.
        if (amount > 0.5f) AddSector(piece, 0.5f, amount, pieces);
        return;
    }
    const Vec2 level = Lerp(rect.min, rect.max, amount);
    if (style.fill == FillMode::Horizontal) piece.Cut(level, {-1, 0});
    if (style.fill == FillMode::Vertical) piece.Cut(level, {0, -1});
    pieces.push_back(piece);
}

void SpriteMesh::AddSector(Polygon piece, float fromTurn, float toTurn, std::vector<Polygon>& pieces) const {
    const auto clockwiseAt = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        // Dividing by the size stretches the angles with the rectangle, so an eighth of a turn
        // points at the corner even when the sides differ.
        return Vec2(std::cos(angle), -std::sin(angle)) / rect.Size();
    };
    piece.Cut(rect.Center(), clockwiseAt(fromTurn));
    piece.Cut(rect.Center(), -clockwiseAt(toTurn));
    pieces.push_back(piece);
}
