#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

class Component;

// What a routine waits for. It is asked once a frame.
struct Wait {
    std::function<bool()> isOver;
};

Wait NextFrame();
// These two always wait until the next frame at least.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
// Does not wait at all when the condition already holds.
inline Wait WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// Work spread over frames. It can await a Wait, a Tween or another Routine, and does nothing until it is started.
// Write one as a named function that takes its arguments by value: references and a lambda's captures would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Pause {
            bool isOver;
            bool await_ready() const noexcept { return isOver; }
            void await_suspend(std::coroutine_handle<> /*routine*/) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Pause await_transform(const Wait& next);
        Pause await_transform(Routine inner);

        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Goes on to the next wait if the present one is over. True once the routine has ended.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// A started routine, or none.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;
    bool operator==(const RoutineHandle& other) const { return id == other.id; }
    explicit operator bool() const { return id != 0; }

private:
    friend struct Routines;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

struct Routines {
    // Runs the routine up to its first wait at once. It ends when its owner is destroyed, and not before.
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    static void Update();
};
