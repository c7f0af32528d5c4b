#include "config/formulas/daily_claims.h"
#include "daily/quests/daily_quest_data_so.h"
#include "engine/scene/authoring.h"
#include "framework/observer.h"
#include "framework/ui/conditions.h"

// The red dots of the battle tab's daily buttons, shown while something waits to be claimed.

class DailyRewardUIEffect : public UIConditionController {
    void OnCreate() override {
        Observer::AddEvent(ObserverKey::ON_GET_DAILY_REWARD, this, &DailyRewardUIEffect::Check);
    }
    void OnBeforeCheck() override { AddCondition(SessionPref::IsAvailableClaimDailyReward()); }
};

class QuestUIEffect : public UIConditionController {
    void OnCreate() override { DailyQuestDataSO::OnDailyQuestUpdate.AddListener(this, &QuestUIEffect::Check); }
    void OnBeforeCheck() override { AddCondition(SOContainer::GetSO<DailyQuestDataSO>()->IsAvailableClaimQuest()); }
};

REGISTER_COMPONENT(DailyRewardUIEffect);
REGISTER_COMPONENT(QuestUIEffect);
