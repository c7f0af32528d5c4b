/*
 * Checks two ways of turning one sequence into another by removing and adding items. Both take the
 * two lengths and a comparison by index, and return removed positions that count in the first
 * sequence and added positions that count in the second. ShortestEdit is held to exact positions
 * and to its limit, PairedEdit to the number of steps and to the rule that what remains on both
 * sides is equal, item by item.
 */
#include "engine/core/shortest_edit.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::ElementsAreArray;

TEST(ShortestEdit, KeepsTheLongestRunInOrderAndGivesUpPastItsLimit) {
    struct Case {
        std::string first, second;
        std::vector<std::size_t> removed, added;
    };
    // In "abcabba" to "cbabac", dropping 0, 1 and 5 leaves "caba", and so does leaving 1 and 5 out
    // of the second, which makes five steps.
    const Case cases[] = {
        {"abcd", "abcd", {}, {}},   {"abcd", "abxd", {2}, {2}}, {"abcd", "bcda", {0}, {3}},
        {"", "ab", {}, {0, 1}},     {"ab", "", {0, 1}, {}},     {"abcabba", "cbabac", {0, 1, 5}, {1, 5}},
        {"xaby", "ab", {0, 3}, {}},
    };
    for (const Case& row : cases) {
        const auto isSame = [&](std::size_t i, std::size_t j) { return row.first[i] == row.second[j]; };
        const std::optional<Edit> edit = ShortestEdit(row.first.size(), row.second.size(), isSame, 10);
        // Stops the test here, since an empty result must not be dereferenced below.
        ASSERT_TRUE(edit) << row.first << " to " << row.second;
        EXPECT_THAT(edit->removed, ElementsAreArray(row.removed)) << row.first << " to " << row.second;
        EXPECT_THAT(edit->added, ElementsAreArray(row.added)) << row.first << " to " << row.second;
    }
    const auto never = [](std::size_t, std::size_t) { return false; };
    // With nothing in common every item is a step: 6 + 5 = 11 is past the limit of 10 and gives no
    // result, while 5 + 5 = 10 is just allowed.
    EXPECT_FALSE(ShortestEdit(6, 5, never, 10));
    EXPECT_TRUE(ShortestEdit(5, 5, never, 10));
}

// Not always the shortest, but what it keeps is the same in both and in the same order.
TEST(PairedEdit, KeepsARunOfEqualItemsInOrder) {
    struct Case {
        std::string first, second;
        std::size_t steps;
    };
    // The step counts show where pairing falls short: "abab" to "baba" takes 4 although 2 would
    // do, by keeping "aba".
    const Case cases[] = {
        {"abcd", "abcd", 0}, {"abcd", "abxd", 2}, {"abcd", "bcda", 2},
        {"", "ab", 2},       {"ab", "", 2},       {"aaa", "aa", 1},
        {"abab", "baba", 4}, {"xyz", "zyx", 4},   {"abcabba", "cbabac", 9},
    };
    // Gives the positions that were not changed. The binary search relies on the changed positions
    // being in ascending order.
    const auto kept = [](std::size_t count, const std::vector<std::size_t>& changed) {
        std::vector<std::size_t> left;
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::ranges::binary_search(changed, i)) left.push_back(i);
        }
        return left;
    };
    for (const Case& row : cases) {
        const auto key = [](const std::string& text) {
            // Keys are deliberately coarse: 'a' and 'c' are both odd and share the key 1. Equal
            // letters have equal keys, but an equal key proves nothing, so the comparison passed
            // along with them has to decide.
            return [&](std::size_t i) { return std::size_t(text[i] % 2); };
        };
        const Edit edit = PairedEdit(row.first.size(), row.second.size(), key(row.first), key(row.second),
                                     [&](std::size_t i, std::size_t j) { return row.first[i] == row.second[j]; });
        EXPECT_EQ(edit.removed.size() + edit.added.size(), row.steps) << row.first << " to " << row.second;
        const std::vector<std::size_t> first = kept(row.first.size(), edit.removed);
        const std::vector<std::size_t> second = kept(row.second.size(), edit.added);
        // Must hold before the loop, which uses the positions of the first to index the second.
        ASSERT_EQ(first.size(), second.size()) << row.first << " to " << row.second;
        for (std::size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(row.first[first[k]], row.second[second[k]]) << row.first << " to " << row.second;
        }
    }
}

}  // namespace
