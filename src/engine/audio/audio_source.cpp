/*
 * Plays through the run's Mixer under two groups, one for the source's own clip and one for its
 * one-shots. That way a new Play replaces the clip and leaves the one-shots sounding.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/fields.h"
#include "engine/audio/mixer.h"
#include "engine/core/run_state.h"

AudioSource::~AudioSource() { Silence(); }

void AudioSource::Declare(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("enabled", enabled);
    fields.Optional("loop", loop);
    fields.Optional("volume", volume);
    fields.Check(volume >= 0 && volume <= 1, "volume", "a volume from 0 to 1");
}

void AudioSource::Play() {
    // Set even while disabled, so that enabling the source later starts the loop.
    looping = loop;
    Mixer& output = Output();
    output.Stop(clipGroup);
    if (enabled && clip) output.Play(clipGroup, clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    Mixer& output = Output();
    if (enabled && shot) output.Play(shotGroup, shot, volume, false);
}

void AudioSource::Stop() {
    looping = false;
    Silence();
}

void AudioSource::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!enabled) {
        // Unlike Stop, this leaves looping as it was, which is what lets the loop start over.
        Silence();
    } else if (looping) {
        Play();
    }
}

Mixer& AudioSource::Output() {
    // Groups are handed out on first use, so a source that never plays takes none.
    if (!mixer) {
        mixer = RunState<Mixer>();
        clipGroup = mixer->NewGroup();
        shotGroup = mixer->NewGroup();
    }
    return *mixer;
}

void AudioSource::Silence() {
    // The handle also reads as empty once the mixer is destroyed, so a source may outlive it.
    if (!mixer) return;
    mixer->Stop(clipGroup);
    mixer->Stop(shotGroup);
}
