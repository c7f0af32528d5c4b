#pragma once

#include "engine/scene/component.h"

// What the battle tells its screen. The battle canvas implements it.
class BattleView : public Component {
public:
    // An implementation stores itself here when it is created.
    static inline Handle<BattleView> Current;

    // Reads the four markers of the spawn zone, which the scene supplies.
    void Declare(Fields& fields) override;

    // Redraws the level counter.
    virtual void ResetUI() = 0;
    virtual void UpdateTotalUnit() = 0;
    virtual void OnKillEnemy() = 0;
    virtual void UpdateColorAllButton() = 0;
    virtual void DisableAllButton() = 0;
    virtual void OnLose() = 0;
    // Every unit panel, in order, has the allies of its kind recomputed.
    virtual void UpdateAllyStats() = 0;

    virtual void ShowBuffOffer() = 0;
    virtual void ShowGameOver(bool isWin, bool isGiveUp) = 0;
    virtual void ShowWaveResult(bool isCompleteLevel) = 0;

    // The spawn zone, which is also the arena that a dungeon's units are kept in.
    float MinX() const { return minX->WorldPosition().x; }
    float MaxX() const { return maxX->WorldPosition().x; }
    float MinY() const { return minY->WorldPosition().y; }
    float MaxY() const { return maxY->WorldPosition().y; }
    Vec2 GetRandomZone() const;

private:
    Handle<Object> minX, maxX, minY, maxY;
};
