/*
 * Keeps one frame clock in RunState, which BeginFrame moves on once a frame and the getters read.
 * Holds are counted rather than flagged, so overlapping ones stop game time until the last of them
 * is gone.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace {

struct FrameClock {
    float scale = 1;
    int holds = 0;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
};

FrameClock& State() { return RunState<FrameClock>(); }

}  // namespace

float Time::Delta() { return State().delta; }
float Time::RealDelta() { return State().realDelta; }
float Time::RealStep() { return std::min(State().realDelta, LONGEST_FRAME); }
double Time::Now() { return State().now; }
double Time::RealNow() { return State().realNow; }
std::int64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.0f); }
float Time::RunningScale() { return State().holds > 0 ? 0 : Scale(); }

Time::Hold::Hold() { ++State().holds; }
Time::Hold::~Hold() { --State().holds; }

void Time::BeginFrame(float realSeconds) {
    FrameClock& clock = State();
    clock.realDelta = realSeconds;
    // The cap comes before the scale: at a scale of 2, a frame of 0.25 seconds gives 0.1 * 2 = 0.2
    // of game time, while realDelta stays 0.25.
    clock.delta = std::min(realSeconds, LONGEST_FRAME) * RunningScale();
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

void Time::Skip(double realSeconds) { State().realNow += std::max(realSeconds, 0.0); }
