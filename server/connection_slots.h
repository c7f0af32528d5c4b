#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// The open connections of one listener, and when each is cut: a request that its deadline has passed, and a
// connection that has waited too long for its next request. Each of the two kinds waits in a queue in the order it
// began to wait, so that the next to be cut is always at the front, and finding it costs nothing however many are open.
//
// A connection is idle only once it has been found empty: bytes that come with it begin a request, which has the
// request's deadline.
//
// When the slots run short, the connections that wait longest make room: past half of them the idle time shrinks in
// step with the slots left, and a reserve is kept for new connections. Each one that comes past the reserve's mark
// cuts the connection that has waited longest, for its next request or for the rest of the one under way. A request
// that takes long is the one that a crowd holding slots with trickled requests cannot make young again without
// giving its slot up, whatever address it comes from; a new player's request, which takes a moment, is the youngest.
class ConnectionSlots {
public:
    using Clock = std::chrono::steady_clock;

    struct Slot {
        int socket;
        // The peer's, as its bytes.
        std::string address;
        // When it began to wait for a request, or when the request under way began.
        Clock::time_point since;
        bool busy = false;
        // Shut down, waiting for the library to close it.
        bool cut = false;
        Slot* previous = nullptr;
        Slot* next = nullptr;
    };

    // `capacity` is how many connections may be open at once.
    ConnectionSlots(std::chrono::milliseconds requestDeadline, std::chrono::milliseconds idleTime,
                    std::size_t capacity);
    ConnectionSlots(const ConnectionSlots&) = delete;
    ConnectionSlots& operator=(const ConnectionSlots&) = delete;
    ~ConnectionSlots();

    // A new connection, which waits for its first request as an idle one does, or whose first request has `begun`.
    Slot& Open(int socket, std::string address, Clock::time_point now, bool begun);
    // The first bytes of a request have come.
    void Begin(Slot& slot, Clock::time_point now);
    // The answer is sent; the connection waits for the next request.
    void End(Slot& slot, Clock::time_point now);
    void Close(Slot& slot);

    // Cuts every connection that is due, and tells when the next one will be.
    Clock::time_point Expire(Clock::time_point now);

    // How long a connection may wait for its next request, with as many open as now.
    std::chrono::milliseconds IdleTime() const;
    // Open and not cut.
    std::size_t Count() const { return count; }

private:
    struct Queue {
        Slot* first = nullptr;
        Slot* last = nullptr;

        void PushBack(Slot& slot);
        void Erase(Slot& slot);
    };

    Queue& QueueOf(const Slot& slot) { return slot.cut ? closing : slot.busy ? busy : idle; }
    // Of the idle and the busy, but for `spared`; null when there is no other.
    Slot* LongestWaiting(const Slot& spared) const;
    // The peer sees the end of its connection, and the library closes it as it would any other.
    void Cut(Slot& slot);

    const std::chrono::milliseconds requestDeadline;
    const std::chrono::milliseconds idleTime;
    const std::size_t capacity;
    // Above this many, new connections take the place of idle ones.
    const std::size_t reserveMark;
    Queue idle;
    Queue busy;
    Queue closing;
    std::size_t count = 0;
};
