/*
 * Plays effects, music and the lucky spin loop through two audio sources, finding clips by tag. An
 * effect request is dropped while its tag is in audioCaches; otherwise it plays, and a unit's tag
 * then goes into that list for the length of its clip. Other tags are not cached, so they may
 * overlap themselves.
 */
#include "battle/sound_manager.h"

#include <algorithm>

#include "engine/scene/authoring.h"
#include "framework/persistent_instance.h"
#include "framework/ui/ui_sounds.h"
#include "save/session_player.h"

REGISTER_COMPONENT(SoundManager);

namespace {

// Depends on the order of TagType: whatever is declared from Archer to Wizard counts as a unit.
bool IsUnitSound(TagType tag) { return tag >= TagType::Archer && tag <= TagType::Wizard; }

}  // namespace

void AudioData::Declare(Fields& fields) {
    fields.Required("Tag", Tag);
    fields.Required("Clip", Clip);
}

void SoundManager::Declare(Fields& fields) {
    fields.Optional("bgMusicAudioSource", bgMusicAudioSource);
    fields.Optional("sfxAudioSource", sfxAudioSource);
    fields.Required("clips", clips);
    fields.Required("luckySpinClip", luckySpinClip);
}

void SoundManager::OnCreate() {
    // An instance that does not become the persistent one leaves the UI sounds unconnected.
    if (BecomePersistentInstance(*this)) UiSounds::Connect(Callback(&SoundManager::ActiveSFXSound));
}

void SoundManager::OnStart() { Init(); }

void SoundManager::Init() {
    bgMusicAudioSource.SetEnabled(SessionPref::IsActiveMusic());
    sfxAudioSource.SetEnabled(SessionPref::IsActiveSFX());
}

void SoundManager::ActiveSFXSound(TagType tag) {
    if (!CanPlaySound(tag)) return;
    const AudioClip clip = GetAudioClip(tag);
    sfxAudioSource.PlayOneShot(clip);
    SaveCache(tag, clip);
}

void SoundManager::ActiveBGMusic(TagType tag) {
    bgMusicAudioSource.clip = GetAudioClip(tag);
    bgMusicAudioSource.Play();
}

void SoundManager::ActiveLuckySpinSound(bool active) {
    if (!active) return sfxAudioSource.Stop();
    sfxAudioSource.clip = luckySpinClip;
    sfxAudioSource.loop = true;
    sfxAudioSource.Play();
}

AudioClip SoundManager::GetAudioClip(TagType tag) const {
    const auto entry = std::ranges::find(clips, tag, &AudioData::Tag);
    // A tag without an entry gives an empty clip, which SaveCache then does not cache. Of
    // duplicate entries the first wins.
    return entry == clips.end() ? AudioClip() : entry->Clip;
}

bool SoundManager::CanPlaySound(TagType type) const { return std::ranges::count(audioCaches, type) == 0; }

void SoundManager::SaveCache(TagType tagType, const AudioClip& clip) {
    if (clip && IsUnitSound(tagType)) StartRoutine(DelayUnitSound(tagType, clip));
}

// Takes the clip by value, because the routine outlives the local variable of ActiveSFXSound.
Routine SoundManager::DelayUnitSound(TagType tagType, AudioClip clip) {
    audioCaches.push_back(tagType);
    co_await WaitRealSeconds(clip.Length());
    std::erase(audioCaches, tagType);
}
