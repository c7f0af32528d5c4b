#include "server/connection_slots.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Slot = ConnectionSlots::Slot;

constexpr auto DEADLINE = 5000ms;
constexpr auto IDLE_TIME = 2000ms;
// 64 slots keep 5 for new connections: above 59 open, each new one makes room.
constexpr std::size_t CAPACITY = 64;
constexpr std::size_t RESERVE_MARK = 59;

// No socket: cutting one only marks it.
struct Slots {
    ConnectionSlots slots{DEADLINE, IDLE_TIME, CAPACITY};
    ConnectionSlots::Clock::time_point start = ConnectionSlots::Clock::now();

    Slot& Open(std::chrono::milliseconds at, bool begun = false) { return slots.Open(-1, "peer", start + at, begun); }
};

TEST(ConnectionSlots, NewConnectionsPastTheReserveMarkMakeRoom) {
    Slots slots;
    std::vector<Slot*> open;
    for (std::size_t i = 0; i < RESERVE_MARK; ++i) open.push_back(&slots.Open(std::chrono::milliseconds(i)));
    EXPECT_EQ(slots.slots.Count(), RESERVE_MARK);
    EXPECT_FALSE(open.front()->cut);
    const Slot& newcomer = slots.Open(100ms);
    EXPECT_EQ(slots.slots.Count(), RESERVE_MARK);
    EXPECT_TRUE(open.front()->cut);
    EXPECT_FALSE(open[1]->cut);
    EXPECT_FALSE(newcomer.cut);
}

TEST(ConnectionSlots, TheIdleTimeShrinksAsTheSlotsRunShort) {
    // Open connections, and how long each may wait for a request.
    const std::pair<std::size_t, std::chrono::milliseconds> cases[] = {{1, IDLE_TIME}, {CAPACITY / 2, IDLE_TIME},
                                                                       {41, 1333ms},   {50, 666ms},
                                                                       {56, 222ms},    {RESERVE_MARK, IDLE_TIME / 10}};
    for (const auto& [open, idleTime] : cases) {
        Slots slots;
        for (std::size_t i = 0; i < open; ++i) slots.Open(0ms);
        EXPECT_EQ(slots.slots.IdleTime(), idleTime) << open;
        // Due then, and not before.
        EXPECT_EQ(slots.slots.Expire(slots.start + idleTime - 1ms), slots.start + idleTime) << open;
        EXPECT_EQ(slots.slots.Count(), open) << open;
    }
}

// A crowd in every slot below the mark, opened a millisecond apart, some of it with a request under way from the
// start; then one of the crowd begins or ends a request, and a new connection comes. It cuts the one that has waited
// longest, whether for a request or for the rest of one, and never one that has only now come.
TEST(ConnectionSlots, TheOneThatHasWaitedLongestMakesRoom) {
    struct Case {
        const char* what;
        bool (*begunAtOpen)(std::size_t member);
        // At 100 ms, this one begins a request when idle or ends it when busy.
        std::optional<std::size_t> changes;
        std::size_t cut;
    };
    const Case cases[] = {
        {"all idle", [](std::size_t) { return false; }, std::nullopt, 0},
        {"all trickling", [](std::size_t) { return true; }, std::nullopt, 0},
        {"idle, and the first asks", [](std::size_t) { return false; }, 0, 1},
        {"trickling, and the first is answered", [](std::size_t) { return true; }, 0, 1},
        {"trickling but one idle from the start", [](std::size_t i) { return i != 30; }, std::nullopt, 0},
        {"trickling but the first, idle from the start", [](std::size_t i) { return i != 0; }, std::nullopt, 0},
        // Accepted in the crowd's last batch, with its request still on the way.
        {"trickling, and the last found empty", [](std::size_t i) { return i + 1 != RESERVE_MARK; }, std::nullopt, 0},
    };
    for (const Case& test : cases) {
        Slots slots;
        std::vector<Slot*> open;
        for (std::size_t i = 0; i < RESERVE_MARK; ++i)
            open.push_back(&slots.Open(std::chrono::milliseconds(i), test.begunAtOpen(i)));
        if (test.changes) {
            Slot& changing = *open[*test.changes];
            if (changing.busy) {
                slots.slots.End(changing, slots.start + 100ms);
            } else {
                slots.slots.Begin(changing, slots.start + 100ms);
            }
        }
        const Slot& newcomer = slots.Open(200ms, true);
        EXPECT_FALSE(newcomer.cut) << test.what;
        std::vector<std::size_t> cut;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i]->cut) cut.push_back(i);
        }
        EXPECT_EQ(cut, std::vector<std::size_t>{test.cut}) << test.what;
    }
}

// Bytes that came with the connection are a request under way, and have the deadline.
TEST(ConnectionSlots, ARequestThatCameWithItsConnectionHasTheDeadline) {
    Slots slots;
    const Slot& empty = slots.Open(0ms);
    const Slot& begun = slots.Open(0ms, true);
    slots.slots.Expire(slots.start + IDLE_TIME);
    EXPECT_TRUE(empty.cut);
    EXPECT_FALSE(begun.cut);
    slots.slots.Expire(slots.start + DEADLINE);
    EXPECT_TRUE(begun.cut);
}

}  // namespace
