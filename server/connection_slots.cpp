/*
 * Keeps each slot in one of three linked queues, picked by its flags, and cuts from the front when
 * time or room runs out. Open adds a slot, Begin and End move it between idle and busy, and Cut
 * parks it in closing until Close frees it. The queues stay sorted by `since` only while callers
 * pass times that never go back.
 */
#include "server/connection_slots.h"

#include <sys/socket.h>

#include <algorithm>

namespace {

// Of the slots, this share is kept for new connections.
constexpr std::size_t RESERVE_SHARE = 16;
// However short the slots, an idle connection has this share of the idle time.
constexpr int SHORTEST_IDLE_SHARE = 10;

}  // namespace

void ConnectionSlots::Queue::PushBack(Slot& slot) {
    slot.previous = last;
    slot.next = nullptr;
    (last ? last->next : first) = &slot;
    last = &slot;
}

void ConnectionSlots::Queue::Erase(Slot& slot) {
    (slot.previous ? slot.previous->next : first) = slot.next;
    (slot.next ? slot.next->previous : last) = slot.previous;
    slot.previous = slot.next = nullptr;
}

// With 64 slots the reserve is 64 / 16 + 1 = 5, so the mark is 59; the inner min keeps a capacity
// of 0 from wrapping.
ConnectionSlots::ConnectionSlots(std::chrono::milliseconds requestDeadline, std::chrono::milliseconds idleTime,
                                 std::size_t capacity)
    : requestDeadline(requestDeadline),
      idleTime(idleTime),
      capacity(capacity),
      reserveMark(capacity - std::min(capacity, capacity / RESERVE_SHARE + 1)) {}

ConnectionSlots::~ConnectionSlots() {
    for (Queue* queue : {&idle, &busy, &closing}) {
        while (Slot* slot = queue->first) {
            queue->Erase(*slot);
            delete slot;
        }
    }
}

ConnectionSlots::Slot& ConnectionSlots::Open(int socket, std::string address, Clock::time_point now, bool begun) {
    auto* slot = new Slot{.socket = socket, .address = std::move(address), .since = now, .busy = begun};
    QueueOf(*slot).PushBack(*slot);
    ++count;
    while (count > reserveMark) {
        Slot* const longest = LongestWaiting(*slot);
        if (!longest) break;
        Cut(*longest);
    }
    return *slot;
}

ConnectionSlots::Slot* ConnectionSlots::LongestWaiting(const Slot& spared) const {
    // The spared slot was just added at the back, so it is in front only when alone, and its
    // `next` is then null.
    const auto front = [&](const Queue& queue) { return queue.first == &spared ? spared.next : queue.first; };
    Slot* const waiting = front(idle);
    Slot* const underWay = front(busy);
    if (!waiting || !underWay) return waiting ? waiting : underWay;
    return waiting->since <= underWay->since ? waiting : underWay;
}

void ConnectionSlots::Begin(Slot& slot, Clock::time_point now) {
    // Later bytes of the same request leave `since` alone, so trickling does not put off the
    // deadline.
    if (slot.cut || slot.busy) return;
    idle.Erase(slot);
    slot.busy = true;
    slot.since = now;
    busy.PushBack(slot);
}

void ConnectionSlots::End(Slot& slot, Clock::time_point now) {
    if (slot.cut) return;
    QueueOf(slot).Erase(slot);
    slot.busy = false;
    slot.since = now;
    idle.PushBack(slot);
}

void ConnectionSlots::Close(Slot& slot) {
    QueueOf(slot).Erase(slot);
    if (!slot.cut) --count;
    delete &slot;
}

void ConnectionSlots::Cut(Slot& slot) {
    shutdown(slot.socket, SHUT_RDWR);
    // Taken out before the flag changes, since QueueOf reads the flag.
    QueueOf(slot).Erase(slot);
    slot.cut = true;
    closing.PushBack(slot);
    --count;
}

ConnectionSlots::Clock::time_point ConnectionSlots::Expire(Clock::time_point now) {
    while (busy.first && busy.first->since + requestDeadline <= now) Cut(*busy.first);
    // Read once, after the busy cuts: each idle cut lowers the count and could lengthen the time
    // midway.
    const std::chrono::milliseconds idleFor = IdleTime();
    while (idle.first && idle.first->since + idleFor <= now) Cut(*idle.first);
    auto next = Clock::time_point::max();
    if (busy.first) next = busy.first->since + requestDeadline;
    if (idle.first) next = std::min(next, idle.first->since + IdleTime());
    return next;
}

std::chrono::milliseconds ConnectionSlots::IdleTime() const {
    const std::size_t half = capacity / 2;
    if (count <= half || reserveMark <= half) return idleTime;
    // With a capacity of 64 and 50 open, (59 - 50) / (59 - 32) is a third: 2000 ms becomes 666,
    // and the floor is 200.
    const double left = static_cast<double>(reserveMark - std::min(reserveMark, count)) / (reserveMark - half);
    const auto shortened = std::chrono::duration_cast<std::chrono::milliseconds>(idleTime * left);
    return std::max(shortened, idleTime / SHORTEST_IDLE_SHARE);
}
