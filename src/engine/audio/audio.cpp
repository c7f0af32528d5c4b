/*
 * Passes each call on to the run's single Mixer, the same one that the audio sources play through.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/run_state.h"

void Audio::Start(bool useDevice) {
    if (useDevice) RunState<Mixer>().Open();
}

void Audio::SetMuted(bool muted) { RunState<Mixer>().SetMuted(muted); }

void Audio::SetAsleep(bool asleep) { RunState<Mixer>().SetAsleep(asleep); }

void Audio::Record(bool record) { RunState<Mixer>().recording = record; }

// Leaves an empty list behind, so each start is reported once.
std::vector<std::string> Audio::TakeStartedClips() { return std::exchange(RunState<Mixer>().startedClips, {}); }
