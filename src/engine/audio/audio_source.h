#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"

class Fields;
class Mixer;

// Plays one clip of its own and any number of one-shots over it. Its sounds end with it.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void Declare(Fields& fields);

    // Starts `clip` from its beginning, in place of the one started before.
    void Play();
    void PlayOneShot(const AudioClip& shot);
    // Ends the one-shots too.
    void Stop();

    // A disabled source is silent. Once it is enabled, a loop that was played and not stopped starts over.
    void SetEnabled(bool value);
    bool Enabled() const { return enabled; }

    // These count from the next play.
    AudioClip clip;
    bool loop = false;
    float volume = 1;

private:
    Mixer& Output();
    void Silence();

    bool enabled = true;
    bool looping = false;
    Handle<Mixer> mixer;
    int clipGroup = 0;
    int shotGroup = 0;
};
