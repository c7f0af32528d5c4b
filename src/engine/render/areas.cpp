#include "engine/render/areas.h"

#include <algorithm>

namespace {

// The cells of the coarse grid; a portrait window has more rows than columns.
constexpr int GRID_COLUMNS = 4;
constexpr int GRID_ROWS = 8;
constexpr std::size_t MOST_JOINED_ONE_BY_ONE = GRID_COLUMNS * GRID_ROWS;

// What joining the two costs in pixels drawn, less than nothing where they overlap.
long long WasteOf(const PixelRect& a, const PixelRect& b) { return a.Union(b).Area() - a.Area() - b.Area(); }

// Each area joins those whose middles share its cell of the grid.
std::vector<PixelRect> JoinedInCells(const std::vector<PixelRect>& areas, const PixelRect& whole) {
    std::vector<PixelRect> cells(MOST_JOINED_ONE_BY_ONE);
    std::vector<bool> isUsed(MOST_JOINED_ONE_BY_ONE, false);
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
    if (IsEmpty() || other.IsEmpty() || right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

std::vector<PixelRect> GatherAreas(const std::vector<PixelRect>& areas, const PixelRect& whole) {
    std::vector<PixelRect> gathered;
    gathered.reserve(areas.size());
    for (const PixelRect& area : areas) {
        if (const PixelRect inside = area.Intersection(whole); !inside.IsEmpty()) gathered.push_back(inside);
    }
    if (gathered.size() > MOST_JOINED_ONE_BY_ONE) gathered = JoinedInCells(gathered, whole);

    // The pair that wastes least is joined, and the costs of joining with it found again.
    const std::size_t count = gathered.size();
    std::vector<long long> waste(count * count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) waste[i * count + j] = WasteOf(gathered[i], gathered[j]);
    }
    std::vector<bool> isGone(count, false);
    for (std::size_t left = count; left > 1; --left) {
        std::size_t bestI = 0, bestJ = 0;
        long long leastWaste = 0;
        bool isFound = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (isGone[i]) continue;
            for (std::size_t j = i + 1; j < count; ++j) {
                if (isGone[j] || (isFound && waste[i * count + j] >= leastWaste)) continue;
                bestI = i, bestJ = j, leastWaste = waste[i * count + j], isFound = true;
            }
        }
        if (left <= MOST_AREAS && leastWaste > 0) break;
        gathered[bestI] = gathered[bestI].Union(gathered[bestJ]);
        isGone[bestJ] = true;
        for (std::size_t k = 0; k < count; ++k) {
            if (isGone[k] || k == bestI) continue;
            waste[std::min(k, bestI) * count + std::max(k, bestI)] = WasteOf(gathered[k], gathered[bestI]);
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
    for (const PixelRect& area : areas) covered += area.Area();
    return static_cast<float>(covered) / std::max(static_cast<float>(whole.Area()), 1.0f);
}
