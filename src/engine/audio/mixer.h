#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/core/handle.h"

struct Mix_Chunk;
struct _Mix_Music;

// The sound device behind Audio and AudioSource. Short clips stay in memory from their first play; a long one is
// streamed from its file, and only one of those sounds at a time.
class Mixer : public Tracked {
public:
    ~Mixer() override;

    void Open();
    void SetMuted(bool value) { muted = value; }
    void SetAsleep(bool asleep);

    // The sounds of a group are stopped together.
    int NewGroup() { return ++lastGroup; }
    void Play(int group, const AudioClip& clip, float volume, bool loop);
    void Stop(int group);

    bool recording = false;
    std::vector<std::string> startedClips;

private:
    void PlayFromMemory(int group, const AudioClip& clip, int volume, int repeats);
    void PlayFromFile(int group, const AudioClip& clip, int volume, int repeats);
    void CloseStream();
    // Runs on the device's thread.
    static void Finish(void* self, unsigned char* bytes, int size);

    bool open = false;
    int lastGroup = 0;
    std::map<std::string, Mix_Chunk*> chunks;
    _Mix_Music* stream = nullptr;
    int streamGroup = 0;
    std::atomic<bool> muted = false;
    Limiter limiter;
};
