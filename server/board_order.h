#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One board's order, kept in memory: highest value first, and among equals whoever got there first. A position and
// the players at a position cost a step for each value above and a number of steps that grows with the logarithm of
// the players who share a value, so that a tie of a hundred thousand is no slower to read than the top of the board.
class BoardOrder {
public:
    struct Entry {
        std::int64_t player;
        int value;
    };

    // `arrival` tells who got to a value first: the lower, the earlier.
    void Add(int value, std::int64_t arrival, std::int64_t player);
    void Remove(int value, std::int64_t arrival);

    // Of an entry on the board.
    std::int64_t PositionOf(int value, std::int64_t arrival) const;
    // Up to `count` entries from `start` on.
    std::vector<Entry> Slice(std::int64_t start, int count) const;
    std::int64_t Size() const { return size; }

    // Empty while the order holds together; otherwise the first thing found wrong with it.
    std::string BrokenInvariant() const;

private:
    // The players on one value, in order of arrival. A newcomer arrives after everyone, so it is appended; one who
    // leaves leaves a gap, which a count over the slots passes over, and the gaps are closed once they are as many as
    // the players.
    class Tie {
    public:
        void Add(std::int64_t arrival, std::int64_t player);
        // False when there was no such entry.
        bool Remove(std::int64_t arrival);
        // The number of players who got to the value before `arrival`.
        std::int64_t Before(std::int64_t arrival) const;
        // The player who is `index` places from the start of the tie.
        std::int64_t PlayerAt(std::int64_t index) const;
        std::int64_t Players() const { return players; }
        std::string BrokenInvariant() const;

    private:
        std::int64_t Counted(std::size_t slots) const;
        // Drops the gaps and builds the tree again.
        void Compact();

        std::vector<std::int64_t> arrivals;
        // Any number is a player's, an operator's row for player 0 included, so a gap is marked apart.
        std::vector<std::int64_t> holders;
        std::vector<bool> held;
        // A Fenwick tree over the slots: `counts[i]` is the number of players in the slots from i - (i & -i) to i - 1.
        // `counts[0]` is not used.
        std::vector<std::int32_t> counts{0};
        std::int64_t players = 0;
    };

    std::map<int, Tie, std::greater<>> ties;
    std::int64_t size = 0;
};
