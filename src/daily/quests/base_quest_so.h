#pragma once

#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/handle.h"
#include "tutorial/destination_point.h"

class RecordFields;

class IQuest {
public:
    virtual void InitQuest(int saveValue) = 0;
    virtual void OnRemoveQuest() = 0;
    virtual void RegisterEvent() = 0;
    virtual void UnRegisterEvent() = 0;
    virtual void Claim() = 0;
    virtual bool IsCanReward() const = 0;
    virtual std::string QuestDescription() const = 0;
    virtual void GotoQuestResolveDestination() = 0;
    virtual void Save() = 0;

protected:
    ~IQuest() = default;
};

class BaseQuestSO : public Tracked, public IQuest {
public:
    void InitQuest(int /*saveValue*/) override { RegisterEvent(); }
    void OnRemoveQuest() override { UnRegisterEvent(); }
    void Claim() override {}
    virtual bool IsDoing() const = 0;
    // The toast when it becomes claimable.
    virtual std::string DoneQuestDescription() const = 0;

    // Stored with the progress, which is nevertheless matched to its quest by position.
    int questIndex = 0;
    int valueToComplete = 0;
    int gemReward = 0;
    bool isComplete = false;
};

struct PlayerDailyQuestInfo {
    int questIndex = 0;
    int currentValue = 0;
    bool isRewarded = false;

    void Members(RecordFields& fields);
};

// A quest that counts one kind of fact up to its target, and pays gems once a day.
class BaseDailyQuestSO : public BaseQuestSO {
public:
    static constexpr std::string_view BONUS = "Bonus Quest: ";

    void Declare(Fields& fields);

    void Claim() override;
    bool IsCanReward() const override { return currentCount >= valueToComplete && !isRewarded; }
    bool IsDoing() const override { return currentCount > 0 && currentCount < valueToComplete; }
    // The popup points at `pointUI`, and the store saves all quests together.
    void GotoQuestResolveDestination() override {}
    void Save() override {}

    void CheckFirstCompleteQuest();
    PlayerDailyQuestInfo ToSaveData() const { return {questIndex, currentCount, isRewarded}; }
    // Also starts counting.
    void FromSaveData(const PlayerDailyQuestInfo& info);

    int currentCount = 0;
    bool isRewarded = false;
    // Claiming it takes a rewarded video.
    bool isBonusQuest = false;
    DestinationType pointUI{};
    Sprite icon;

protected:
    void Count(int step = 1);
    std::string Describe(std::string_view task) const;
};
