#include "server/board_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/random.h"

namespace {

using Limits = std::numeric_limits<std::int64_t>;

// Players and values that a file written by hand may hold, beside those the server gives.
constexpr std::int64_t ODD_PLAYERS[] = {0, -1, Limits::min(), Limits::max()};
constexpr int ODD_VALUES[] = {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()};

// The players ahead of them leave, which closes the gaps they leave.
TEST(BoardOrder, KeepsAnyPlayerWhenItClosesTheGaps) {
    for (const std::int64_t player : ODD_PLAYERS) {
        BoardOrder order;
        order.Add(7, 1, 12);
        order.Add(7, 2, 13);
        order.Add(7, 3, player);
        order.Remove(7, 1);
        order.Remove(7, 2);
        EXPECT_EQ(order.BrokenInvariant(), "") << player;
        ASSERT_EQ(order.Slice(0, 3).size(), 1) << player;
        EXPECT_EQ(order.Slice(0, 3)[0].player, player);
        EXPECT_EQ(order.PositionOf(7, 3), 0) << player;
        order.Remove(7, 3);
        EXPECT_EQ(order.Size(), 0) << player;
        EXPECT_EQ(order.BrokenInvariant(), "") << player;
    }
}

// On two values, so that the ties are long, and now and then on the ends of the range; players leave them in runs,
// which closes their gaps, and now and then one arrives out of turn, as in a file that was written by hand.
TEST(BoardOrder, RanksLikeASortedListWhateverComesAndGoes) {
    struct Held {
        int value;
        std::int64_t arrival;
        std::int64_t player;
    };
    const auto ahead = [](const Held& one, const Held& other) {
        return std::tie(other.value, one.arrival) < std::tie(one.value, other.arrival);
    };
    std::vector<Held> model;
    BoardOrder order;
    RandomGenerator random(3);
    // Arrivals in turn are whole thousands; one out of turn comes a little before one of those.
    std::int64_t inTurn = 0, outOfTurn = 0;
    for (int step = 0; step < 3000; ++step) {
        const bool leaves = !model.empty() && random.Range(0, 100) < (step % 600 < 300 ? 20 : 70);
        if (leaves) {
            const auto gone = model.begin() + random.Range(0, static_cast<int>(model.size()));
            order.Remove(gone->value, gone->arrival);
            model.erase(gone);
        } else {
            const std::int64_t arrival = inTurn > 0 && random.Range(0, 20) == 0
                                             ? random.Range(1, static_cast<int>(inTurn) + 1) * 1000 - ++outOfTurn
                                             : ++inTurn * 1000;
            const int value = random.Range(0, 10) == 0 ? ODD_VALUES[random.Range(0, 3)] : random.Range(1, 3);
            const std::int64_t player = random.Range(0, 4) == 0 ? ODD_PLAYERS[random.Range(0, 4)] : step + 1;
            const Held held{value, arrival, player};
            order.Add(held.value, held.arrival, held.player);
            model.insert(std::ranges::upper_bound(model, held, ahead), held);
        }
        ASSERT_EQ(order.BrokenInvariant(), "") << step;
        ASSERT_EQ(order.Size(), std::ssize(model)) << step;
        if (model.empty()) continue;

        const int someone = random.Range(0, static_cast<int>(model.size()));
        EXPECT_EQ(order.PositionOf(model[someone].value, model[someone].arrival), someone) << step;
        const int start = random.Range(0, static_cast<int>(model.size()) + 2), count = random.Range(1, 40);
        const std::vector<BoardOrder::Entry> slice = order.Slice(start, count);
        ASSERT_EQ(std::ssize(slice), std::clamp(static_cast<int>(model.size()) - start, 0, count)) << step;
        for (std::size_t i = 0; i < slice.size(); ++i) {
            EXPECT_EQ(slice[i].player, model[start + i].player) << step << ' ' << start + i;
            EXPECT_EQ(slice[i].value, model[start + i].value) << step << ' ' << start + i;
        }
    }
}

}  // namespace
