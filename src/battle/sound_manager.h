#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

struct AudioData {
    void Declare(Fields& fields);

    TagType Tag{};
    AudioClip Clip;
};

// Plays the game's music and effects by tag. A unit's sound does not start again while it is still sounding.
class SoundManager : public Component {
public:
    static inline Handle<SoundManager> Instance;

    void Declare(Fields& fields) override;

    // Applies the player's music and sound switches.
    void Init();
    void ActiveSFXSound(TagType tag);
    void ActiveBGMusic(TagType tag);
    void ActiveLuckySpinSound(bool active);

private:
    void OnCreate() override;
    void OnStart() override;

    AudioClip GetAudioClip(TagType tag) const;
    bool CanPlaySound(TagType type) const;
    void SaveCache(TagType tagType, const AudioClip& clip);
    Routine DelayUnitSound(TagType tagType, AudioClip clip);

    AudioSource bgMusicAudioSource;
    AudioSource sfxAudioSource;
    std::vector<AudioData> clips;
    AudioClip luckySpinClip;
    std::vector<TagType> audioCaches;
};
