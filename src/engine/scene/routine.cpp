/*
 * Runs coroutines in steps spread over frames. Start lists a routine and steps it at once, and
 * each Update steps the listed ones and then erases those without an owner. An empty owner is the
 * one sign that a routine is over, whether it finished, was stopped or lost its component.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/time.h"

namespace {

struct StartedRoutine {
    std::uint64_t id;
    // Emptied to stop the routine, which may be the one that is running.
    Handle<Component> owner;
    Routine routine;

    void Step() {
        if (!owner) return;
        // A step that throws never assigns this, so a failed routine counts as ended.
        bool ended = true;
        Faults::Guard(&owner->object(), [&] { ended = routine.Step(); });
        if (ended) owner = nullptr;
    }
};

struct RoutineList {
    // Held by pointer because a running routine may start another: the list can grow without
    // moving the entry being stepped.
    std::vector<std::unique_ptr<StartedRoutine>> started;
    std::uint64_t lastId = 0;
};

StartedRoutine* FindRoutine(std::uint64_t id) {
    const auto& started = RunState<RoutineList>().started;
    const auto found = std::ranges::find(started, id, &StartedRoutine::id);
    return found == started.end() ? nullptr : found->get();
}

Wait WaitOnClock(double (*clock)(), float seconds) {
    // Frame lengths add up with rounding errors, which must not cost a whole frame.
    constexpr double SLACK = 1e-5;
    return {[clock, end = clock() + seconds - SLACK, frame = Time::Frame()] {
        // The frame test makes even a wait of zero seconds last until the next frame.
        return Time::Frame() > frame && clock() >= end;
    }};
}

}  // namespace

Wait NextFrame() { return WaitOnClock(Time::RealNow, 0); }
Wait WaitSeconds(float seconds) { return WaitOnClock(Time::Now, seconds); }
Wait WaitRealSeconds(float seconds) { return WaitOnClock(Time::RealNow, seconds); }

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    // The condition is asked at once, and if it already holds the routine runs on without
    // suspending.
    return {wait.isOver()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    // Each query steps the inner routine, starting right here. It is shared because std::function
    // needs a copyable target and a Routine only moves.
    return await_transform(Wait{[shared = std::make_shared<Routine>(std::move(inner))] { return shared->Step(); }});
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::Step() {
    promise_type& promise = frame.promise();
    // No wait is set before the first await, so the first step goes straight into the body.
    if (promise.wait.isOver && !promise.wait.isOver()) return false;
    frame.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return frame.done();
}

bool RoutineHandle::IsRunning() const {
    const StartedRoutine* started = FindRoutine(id);
    return started && started->owner;
}

void RoutineHandle::Stop() const {
    if (StartedRoutine* started = FindRoutine(id)) started->owner = nullptr;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    auto& list = RunState<RoutineList>();
    const std::uint64_t id = ++list.lastId;
    list.started.emplace_back(std::make_unique<StartedRoutine>(StartedRoutine{id, owner, std::move(routine)}))->Step();
    return RoutineHandle(id);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& started : RunState<RoutineList>().started) {
        if (started->owner == &owner) started->owner = nullptr;
    }
}

void Routines::Update() {
    auto& started = RunState<RoutineList>().started;
    // Routines started during this pass had their first step in Start, so the count taken
    // beforehand leaves them for the next update.
    for (std::size_t i = 0, count = started.size(); i < count; ++i) started[i]->Step();
    std::erase_if(started, [](const auto& entry) { return !entry->owner; });
}
