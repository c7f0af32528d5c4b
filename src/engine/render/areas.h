#pragma once

#include <cstddef>
#include <vector>

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    // Empty when the two do not overlap.
    PixelRect Intersection(const PixelRect& other) const;
    // The least that holds both; either may be empty.
    PixelRect Union(const PixelRect& other) const;
    long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(w) * h; }
};

// Each area to draw again is a pass over what reaches into it, so few are drawn.
inline constexpr std::size_t MOST_AREAS = 8;

// Fewer rectangles that cover the same pixels of `whole`: none that would cost fewer pixels joined, and no more than
// MOST_AREAS. Its time grows with the square of the count only up to a few dozen; past that, neighbours are first
// joined in a coarse grid.
std::vector<PixelRect> GatherAreas(const std::vector<PixelRect>& areas, const PixelRect& whole);

// Of `whole`, counting twice where areas overlap.
float ShareOf(const std::vector<PixelRect>& areas, const PixelRect& whole);
