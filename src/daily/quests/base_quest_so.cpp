/*
 * Carries the progress of a daily quest from its saved state through counting to the claim.
 * FromSaveData restores the count and starts listening, Count moves it towards the target, and
 * Claim pays the gems. Changes are announced through the static signals of DailyQuestDataSO.
 */
#include "daily/quests/base_quest_so.h"

#include <fmt/core.h>

#include "config/rows.h"
#include "daily/quests/daily_quest_data_so.h"
#include "save/record.h"
#include "save/session_player.h"

namespace {

// The quests open from the battle tab, where the controls of the battle and of the workshop are not to be seen.
bool IsOnBattleTab(DestinationType point) {
    using enum DestinationType;
    return point != BuyUnit && point != DefendTab && point != UpgradeBlockDMG;
}

}  // namespace

void PlayerDailyQuestInfo::Members(RecordFields& fields) {
    fields.Member("questIndex", questIndex);
    fields.Member("currentValue", currentValue, 0, RecordFields::MAX_COUNT);
    fields.Member("isRewarded", isRewarded);
}

void BaseDailyQuestSO::Declare(Fields& fields) {
    Rows::ReadPositive(fields, "target", valueToComplete);
    Rows::ReadPositive(fields, "gems", gemReward);
    fields.Optional("bonus", isBonusQuest);
    fields.Required("icon", icon);
    fields.Required("destination", pointUI);
    fields.Check(IsOnBattleTab(pointUI), "destination", "a control of the battle tab or the tab bar");
}

// Does not test IsCanReward itself, so the caller must, or the gems would be paid again. The flag
// is set before the dispatch so that listeners see the quest as claimed.
void BaseDailyQuestSO::Claim() {
    isRewarded = true;
    SessionPref::AddGem(gemReward);
    DailyQuestDataSO::OnDailyQuestUpdate.Dispatch(*this);
}

void BaseDailyQuestSO::CheckFirstCompleteQuest() {
    if (IsCanReward()) DailyQuestDataSO::OnCompleteDailyQuest.Dispatch(*this);
}

void BaseDailyQuestSO::FromSaveData(const PlayerDailyQuestInfo& info) {
    currentCount = info.currentValue;
    isRewarded = info.isRewarded;
    // Comes after the saved values are in place, so that new counts add to them.
    InitQuest(currentCount);
}

void BaseDailyQuestSO::Count(int step) {
    // A full quest stops here, so its completion is announced once. With a target of 10, a count
    // of 9 and a step of 3 end at 10, not 12.
    if (currentCount >= valueToComplete) return;
    currentCount = std::min(currentCount + step, valueToComplete);
    DailyQuestDataSO::OnDailyQuestUpdate.Dispatch(*this);
    CheckFirstCompleteQuest();
}

std::string BaseDailyQuestSO::Describe(std::string_view task) const {
    return fmt::format("{}{} ({}/{})", isBonusQuest ? BONUS : "", task, currentCount, valueToComplete);
}
