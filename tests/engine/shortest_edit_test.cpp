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
    const Case cases[] = {
        {"abcd", "abcd", {}, {}},   {"abcd", "abxd", {2}, {2}}, {"abcd", "bcda", {0}, {3}},
        {"", "ab", {}, {0, 1}},     {"ab", "", {0, 1}, {}},     {"abcabba", "cbabac", {0, 1, 5}, {1, 5}},
        {"xaby", "ab", {0, 3}, {}},
    };
    for (const Case& row : cases) {
        const auto isSame = [&](std::size_t i, std::size_t j) { return row.first[i] == row.second[j]; };
        const std::optional<Edit> edit = ShortestEdit(row.first.size(), row.second.size(), isSame, 10);
        ASSERT_TRUE(edit) << row.first << " to " << row.second;
        EXPECT_THAT(edit->removed, ElementsAreArray(row.removed)) << row.first << " to " << row.second;
        EXPECT_THAT(edit->added, ElementsAreArray(row.added)) << row.first << " to " << row.second;
    }
    const auto never = [](std::size_t, std::size_t) { return false; };
    EXPECT_FALSE(ShortestEdit(6, 5, never, 10));
    EXPECT_TRUE(ShortestEdit(5, 5, never, 10));
}

}  // namespace
