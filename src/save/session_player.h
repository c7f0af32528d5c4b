#pragma once

#include "framework/game_signal.h"

// The player's currencies, campaign progress, game speed, tutorial step and switches.
namespace SessionPref {

// Goes out after SaveHighestLevel; the leaderboard pushes the score.
inline GameSignal<> OnLevelRecorded;

float GetGem();
float GetCrown();
void AddGem(int value);
void AddCrown(float value);
void SetGem(int value);
void SetCrown(int value);

int GetLastChapterUnlocked();
// The last chapter with a recorded level, which is where a run starts.
int GetHighestUnlockChapter();
int NextChapter();
// -1 for a chapter without a recorded level.
int GetHighestLevelChapter(int chapter);
void SaveHighestLevel(int chapter, int level);

int GetGameSpeedID();
void UnlockGameSpeed(int id);
// True while that speed is still to be unlocked.
bool IsUnlockGameSpeed(int id);
float GetTimerGameSpeed();
void SetTimerGameSpeed(float seconds);
float GetGameSpeedCache();
void SaveGameSpeed(float speed);

int GetCurrentTutorialStep();
void NextTutorialStep();
bool IsTutorial();

bool IsRated();
void SaveRated();
bool IsShowedRate();
void SaveShowedRate();
bool IsSetProfile();
void CompleteSetProfile();

bool IsActiveMusic();
bool IsActiveSFX();
void ChangeMusicSetting();
void ChangeSFXSetting();

}  // namespace SessionPref
