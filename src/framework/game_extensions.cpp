/*
 * Delays callbacks by frames or seconds through routines on Executors, and shows or hides canvas
 * groups. The caller argument is not used, so a wait is not tied to its life.
 */
#include "framework/game_extensions.h"

#include "engine/ui/canvas.h"
#include "framework/executors.h"

namespace {

// The callback is taken by value because the routine outlives the call that started it; a
// reference would dangle after the first wait.
Routine AfterFrames(int frames, Action callback) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (callback) callback();
}

Routine AfterSeconds(float seconds, Action callback) {
    co_await WaitSeconds(seconds);
    if (callback) callback();
}

}  // namespace

void GameExtensions::WaitNewFrame(const Component& /*caller*/, Action callback) {
    Executors::RunRoutineWithoutReturn(AfterFrames(1, std::move(callback)));
}

RoutineHandle GameExtensions::WaitNewFrameWithReturn(const Component& /*caller*/, Action callback) {
    return Executors::RunRoutineWithReturn(AfterFrames(1, std::move(callback)));
}

void GameExtensions::Wait2NewFrame(const Component& /*caller*/, Action callback) {
    Executors::RunRoutineWithoutReturn(AfterFrames(2, std::move(callback)));
}

void GameExtensions::TimeOut(const Component& /*caller*/, Action callback, float seconds) {
    Executors::RunRoutineWithoutReturn(AfterSeconds(seconds, std::move(callback)));
}

void GameExtensions::SetActive(const Handle<CanvasGroup>& group, bool on) {
    if (!group) return;
    // The object itself stays active; only its opacity and its hold on touches change.
    group->alpha = on ? 1 : 0;
    group->blocksRaycasts = on;
}
