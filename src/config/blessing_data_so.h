#pragma once

#include <string>
#include <vector>

#include "config/base_auto_invoke_so.h"
#include "config/so_container.h"
#include "engine/scene/routine.h"
#include "framework/game_signal.h"

class RecordFields;

struct PlayerBlessingInfo {
    int level = 1;
    // Activations counted towards the next level.
    int ownedActiveTime = 0;
    // Seconds left.
    float activeTime = 0;

    void Members(RecordFields& fields);
};

// A timed buff of the army, whose time runs down only in battle. Found with SOContainer::GetBlessing.
class BlessingDataSO : public BaseAutoInvokeSO {
public:
    static constexpr int MAX_LEVEL = 30;
    static inline GameSignal<> OnActiveBlessing;

    explicit BlessingDataSO(BlessingType type) : ownedType(type) {}

    void Declare(Fields& fields);
    void OnBegin() override { Load(); }
    void OnEnd() override { Save(); }
    void Load();
    void Save();

    // Adds that many seconds. True when this activation raised the level.
    bool ActiveBlessing(float activeTime);
    // Leaves the army of a running battle as it is.
    void ActiveByAutoBlessing();
    void Enhance();

    bool IsActive() const { return playerInfo.activeTime > 0; }
    float BlessingValue() const { return baseBlessingValue + addPerLevel * static_cast<float>(playerInfo.level - 1); }
    // Block is added to a stat, and the other two multiply one.
    float GetDefaultValue() const { return ownedType == BlessingType::BlockDamage ? 0 : 1; }
    // What the battle reads.
    float StatBuffValue() const { return IsActive() ? BlessingValue() : GetDefaultValue(); }
    int CostUpgradeNextLevel() const { return upgradeAdsCost.at(playerInfo.level); }
    bool IsMax() const { return playerInfo.level >= MAX_LEVEL; }
    bool IsCanEnhance() const { return !IsMax() && playerInfo.ownedActiveTime >= CostUpgradeNextLevel(); }
    std::string TimeRemaining() const;

    BlessingType ownedType;
    std::string blessingName;
    std::string blessingDescription;
    // By level, so the first entry is never read.
    std::vector<int> upgradeAdsCost;
    float baseBlessingValue = 0;
    float addPerLevel = 0;
    PlayerBlessingInfo playerInfo;
    GameSignal<const BlessingDataSO&> onUpdateBlessing;
    // Never sent: the last update of a countdown already shows the blessing inactive.
    GameSignal<const BlessingDataSO&> onStopBlessing;
    bool IsInitialized = false;

private:
    std::string Key() const;
    bool Activate(float seconds);
    void StartCountdown();
    Routine Countdown();

    RoutineHandle _blessingCt;
};
