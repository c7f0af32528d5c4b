/*
 * Keeps a board sorted by value and, within a value, by arrival. Changes go to the tie on that
 * value, and the total size follows them. Positions are found by adding up the whole ties above
 * and then counting inside one; slices go the other way, subtracting whole ties until the start
 * falls inside one. Within a tie the arrivals, holders and marks share slot numbers, and the tree
 * of counts must agree with the marks after every change.
 */
#include "server/board_order.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace {

// For example 12, binary 1100, gives 4. In the tree this is how many slots a node covers.
std::size_t LowestBit(std::size_t i) { return i & -i; }

}  // namespace

// The arrival must differ from those of the players already on this value, since it alone
// identifies the entry within the tie.
void BoardOrder::Add(int value, std::int64_t arrival, std::int64_t player) {
    ties[value].Add(arrival, player);
    ++size;
}

// An entry that is not there changes nothing, so the size falls only for a player really taken
// out.
void BoardOrder::Remove(int value, std::int64_t arrival) {
    const auto tie = ties.find(value);
    if (tie == ties.end() || !tie->second.Remove(arrival)) return;
    --size;
    if (tie->second.Players() == 0) ties.erase(tie);
}

// Counted from 0. With 3 players on a higher value, the second to arrive on this one is at 3 + 1 =
// 4. A value nobody holds gives the size of the whole board.
std::int64_t BoardOrder::PositionOf(int value, std::int64_t arrival) const {
    std::int64_t position = 0;
    for (const auto& [held, tie] : ties) {
        if (held == value) return position + tie.Before(arrival);
        position += tie.Players();
    }
    return position;
}

// With ties of 3 and 2 players, a start of 4 skips the first tie and becomes 1, the second player
// of the next. A start past the end gives an empty list; it must not be negative.
std::vector<BoardOrder::Entry> BoardOrder::Slice(std::int64_t start, int count) const {
    std::vector<Entry> entries;
    auto tie = ties.begin();
    for (; tie != ties.end() && start >= tie->second.Players(); ++tie) start -= tie->second.Players();
    while (tie != ties.end() && std::ssize(entries) < count) {
        if (start == tie->second.Players()) {
            ++tie;
            start = 0;
            continue;
        }
        entries.push_back({tie->second.PlayerAt(start++), tie->first});
    }
    return entries;
}

void BoardOrder::Tie::Add(std::int64_t arrival, std::int64_t player) {
    ++players;
    // An equal arrival comes here too: the last slot may be a gap that still bears it, and Compact
    // then drops that gap.
    if (!arrivals.empty() && arrival <= arrivals.back()) {
        // Only a file that was written by hand has one who got there before the last.
        const auto place = std::ranges::lower_bound(arrivals, arrival) - arrivals.begin();
        // The slots behind the place shift, which makes the tree's counts stale until Compact
        // rebuilds them.
        arrivals.insert(arrivals.begin() + place, arrival);
        holders.insert(holders.begin() + place, player);
        held.insert(held.begin() + place, true);
        return Compact();
    }
    arrivals.push_back(arrival);
    holders.push_back(player);
    held.push_back(true);
    // The new node counts itself and the nodes below it that it covers.
    const std::size_t node = arrivals.size();
    // Node 4 takes 1 for itself, then counts[3] and counts[2], and so covers slots 0 to 3. No
    // older node covers the new slot, so none has to change.
    std::int32_t covered = 1;
    for (std::size_t below = node - 1; below > node - LowestBit(node); below -= LowestBit(below)) {
        covered += counts[below];
    }
    counts.push_back(covered);
}

bool BoardOrder::Tie::Remove(std::int64_t arrival) {
    const auto place = std::ranges::lower_bound(arrivals, arrival) - arrivals.begin();
    if (place == std::ssize(arrivals) || arrivals[place] != arrival || !held[place]) return false;
    // The arrival stays in its slot, so the list remains sorted for the binary search.
    held[place] = false;
    // Visits just the nodes that cover the slot: for slot 4 of 8 these are nodes 5, 6 and 8.
    for (auto node = static_cast<std::size_t>(place) + 1; node < counts.size(); node += LowestBit(node)) --counts[node];
    --players;
    // With 10 slots, 5 players are still left as they are and 4 bring on the rebuild. Its cost is
    // thus spread over many removals.
    if (2 * players < std::ssize(arrivals)) Compact();
    return true;
}

