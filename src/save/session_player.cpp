/*
 * Wraps the currencies, chapters, speed, tutorial and switches of the player record, storing that
 * record after each change. Both currencies pass through SetBalance, so every change of balance is
 * saved and announced in the same way. Chapter progress is kept twice: LastChapterUnlocked is a
 * plain counter, while the length of HighestLevels tells how far levels have been recorded.
 */
#include "save/session_player.h"

#include "framework/observer.h"
#include "save/session_records.h"

namespace SessionPref {
namespace {

// Takes the balance by reference so that one function serves gems and crowns. It must refer to the
// live record, or SaveData would store the old amount.
void SetBalance(float& balance, float value) {
    balance = value;
    SaveData();
    Observer::Notify(ObserverKey::ON_CHANGE_CURRENCY);
}

}  // namespace

float GetGem() { return GetCurrentData().Gem; }
float GetCrown() { return GetCurrentData().Crown; }
void AddGem(int value) { SetBalance(GetCurrentData().Gem, GetGem() + static_cast<float>(value)); }
void AddCrown(float value) { SetBalance(GetCurrentData().Crown, GetCrown() + value); }
void SetGem(int value) { SetBalance(GetCurrentData().Gem, static_cast<float>(value)); }
void SetCrown(int value) { SetBalance(GetCurrentData().Crown, static_cast<float>(value)); }

int GetLastChapterUnlocked() { return GetCurrentData().LastChapterUnlocked; }
// Three entries mean chapters 0 to 2, so this gives 2. Loading ensures at least one entry, which
// keeps the result at 0 or more.
int GetHighestUnlockChapter() { return static_cast<int>(GetCurrentData().HighestLevels.size()) - 1; }

int NextChapter() {
    // Moves the counter alone; GetHighestUnlockChapter stays put until SaveHighestLevel adds an
    // entry for the new chapter.
    GetCurrentData().LastChapterUnlocked += 1;
    SaveData();
    return GetLastChapterUnlocked();
}

int GetHighestLevelChapter(int chapter) {
    return chapter >= 0 && chapter <= GetHighestUnlockChapter() ? GetCurrentData().HighestLevels[chapter] : -1;
}

void SaveHighestLevel(int chapter, int level) {
    // With {5, 2}, level 4 of chapter 3 first grows the list to {5, 2, 0, 0} and then gives {5, 2,
    // 0, 4}.
    std::vector<int>& levels = GetCurrentData().HighestLevels;
    // A mended record may lack the entries of earlier chapters too.
    if (chapter >= std::ssize(levels)) levels.resize(chapter + 1);
    // A lower level than the recorded one leaves the record unchanged, yet it is still saved and
    // signalled. A negative chapter throws here.
    levels.at(chapter) = std::max(levels.at(chapter), level);
    SaveData();
    OnLevelRecorded.Dispatch();
}

int GetGameSpeedID() { return GetCurrentData().currentGameSpeedUnlocked; }

void UnlockGameSpeed(int id) {
    GetCurrentData().currentGameSpeedUnlocked = id;
    SaveData();
}

// With speed 1 unlocked, this is true for 2 and false for 0 and 1.
bool IsUnlockGameSpeed(int id) { return GetGameSpeedID() < id; }
float GetTimerGameSpeed() { return GetCurrentData().timerGameSpeed; }

void SetTimerGameSpeed(float seconds) {
    GetCurrentData().timerGameSpeed = seconds;
    SaveData();
}

float GetGameSpeedCache() { return GetCurrentData().gameSpeedCache; }

void SaveGameSpeed(float speed) {
    GetCurrentData().gameSpeedCache = speed;
    SaveData();
}

int GetCurrentTutorialStep() { return GetCurrentData().CurrentTutorialStep; }

void NextTutorialStep() {
    GetCurrentData().CurrentTutorialStep += 1;
    SaveData();
    Observer::Notify(ObserverKey::ON_NEXT_TUTORIAL);
}

// The last step still belongs to the tutorial; it ends when NextTutorialStep goes one past it.
bool IsTutorial() { return GetCurrentTutorialStep() <= DataConstance::MAX_STEP_TUTORIAL; }

bool IsRated() { return GetCurrentData().IsRated; }

void SaveRated() {
    GetCurrentData().IsRated = true;
    SaveData();
}

// Holds for the current day only, as ResetDefaultDataNewDate clears the flag.
bool IsShowedRate() { return GetCurrentData().IsShowRateInDay; }

void SaveShowedRate() {
    GetCurrentData().IsShowRateInDay = true;
    SaveData();
}

bool IsSetProfile() { return GetCurrentData().IsSetProfile; }

void CompleteSetProfile() {
    GetCurrentData().IsSetProfile = true;
    SaveData();
}

bool IsActiveMusic() { return GetCurrentData().ActiveMusic; }
bool IsActiveSFX() { return GetCurrentData().ActiveSFX; }

void ChangeMusicSetting() {
    GetCurrentData().ActiveMusic = !IsActiveMusic();
    SaveData();
}

void ChangeSFXSetting() {
    GetCurrentData().ActiveSFX = !IsActiveSFX();
    SaveData();
}

}  // namespace SessionPref
