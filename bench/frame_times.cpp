/*
 * Reads two clocks around each frame, and picks percentiles from a sorted copy of the readings,
 * which leaves the recorded order alone.
 */
#include "frame_times.h"

#include <algorithm>
#include <ctime>

namespace {

double Milliseconds(clockid_t source) {
    timespec now{};
    clock_gettime(source, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void FrameTimes::Measure(const Action& frame) {
    const double clockAtStart = Milliseconds(CLOCK_MONOTONIC);
    const double processorAtStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    frame();
    processor.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - processorAtStart);
    clock.push_back(Milliseconds(CLOCK_MONOTONIC) - clockAtStart);
}

double FrameTimes::Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down: of 3600 values, share 0.99 takes index 3563, from 3599 * 0.99 =
    // 3563.01.
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}
