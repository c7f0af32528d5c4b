#include "support/daily_scenario.h"

#include <cstdlib>

#include "config/so_container.h"
#include "framework/ui/popup_manager.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/onlooker.h"

DailyScenario::DailyScenario() {
    setenv("TZ", "FAR-13", 1);
    options.fps = 30;
}

DailyScenario::~DailyScenario() { setenv("TZ", "UTC0", 1); }

void DailyScenario::StartWithACardEquipped(const Action& prepare) {
    StartAtHome([&] {
        SessionPref::AddCardCollection(CardType::POWER);
        SessionPref::AddCardActive(CardType::POWER);
        if (prepare) prepare();
    });
}

void DailyScenario::Claim(const std::string& cell, const std::vector<SODailyReward::Reward>& rewards) {
    int gemsDue = SessionPref::GetGem();
    int cardsDue = CardCopies();
    for (const auto& reward : rewards) (reward.RewardType == ShopItem::GEM ? gemsDue : cardsDue) += reward.Quantity;
    game->AwaitAndTap(cell);
    while (PopupManager::OpenPopups().size() > 1) game->AwaitAndTap("claimButton");
    EXPECT_EQ(SessionPref::GetGem(), gemsDue) << cell;
    EXPECT_EQ(CardCopies(), cardsDue) << cell;
}

bool DailyScenario::HasDot(const char* button) {
    return FindControl(button)->object().Find("badge/eligibleUI")->IsActive();
}

const SODailyReward& DailyScenario::Rewards() { return *SOContainer::GetSO<SODailyReward>(); }
