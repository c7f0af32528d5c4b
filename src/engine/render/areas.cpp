/*
 * Cuts a list of rectangles down to a few that still cover every pixel the list covers inside
 * `whole`. GatherAreas clips each one, joins it to the first gathered area it overlaps, and falls
 * back on JoinedInCells when too many are left. It then joins the cheapest pair again and again,
 * with WasteOf as the price. ShareOf weighs such a list against the whole. Nothing is kept between
 * calls.
 */
#include "engine/render/areas.h"

#include <algorithm>

namespace {

// The cells of the coarse grid; a portrait window has more rows than columns.
constexpr int GRID_COLUMNS = 4;
constexpr int GRID_ROWS = 8;
// One area for each cell, so what JoinedInCells returns never exceeds this, and the joining of
// pairs in GatherAreas starts with at most 32.
constexpr std::size_t MOST_JOINED_ONE_BY_ONE = GRID_COLUMNS * GRID_ROWS;

// What joining the two costs in pixels drawn, less than nothing where they overlap.
long long WasteOf(const PixelRect& a, const PixelRect& b) { return a.Union(b).Area() - a.Area() - b.Area(); }

// Each area joins those whose middles share its cell of the grid.
std::vector<PixelRect> JoinedInCells(const std::vector<PixelRect>& areas, const PixelRect& whole) {
    std::vector<PixelRect> cells(MOST_JOINED_ONE_BY_ONE);
    std::vector<bool> isUsed(MOST_JOINED_ONE_BY_ONE, false);
    // With 4 columns over a width of 400, an offset of 250 gives 1000 / 400, so column 2. The
    // product is taken in long long so that it cannot overflow, and a side of 0 does not divide by
    // zero.
    const auto cellAt = [](int offset, int side, int count) {
        return std::clamp(static_cast<int>(static_cast<long long>(offset) * count / std::max(side, 1)), 0, count - 1);
    };
    for (const PixelRect& area : areas) {
        const int column = cellAt(area.x + area.w / 2 - whole.x, whole.w, GRID_COLUMNS);
        const int row = cellAt(area.y + area.h / 2 - whole.y, whole.h, GRID_ROWS);
        const std::size_t cell = static_cast<std::size_t>(row) * GRID_COLUMNS + static_cast<std::size_t>(column);
        cells[cell] = isUsed[cell] ? cells[cell].Union(area) : area;
        isUsed[cell] = true;
    }
    std::vector<PixelRect> joined;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (isUsed[cell]) joined.push_back(cells[cell]);
    }
    return joined;
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + w, other.x + other.w), bottom = std::min(y + h, other.y + other.h);
    // Rectangles that only share an edge do not overlap: x 0 with w 10 and x 10 with w 5 give left
    // 10 and right 10.
    if (IsEmpty() || other.IsEmpty() || right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty one must not count, or its corner would stretch the result: {} with {50, 50, 10,
    // 10} would become 60 by 60 pixels from the origin.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

std::vector<PixelRect> GatherAreas(const std::vector<PixelRect>& areas, const PixelRect& whole) {
    std::vector<PixelRect> gathered;
    gathered.reserve(areas.size());
    // A thing that moved a little leaves an area that overlaps the one it enters; those join at once.
    for (const PixelRect& area : areas) {
        const PixelRect inside = area.Intersection(whole);
        if (inside.IsEmpty()) continue;
        const auto overlaps = [&](const PixelRect& other) { return !other.Intersection(inside).IsEmpty(); };
        // Only the first overlap is joined, and the grown area is not compared with the others, so
        // some may still overlap; the joining of pairs below finds those. Past 32 areas the search
        // stops, which keeps a long list cheap.
        const auto other = gathered.size() <= MOST_JOINED_ONE_BY_ONE
                               ? std::find_if(gathered.begin(), gathered.end(), overlaps)
                               : gathered.end();
        if (other != gathered.end()) {
            *other = other->Union(inside);
        } else {
            gathered.push_back(inside);
        }
    }
    if (gathered.size() > MOST_JOINED_ONE_BY_ONE) gathered = JoinedInCells(gathered, whole);

    // The pair that wastes least is joined. Each area remembers its best partner, which only the join touches.
    const std::size_t count = gathered.size();
    std::vector<bool> isGone(count, false);
    std::vector<std::size_t> partner(count, 0);
    std::vector<long long> waste(count, 0);
    // The first candidate replaces whatever waste was remembered before, since that may belong to
    // an area that is gone.
    const auto findPartner = [&](std::size_t i) {
        bool isFound = false;
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i || isGone[j]) continue;
            const long long cost = WasteOf(gathered[i], gathered[j]);
            if (!isFound || cost < waste[i]) partner[i] = j, waste[i] = cost, isFound = true;
        }
    };
    for (std::size_t i = 0; i < count; ++i) findPartner(i);
    for (std::size_t left = count; left > 1; --left) {
        std::size_t best = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!isGone[i] && (best == count || waste[i] < waste[best])) best = i;
        }
        // Above MOST_AREAS even a wasteful pair is joined. At or below it, only pairs that cost
        // nothing are: two squares of 10 by 10 side by side waste 200 - 100 - 100 = 0 and become
        // one.
        if (left <= MOST_AREAS && waste[best] > 0) break;
        const std::size_t joined = partner[best];
        gathered[best] = gathered[best].Union(gathered[joined]);
        // Marked, not erased, so that the indices in `partner` stay valid.
        isGone[joined] = true;
        findPartner(best);
        // Only `best` has changed shape. Areas whose partner was one of the two search anew; for
        // the others it is enough to compare their old waste with that of the grown area.
        for (std::size_t k = 0; k < count; ++k) {
            if (isGone[k] || k == best) continue;
            if (partner[k] == best || partner[k] == joined) {
                findPartner(k);
            } else if (const long long cost = WasteOf(gathered[k], gathered[best]); cost < waste[k]) {
                partner[k] = best, waste[k] = cost;
            }
        }
    }
    std::vector<PixelRect> result;
    for (std::size_t i = 0; i < count; ++i) {
        if (!isGone[i]) result.push_back(gathered[i]);
    }
    return result;
}

float ShareOf(const std::vector<PixelRect>& areas, const PixelRect& whole) {
    long long covered = 0;
    // The sum can exceed the whole, so the share may be above 1.
    for (const PixelRect& area : areas) covered += area.Area();
    return static_cast<float>(covered) / std::max(static_cast<float>(whole.Area()), 1.0f);
}
