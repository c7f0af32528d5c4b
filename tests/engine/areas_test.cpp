/*
 * Checks that GatherAreas reduces a list of changed rectangles to a few that still cover the
 * changed pixels inside the window. Each case gives the rectangles, the number expected back and,
 * where it can be worked out by hand, the pixels covered.
 */
#include "engine/render/areas.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr PixelRect WINDOW{0, 0, 540, 960};

// Every pixel of the window that an area covered is still covered.
bool CoversAll(const std::vector<PixelRect>& gathered, const std::vector<PixelRect>& areas) {
    for (const PixelRect& area : areas) {
        const PixelRect inside = area.Intersection(WINDOW);
        for (int y = inside.y; y < inside.y + inside.h; ++y) {
            for (int x = inside.x; x < inside.x + inside.w; ++x) {
                // A pixel counts as covered when its 1 by 1 rectangle survives the intersection
                // whole.
                const auto covers = [&](const PixelRect& rect) {
                    return rect.Intersection({x, y, 1, 1}) == PixelRect{x, y, 1, 1};
                };
                if (std::ranges::none_of(gathered, covers)) return false;
            }
        }
    }
    return true;
}

std::vector<PixelRect> Scattered(int count) {
    // The fixed seed repeats the same scatter on each run. Positions from -20 with sides up to 30
    // let a rectangle cross the window's edge or miss the window.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-20, WINDOW.w), y(-20, WINDOW.h), side(1, 30);
    std::vector<PixelRect> areas;
    for (int i = 0; i < count; ++i) areas.push_back({x(random), y(random), side(random), side(random)});
    return areas;
}

TEST(GatherAreas, CoversWhatChangedInFewAreasAndNoMorePixelsThanItMust) {
    // Pixels are counted after joining and clipping: the chain spans x 10 to 60, so 50 * 20 =
    // 1000, and the edge case keeps two pieces of 10 * 10. A value of -1 leaves the pixels
    // unchecked.
    const std::tuple<std::vector<PixelRect>, std::size_t, long long, std::string_view> cases[] = {
        {{}, 0, 0, "nothing changed"},
        {{{10, 10, 20, 20}, {400, 900, 20, 20}}, 2, 800, "two far apart stay apart"},
        {{{10, 10, 20, 20}, {25, 10, 20, 20}, {40, 10, 20, 20}}, 1, 1000, "a chain of overlaps joins"},
        {{{10, 10, 20, 20}, {10, 10, 20, 20}}, 1, 400, "the same twice is one"},
        {{{-10, -10, 20, 20}, {600, 10, 5, 5}, {10, 950, 10, 30}}, 2, 200, "outside the window is left out"},
        {Scattered(9), MOST_AREAS, -1, "a few more than are drawn"},
        {Scattered(96), MOST_AREAS, -1, "as many as a frame may change"},
        {Scattered(2000), MOST_AREAS, -1, "far more"},
    };
    for (const auto& [areas, count, pixels, what] : cases) {
        const std::vector<PixelRect> gathered = GatherAreas(areas, WINDOW);
        EXPECT_TRUE(CoversAll(gathered, areas)) << what;
        EXPECT_EQ(gathered.size(), count) << what;
        if (pixels >= 0) {
            EXPECT_NEAR(ShareOf(gathered, WINDOW) * 540 * 960, pixels, 1) << what;
        }
        for (const PixelRect& area : gathered) EXPECT_EQ(area.Intersection(WINDOW), area) << what;
    }
}

}  // namespace
