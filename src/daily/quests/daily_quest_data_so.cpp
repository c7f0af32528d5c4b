/*
 * Owns the daily quests, restores or resets their progress at the start, and saves them as one
 * record. dailyQuestInfos stays in config order, which the record relies on, while
 * _playerQuestInfos points at the same quests and may be sorted for display.
 */
#include "daily/quests/daily_quest_data_so.h"

#include "config/rows.h"
#include "daily/quests/quest_kinds.h"
#include "framework/ui/noti_manager.h"
#include "save/game_time.h"
#include "save/record.h"

namespace {

struct QuestRow {
    void Declare(Fields& fields) {
        // The kind is read first because it decides which quest object exists to read the
        // remaining fields.
        QuestKind kind{};
        fields.Required("kind", kind);
        quest = MakeQuest(kind);
        quest->Declare(fields);
    }

    std::unique_ptr<BaseDailyQuestSO> quest;
};

struct DailyQuestSaveData {
    void Members(RecordFields& fields) { fields.Positional("questInfos", questInfos, questCount); }

    std::vector<PlayerDailyQuestInfo> questInfos;
    // Quests past this build's are a later build's.
    std::size_t questCount = static_cast<std::size_t>(-1);
};

// Puts claimable quests first, bonus ones after the others, and claimed ones last. Those between
// rank by raw count, not by share: 40 of 100 comes before 4 of 5.
int SortKey(const BaseDailyQuestSO* quest) {
    if (quest->IsCanReward()) return quest->isBonusQuest ? 5000 : 10000;
    return quest->isRewarded ? -10000 : quest->currentCount;
}

}  // namespace

void DailyQuestDataSO::Declare(Fields& fields) {
    std::vector<QuestRow> rows;
    Rows::ReadAtLeastOne(fields, "quests", rows);
    for (QuestRow& row : rows) {
        row.quest->questIndex = static_cast<int>(dailyQuestInfos.size());
        dailyQuestInfos.push_back(std::move(row.quest));
    }
}

void DailyQuestDataSO::OnBegin() {
    Load();
    OnCompleteDailyQuest.AddListener(
        [](const BaseDailyQuestSO& quest) { NotiManager::OnCompleteQuest(quest.DoneQuestDescription()); });
}

void DailyQuestDataSO::Load() {
    // The clock is asked even without a record, since asking stamps the day: else the next start would pass for the
    // first.
    DailyQuestSaveData record{.questCount = dailyQuestInfos.size()};
    // In the day's first session the record is not even read, so every quest starts from zero,
    // just as when loading fails.
    const bool isReset =
        TimeUtils::GameTime().isFirstSessionInDay || !Record::Load(Key, record, Record::Form::Encrypted);
    // A record with fewer quests than the config is filled up with fresh entries.
    record.questInfos.resize(dailyQuestInfos.size());

    _playerQuestInfos.clear();
    for (std::size_t i = 0; i < dailyQuestInfos.size(); ++i) {
        dailyQuestInfos[i]->FromSaveData(record.questInfos[i]);
        _playerQuestInfos.push_back(dailyQuestInfos[i].get());
    }
    // Replaces the old record at once; otherwise a second session today could load the progress of
    // an earlier day.
    if (isReset) Save();
    // Removing first keeps a repeated Load from registering the listener twice.
    OnDailyQuestUpdate.RemoveListener(this, &DailyQuestDataSO::OnQuestUpdate);
    OnDailyQuestUpdate.AddListener(this, &DailyQuestDataSO::OnQuestUpdate);
}

void DailyQuestDataSO::Save() const {
    DailyQuestSaveData record;
    for (const auto& quest : dailyQuestInfos) record.questInfos.push_back(quest->ToSaveData());
    Record::Save(Key, record, Record::Form::Encrypted);
}

// Returns true only for a claimed quest that is not a bonus. A bonus quest is also paid and saved
// here, but it returns false and runs claimedByAds instead, if one was given.
bool DailyQuestDataSO::ClaimQuest(BaseDailyQuestSO& questSo, const Action& claimedByAds) const {
    if (!questSo.IsCanReward()) return false;
    questSo.Claim();
    Save();
    if (questSo.isBonusQuest && claimedByAds) claimedByAds();
    return !questSo.isBonusQuest;
}

// Highest key first; equal keys keep their present order.
void DailyQuestDataSO::Sort() { std::ranges::stable_sort(_playerQuestInfos, std::greater(), SortKey); }

bool DailyQuestDataSO::IsAvailableClaimQuest() const {
    return std::ranges::any_of(_playerQuestInfos, &BaseDailyQuestSO::IsCanReward);
}
