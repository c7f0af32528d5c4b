/*
 * Defines two components that check their condition again whenever an event arrives, one for the
 * daily reward and one for the quests. Each subscribes on creation, unsubscribes on destruction
 * because the event is not its own, and states its condition in OnBeforeCheck.
 */
#include "config/formulas/daily_claims.h"
#include "daily/quests/daily_quest_data_so.h"
#include "engine/scene/authoring.h"
#include "framework/observer.h"
#include "framework/ui/conditions.h"

// The red dots of the battle tab's daily buttons, shown while something waits to be claimed.

namespace {

class DailyRewardUIEffect : public UIConditionController {
    void OnCreate() override {
        Observer::AddEvent(ObserverKey::ON_GET_DAILY_REWARD, this, &DailyRewardUIEffect::OnGetDailyReward);
    }
    void OnDestroy() override {
        Observer::RemoveActionEvent(ObserverKey::ON_GET_DAILY_REWARD, this, &DailyRewardUIEffect::OnGetDailyReward);
    }
    void OnGetDailyReward() { Check(); }
    void OnBeforeCheck() override { AddCondition(SessionPref::IsAvailableClaimDailyReward()); }
};

class QuestUIEffect : public UIConditionController {
    void OnCreate() override {
        dailyQuestDataSo = SOContainer::GetSO<DailyQuestDataSO>();
        // Counting and claiming both send this signal after they have changed the quest, so the
        // check sees the new state.
        DailyQuestDataSO::OnDailyQuestUpdate.AddListener(this, &QuestUIEffect::Check);
    }
    void OnDestroy() override { DailyQuestDataSO::OnDailyQuestUpdate.RemoveListener(this, &QuestUIEffect::Check); }
    void OnBeforeCheck() override { AddCondition(dailyQuestDataSo->IsAvailableClaimQuest()); }

    Handle<DailyQuestDataSO> dailyQuestDataSo;
};

}  // namespace

REGISTER_COMPONENT(DailyRewardUIEffect);
REGISTER_COMPONENT(QuestUIEffect);
