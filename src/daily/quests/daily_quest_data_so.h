#pragma once

#include <memory>
#include <vector>

#include "config/base_auto_invoke_so.h"
#include "config/so_container.h"
#include "daily/quests/base_quest_so.h"
#include "framework/constants.h"
#include "framework/game_signal.h"

// Today's quests and their saved progress. They begin afresh only at a start of the game: the first of a universal
// day, or one that finds the record deleted, as a new local day leaves it.
class DailyQuestDataSO : public BaseAutoInvokeSO, public Tracked {
public:
    static constexpr std::string_view Key = DataConstance::DAILY_QUEST_KEY;
    // A quest was counted or claimed.
    static inline GameSignal<const BaseDailyQuestSO&> OnDailyQuestUpdate;
    // A quest became claimable.
    static inline GameSignal<const BaseDailyQuestSO&> OnCompleteDailyQuest;

    void Declare(Fields& fields);
    void OnBegin() override;
    void OnEnd() override {}
    // Once a run: the quests listen from then on.
    void Load();
    void Save() const;

    // True when a normal quest was paid. A bonus quest reports its payment through the callback instead.
    bool ClaimQuest(BaseDailyQuestSO& questSo, const Action& claimedByAds) const;
    // Claimable quests first and rewarded ones last.
    void Sort();
    bool IsAvailableClaimQuest() const;
    // In the order of display.
    const std::vector<BaseDailyQuestSO*>& DailyQuest() const { return _playerQuestInfos; }

    // In the order of the table and of the record.
    std::vector<std::unique_ptr<BaseDailyQuestSO>> dailyQuestInfos;

private:
    void OnQuestUpdate() const { Save(); }

    std::vector<BaseDailyQuestSO*> _playerQuestInfos;
};
