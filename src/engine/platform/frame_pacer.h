#pragma once

// Holds a steady frame rate by sleeping.
class FramePacer {
public:
    FramePacer();

    // Returns the real seconds since the last call. Time lost in a stall is not made up with a burst of frames.
    // A rate of 0 or less does not wait.
    float WaitForNextFrame(int fps);
    // The next frame counts from now. Returns the seconds since the last frame, which no frame is given.
    double Restart();

private:
    // Seconds on a clock that never goes back.
    double lastFrame;
    double due;
};