std::int64_t BoardOrder::Tie::Before(std::int64_t arrival) const {
    return Counted(std::ranges::lower_bound(arrivals, arrival) - arrivals.begin());
}

// The index must be from 0 to one less than the number of players, or the walk passes every slot.
std::int64_t BoardOrder::Tie::PlayerAt(std::int64_t index) const {
    // Down the tree from its widest node: the slots passed over hold `index` players, and the next holds the one.
    std::size_t passed = 0;
    // Take slots A, gap, B, C with counts 1, 1, 1, 3, and index 1. Step 4 is refused as 3 > 1,
    // step 2 is taken and leaves index 0, step 1 is refused, and slot 2 holds B. Equality must
    // pass, or the walk could stop on a gap.
    for (std::size_t step = std::bit_floor(arrivals.size()); step > 0; step /= 2) {
        if (passed + step < counts.size() && counts[passed + step] <= index) {
            passed += step;
            index -= counts[passed];
        }
    }
    return holders[passed];
}

// For 6 slots it adds counts[6], which covers slots 4 and 5, and counts[4], which covers 0 to 3.
std::int64_t BoardOrder::Tie::Counted(std::size_t slots) const {
    std::int64_t players = 0;
    for (std::size_t node = slots; node > 0; node -= LowestBit(node)) players += counts[node];
    return players;
}

// Entries move forward in place; `kept` never overtakes `slot`, so nothing is overwritten before
// it is read.
void BoardOrder::Tie::Compact() {
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < holders.size(); ++slot) {
        if (!held[slot]) continue;
        arrivals[kept] = arrivals[slot];
        holders[kept++] = holders[slot];
    }
    arrivals.resize(kept);
    holders.resize(kept);
    held.assign(kept, true);
    arrivals.shrink_to_fit();
    holders.shrink_to_fit();
    held.shrink_to_fit();
    counts.assign(kept + 1, 1);
    counts[0] = 0;
    // Each node passes its total to the next one that covers it. Going upwards, a node has
    // received everything from below before it passes its own on.
    for (std::size_t node = 1; node <= kept; ++node) {
        if (const std::size_t above = node + LowestBit(node); above <= kept) counts[above] += counts[node];
    }
}

std::string BoardOrder::BrokenInvariant() const {
    std::int64_t players = 0;
    for (const auto& [value, tie] : ties) {
        if (tie.Players() == 0) return fmt::format("the tie on {} is empty and kept", value);
        if (std::string broken = tie.BrokenInvariant(); !broken.empty())
            return fmt::format("the tie on {}: {}", value, broken);
        players += tie.Players();
    }
    return players == size ? "" : fmt::format("the size is {} for {} players", size, players);
}

std::string BoardOrder::Tie::BrokenInvariant() const {
    const std::size_t slots = arrivals.size();
    if (holders.size() != slots || held.size() != slots || counts.size() != slots + 1 || counts[0] != 0)
        return fmt::format("{} arrivals, {} holders, {} marks and {} counts", slots, holders.size(), held.size(),
                           counts.size());
    // Equal neighbours count as broken too, gaps included.
    if (std::ranges::adjacent_find(arrivals, std::greater_equal()) != arrivals.end()) return "the arrivals fall";
    if (std::ranges::count(held, true) != players) return "the players are miscounted";
    // Else the gaps could outgrow the players for good.
    if (2 * players < std::ssize(arrivals)) return "there are more gaps than players";
    // Recounts every node from the marks, without relying on the tree's own sums.
    for (std::size_t node = 1; node <= slots; ++node) {
        const auto below = static_cast<std::ptrdiff_t>(node - LowestBit(node));
        if (counts[node] != std::count(held.begin() + below, held.begin() + static_cast<std::ptrdiff_t>(node), true))
            return fmt::format("node {} of the tree is miscounted", node);
    }
    return "";
}
