#pragma once

#include <cstdint>

// Game time runs at the time scale and stops with it; real time always runs. Both move once a frame.
namespace Time {

inline constexpr float FIXED_STEP = 0.02f;
// A longer frame counts as this long in game time, so that a stall is not followed by a burst of catching up.
inline constexpr float LONGEST_FRAME = 0.1f;

float Delta();
float RealDelta();
// Real time as a countdown should spend it: a longer frame counts as LONGEST_FRAME, so that a stall, or a process
// that was stopped, does not use up what is meant for play.
float RealStep();
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
// Counts from the next frame on.
void SetScale(float scale);

// Stops game time for as long as it lives. The scale is left alone, so whatever it was or is set to meanwhile holds
// afterwards.
class Hold {
public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
};

// The scale, or 0 during a hold.
float RunningScale();

void BeginFrame(float realSeconds);
// Real time moves on by that much between two frames, as it does while the application sleeps. No frame's delta
// holds it, so nothing that counts deltas jumps; what waits for a moment of real time sees that it has passed.
void Skip(double realSeconds);

}  // namespace Time
