#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/enums.h"

enum class GameState { PAUSE, PLAYING };

// The conductor of the battle scene: holds the battle state and the unit cap, and creates the level objects.
class GameManager : public Component {
public:
    // Empty while there is no battle.
    static inline Handle<GameManager> Instance;

    // There is a battle, and it is neither paused nor decided.
    static bool IsPlaying() { return Instance && Instance->_gameState == GameState::PLAYING; }

    // Stop the battle and its clock for a popup, and let both go on at the run's game speed.
    void Pause();
    void Resume();

    void SaveColor();
    // Create the level object of the run's level, or of its dungeon wave.
    void SpawnLevel() const;
    void SpawnDungeon() const;

    GameState _gameState = GameState::PAUSE;
    int maxUnit = 0;
    Color chapterColor;
    // This battle was the first to clear its chapter, and opened the next.
    bool hasUnlockedChapter = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitObserver();
    void RemoveObserver();
    void UpdateMaxUnit();
    void OnSelectBuffBattle(BuffBattle type, float value);
    void OnArmyBonusChanged();
    void FirstSpawnDungeon() const;
    void CreateLevel(const Template<Object>& layout, float crownScale) const;
};
