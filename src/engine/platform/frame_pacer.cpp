/*
 * Sleeps until each frame is due on a steady clock, and adds up quiet time to choose between two
 * frame rates. The due time sets the sleep, the start of the last frame the length returned.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {

using Seconds = std::chrono::duration<double>;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

FramePacer::FramePacer() : lastFrame(Now()), due(lastFrame) {}

// At 50 fps, a frame due at 10.00 that wakes at 10.003 is followed by a sleep of 17 ms, until
// 10.02. After a stall until 10.5 the next is due at once.
float FramePacer::WaitForNextFrame(int fps) {
    // Counting from when the last frame was due, not from when it began, keeps oversleeping from slowing the rate.
    due = std::max(due + (fps > 0 ? 1.0 / fps : 0), Now());
    std::this_thread::sleep_for(Seconds(due - Now()));
    const double now = Now();
    return static_cast<float>(now - std::exchange(lastFrame, now));
}

void RestingPace::Note(float seconds, bool hadInput, bool isWorldMoving, float redrawnShare) {
    const bool isQuiet = !hadInput && !isWorldMoving && redrawnShare <= MOST_REDRAWN_SHARE;
    // A single frame that is not quiet starts the count again from zero.
    settled = isQuiet ? settled + std::max(seconds, 0.0f) : 0;
}

int RestingPace::FrameRate(int targetRate, int restingRate) const {
    return IsAtRest() && restingRate > 0 ? restingRate : targetRate;
}

double FramePacer::Restart() {
    const double now = Now();
    due = now;
    return now - std::exchange(lastFrame, now);
}
