#pragma once

#include <vector>

#include "engine/core/action.h"

// How long each of a run of frames took, in milliseconds.
class FrameTimes {
public:
    void Measure(const Action& frame);

    // Share 1 gives the longest. On the clock is what a player waits, but a busy machine adds to it; the thread's own
    // processor time leaves out both the other programs and any waiting.
    double OnTheClock(double share) const { return Percentile(clock, share); }
    double OnTheProcessor(double share) const { return Percentile(processor, share); }

private:
    static double Percentile(std::vector<double> values, double share);

    std::vector<double> clock;
    std::vector<double> processor;
};
