/*
 * Plays clips through SDL_mixer. Play notes the clip's name if asked to, then sends a short clip
 * to a channel and a long one to the single music stream, each tied to a group that Stop can fade
 * out. The finished mix passes through Finish and the limiter on the device's thread. Until Open
 * succeeds, playing, stopping and pausing return early without touching SDL.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr float STREAM_FROM_SECONDS = 8;
constexpr int FADE_OUT_MS = 80;

// The system's sound libraries print a page of complaints while they look for a device that is not there.
class QuietErrorStream {
public:
    // Redirects the error stream of the whole process, not just of this thread, and keeps a copy
    // of it for the destructor to put back.
    QuietErrorStream() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrorStream(const QuietErrorStream&) = delete;
    QuietErrorStream& operator=(const QuietErrorStream&) = delete;
    ~QuietErrorStream() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

bool OpenDevice() {
    // Lives until the return, so the error stream is back before Open logs its warning.
    const QuietErrorStream quiet;
    // Float samples add up past full scale unharmed, which leaves the limiter something to work on.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
}

int FreeChannel() {
    const int channel = Mix_GroupAvailable(-1);
    // Asking with -1 returns the present count. With 8 channels, all busy, the count grows to 9
    // and the new channel is number 8.
    return channel >= 0 ? channel : Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
}

void WarnUnreadable(const AudioClip& clip) { Log::Warning("Cannot read the clip {}: {}", clip.Name(), Mix_GetError()); }

}  // namespace

Mixer::~Mixer() {
    if (!open) return;
    // Comes first, because the hook holds a pointer to this mixer and its limiter. The clips are
    // freed while the device is still open.
    Mix_SetPostMix(nullptr, nullptr);
    CloseStream();
    for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
    if (open) return;
    open = OpenDevice();
    if (open) {
        Mix_SetPostMix(Finish, this);
        return;
    }
    Log::Warning("No audio device, so the game runs silent: {}", SDL_GetError());
    // The subsystem may have started even though the device did not open. The destructor skips a
    // mixer that is not open, so it has to be shut down here.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetAsleep(bool asleep) {
    if (!open) return;
    if (asleep) {
        // Here -1 means every channel. The music stream is not a channel and needs its own call.
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void Mixer::Play(int group, const AudioClip& clip, float volume, bool loop) {
    // Comes before the test for a device, so a silent run records its clips too.
    if (recording) startedClips.push_back(clip.Name());
    if (!open) return;
    // Maps 0 to 1 onto SDL_mixer's 0 to 128: a volume of 0.5 becomes 64.
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
    const int repeats = loop ? -1 : 0;
    if (clip.Length() < STREAM_FROM_SECONDS) {
        PlayFromMemory(group, clip, level, repeats);
    } else {
        PlayFromFile(group, clip, level, repeats);
    }
}

void Mixer::Stop(int group) {
    if (!open) return;
    Mix_FadeOutGroup(group, FADE_OUT_MS);
    // There is one stream for all groups, so it fades only if this group started it.
    if (stream && streamGroup == group) Mix_FadeOutMusic(FADE_OUT_MS);
}

void Mixer::PlayFromMemory(int group, const AudioClip& clip, int volume, int repeats) {
    // A clip that fails to load keeps its null entry, so it is tried and warned about once, not at
    // every play.
    const auto [entry, isNew] = chunks.try_emplace(clip.Name());
    Mix_Chunk*& chunk = entry->second;
    if (isNew) chunk = Mix_LoadWAV(clip.File().c_str());
    if (isNew && !chunk) WarnUnreadable(clip);
    if (!chunk) return;

    const int channel = FreeChannel();
    // A reused channel still carries the group and volume of its last sound. Without a new group,
    // stopping the old one would fade this sound out.
    Mix_GroupChannel(channel, group);
    Mix_Volume(channel, volume);
    Mix_PlayChannel(channel, chunk, repeats);
}

void Mixer::PlayFromFile(int group, const AudioClip& clip, int volume, int repeats) {
    // Cuts off the long clip playing before, whichever group it belongs to.
    CloseStream();
    stream = Mix_LoadMUS(clip.File().c_str());
    if (!stream) return WarnUnreadable(clip);
    streamGroup = group;
    Mix_VolumeMusic(volume);
    Mix_PlayMusic(stream, repeats);
}

void Mixer::CloseStream() {
    if (!stream) return;
    // Halt first: freeing a stream that is fading out would block the frame until the fade is over.
    Mix_HaltMusic();
    Mix_FreeMusic(stream);
    stream = nullptr;
}

void Mixer::Finish(void* self, unsigned char* bytes, int size) {
    Mixer& mixer = *static_cast<Mixer*>(self);
    // The size is in bytes and the device was opened for floats, so 8192 bytes are 2048 samples,
    // or 1024 stereo frames.
    mixer.limiter.Process({reinterpret_cast<float*>(bytes), size / sizeof(float)}, mixer.muted);
}
