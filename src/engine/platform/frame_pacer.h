#pragma once

// Tells when a screen is at rest: nobody has touched it for a moment, no world moves in it, and each frame in that
// moment drew again at most half the window, as where only a pulse, a glow or a turning light moves. Such a screen
// looks the same at a lower frame rate, and without a GPU the full one costs much of a core.
class RestingPace {
public:
    static constexpr double SETTLING_SECONDS = 1;
    static constexpr float MOST_REDRAWN_SHARE = 0.5f;

    // After each frame: its length, whether it brought input, whether a world moved (Engine::IsWorldMoving) and the
    // share of the window that it drew again.
    void Note(float seconds, bool hadInput, bool isWorldMoving, float redrawnShare);
    bool IsAtRest() const { return settled >= SETTLING_SECONDS; }
    // The resting rate when at rest and that is set, the target rate otherwise.
    int FrameRate(int targetRate, int restingRate) const;

private:
    double settled = 0;
};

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
