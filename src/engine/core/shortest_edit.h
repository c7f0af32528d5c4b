#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

// What turns one sequence into another with the fewest removals and additions, the rest kept in order.
struct Edit {
    // Places in the first sequence, rising.
    std::vector<std::size_t> removed;
    // Places in the second, rising.
    std::vector<std::size_t> added;
};

namespace ShortestEditSearch {

// furthest[d][k + d]: how far along the first sequence a path of d steps reaches on diagonal k = x - y.
using Reach = std::vector<std::vector<long>>;

// Whether the step into diagonal k of path d came down, adding an item, rather than across, removing one.
inline bool CameDown(const Reach& furthest, long d, long k) {
    if (k == -d) return true;
    if (k == d) return false;
    const std::vector<long>& before = furthest[d - 1];
    return before[k - 1 + d - 1] < before[k + 1 + d - 1];
}

// Walks back from the end, which path d reached on diagonal k.
inline Edit Trace(const Reach& furthest, long d, long k) {
    Edit edit;
    for (; d > 0; --d) {
        const bool cameDown = CameDown(furthest, d, k);
        const long from = cameDown ? k + 1 : k - 1;
        const long fromX = furthest[d - 1][from + d - 1];
        if (cameDown) {
            edit.added.push_back(static_cast<std::size_t>(fromX - from));
        } else {
            edit.removed.push_back(static_cast<std::size_t>(fromX));
        }
        k = from;
    }
    std::ranges::reverse(edit.removed);
    std::ranges::reverse(edit.added);
    return edit;
}

}  // namespace ShortestEditSearch

// `isSame(i, j)` compares item i of the first sequence with item j of the second. Gives nothing when the edit would
// take more than `mostSteps` removals and additions, which is when the search stops.
template <class IsSame>
std::optional<Edit> ShortestEdit(std::size_t firstCount, std::size_t secondCount, IsSame isSame, int mostSteps) {
    using namespace ShortestEditSearch;
    const auto n = static_cast<long>(firstCount);
    const auto m = static_cast<long>(secondCount);
    // Each step changes the difference in length by one.
    if (std::abs(n - m) > mostSteps) return std::nullopt;
    Reach furthest;
    for (long d = 0; d <= mostSteps; ++d) {
        furthest.emplace_back(2 * d + 1);
        for (long k = -d; k <= d; k += 2) {
            long x = 0;
            if (d > 0) x = CameDown(furthest, d, k) ? furthest[d - 1][k + d] : furthest[d - 1][k + d - 2] + 1;
            long y = x - k;
            while (x < n && y < m && isSame(static_cast<std::size_t>(x), static_cast<std::size_t>(y))) ++x, ++y;
            furthest[d][k + d] = x;
            if (x >= n && y >= m) return Trace(furthest, d, k);
        }
    }
    return std::nullopt;
}

// An edit found in time that grows with n log n, which may take more steps than the shortest: each item of the second
// sequence is paired with the first unpaired one of the first that is the same, among those of its key, and the longest
// run of pairs that rises in both sequences is kept.
template <class FirstKey, class SecondKey, class IsSame>
Edit PairedEdit(std::size_t firstCount, std::size_t secondCount, FirstKey firstKey, SecondKey secondKey,
                IsSame isSame) {
    std::vector<std::pair<std::size_t, std::size_t>> byKey;
    byKey.reserve(firstCount);
    for (std::size_t i = 0; i < firstCount; ++i) byKey.emplace_back(firstKey(i), i);
    std::ranges::sort(byKey);
    std::vector<bool> isPaired(firstCount, false);
    // For each item of the second, its partner in the first, or firstCount.
    std::vector<std::size_t> partner(secondCount, firstCount);
    for (std::size_t j = 0; j < secondCount; ++j) {
        const std::size_t key = secondKey(j);
        auto at = std::ranges::lower_bound(byKey, std::pair(key, std::size_t{0}));
        for (; at != byKey.end() && at->first == key; ++at) {
            if (!isPaired[at->second] && isSame(at->second, j)) {
                isPaired[at->second] = true;
                partner[j] = at->second;
                break;
            }
        }
    }
    // The longest rising run of partners: ends[n] is the item of the second that ends the best run of n + 1 found so
    // far, the one whose partner comes first; before[j] the item ahead of j in its run.
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    std::vector<std::size_t> ends;
    std::vector<std::size_t> before(secondCount, NONE);
    for (std::size_t j = 0; j < secondCount; ++j) {
        if (partner[j] == firstCount) continue;
        const auto place =
            std::ranges::lower_bound(ends, partner[j], {}, [&](std::size_t end) { return partner[end]; });
        if (place != ends.begin()) before[j] = *(place - 1);
        if (place == ends.end()) {
            ends.push_back(j);
        } else {
            *place = j;
        }
    }
    std::vector<bool> isFirstKept(firstCount, false), isSecondKept(secondCount, false);
    for (std::size_t j = ends.empty() ? NONE : ends.back(); j != NONE; j = before[j]) {
        isSecondKept[j] = true;
        isFirstKept[partner[j]] = true;
    }
    Edit edit;
    for (std::size_t i = 0; i < firstCount; ++i) {
        if (!isFirstKept[i]) edit.removed.push_back(i);
    }
    for (std::size_t j = 0; j < secondCount; ++j) {
        if (!isSecondKept[j]) edit.added.push_back(j);
    }
    return edit;
}
