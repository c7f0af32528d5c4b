/*
 * Runs a timed blessing: activations add seconds and count towards the next level, while a routine
 * takes the seconds away during gameplay. Both ways of activating share Activate and differ in
 * whether ArmyBonus::OnChanged follows. The state lives in playerInfo, which is saved after each
 * activation and each counted second.
 */
#include "config/blessing_data_so.h"

#include "config/army_bonus.h"
#include "config/rows.h"
#include "engine/scene/scenes.h"
#include "framework/constants.h"
#include "framework/convert_util.h"
#include "framework/executors.h"
#include "framework/game_signals.h"
#include "save/record.h"

namespace {

// Beyond this a float no longer counts down in whole seconds.
constexpr float MAX_SECONDS = 16'000'000;

}  // namespace

void PlayerBlessingInfo::Members(RecordFields& fields) {
    // The bounds match the cost table, which has an entry for each level from 1 to 30.
    fields.Table("level", level, 1, BlessingDataSO::MAX_LEVEL);
    fields.Member("ownedActiveTime", ownedActiveTime, 0, RecordFields::MAX_COUNT);
    fields.Member("activeTime", activeTime, 0, MAX_SECONDS);
}

void BlessingDataSO::Declare(Fields& fields) {
    fields.Required("name", blessingName);
    fields.Required("description", blessingDescription);
    fields.Required("costs", upgradeAdsCost);
    // The size is tested first, because begin() + 1 is not valid on an empty list. Entry 30 has to
    // exist, as CostUpgradeNextLevel reads the entry of the current level.
    fields.Check(upgradeAdsCost.size() == MAX_LEVEL + 1 &&
                     std::all_of(upgradeAdsCost.begin() + 1, upgradeAdsCost.end(), [](int cost) { return cost > 0; }),
                 "costs", "31 costs: an unused one, then one above 0 for each level");
    fields.Required("value", baseBlessingValue);
    fields.Check(baseBlessingValue > GetDefaultValue(), "value", "more than the army has without the blessing");
    Rows::ReadPositive(fields, "addPerLevel", addPerLevel);
}

std::string BlessingDataSO::Key() const { return "Blessing_" + std::string(EnumName(ownedType)); }

void BlessingDataSO::Load() {
    // Starts from the defaults, so that nothing of an earlier load lingers in a field the record
    // does not fill.
    playerInfo = {};
    Record::Load(Key(), playerInfo, Record::Form::Encrypted);
    IsInitialized = true;
    onUpdateBlessing.Dispatch(*this);
    StartCountdown();
}

void BlessingDataSO::Save() { Record::Save(Key(), playerInfo, Record::Form::Encrypted); }

bool BlessingDataSO::ActiveBlessing(float activeTime) {
    const bool raised = Activate(activeTime);
    // Sent after Activate, so that listeners already read the new time and level through
    // StatBuffValue.
    ArmyBonus::OnChanged.Dispatch();
    return raised;
}

void BlessingDataSO::ActiveByAutoBlessing() { Activate(DataConstance::ACTIVE_TIME_BLESSING_ADS); }

bool BlessingDataSO::Activate(float seconds) {
    // One activation raises the level once at most. With a cost of 3 and 2 activations counted,
    // this one makes 3, Enhance takes them off, and the level goes up with a count of 0. At the
    // highest level the count just goes on growing.
    ++playerInfo.ownedActiveTime;
    playerInfo.activeTime += seconds;
    StartCountdown();
    const bool raised = IsCanEnhance();
    if (raised) Enhance();
    onUpdateBlessing.Dispatch(*this);
    OnActiveBlessing.Dispatch();
    Save();
    return raised;
}

void BlessingDataSO::Enhance() {
    // The cost is taken before the level rises, since it is looked up by the current level.
    playerInfo.ownedActiveTime -= CostUpgradeNextLevel();
    ++playerInfo.level;
    GameSignals::OnBlessingLevelUp.Dispatch(blessingName, playerInfo.level - 1, playerInfo.level);
}

std::string BlessingDataSO::TimeRemaining() const { return ConvertUtil::NumberToTimer(playerInfo.activeTime); }

void BlessingDataSO::StartCountdown() {
    // While a countdown runs, added seconds simply prolong it; a second routine would take two
    // seconds off for each one that passes.
    if (IsActive() && !_blessingCt.IsRunning()) _blessingCt = Executors::RunRoutineWithReturn(Countdown());
}

Routine BlessingDataSO::Countdown() {
    while (IsActive()) {
        co_await WaitRealSeconds(1);
        // Outside battle the routine keeps waking each second but takes nothing off and saves
        // nothing.
        if (Scenes::ActiveName() != "Gameplay") continue;
        playerInfo.activeTime = std::max(playerInfo.activeTime - 1, 0.0f);
        onUpdateBlessing.Dispatch(*this);
        Save();
    }
    // The time has run out, so StatBuffValue is back at its neutral value and the army's stats
    // must be worked out again. The handle is cleared before listeners are told.
    _blessingCt = {};
    ArmyBonus::OnChanged.Dispatch();
}
