#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/so_daily_reward.h"
#include "support/scenario.h"

// Plays 13 hours ahead of universal time, from 22:00 local time.
class DailyScenario : public Scenario {
protected:
    static constexpr std::int64_t HOUR = 3600;
    static constexpr std::int64_t DAY = 24 * HOUR;

    DailyScenario();
    ~DailyScenario() override;

    // So that the card screen points at nothing.
    void StartWithACardEquipped(const Action& prepare = {});
    // Taps that cell of the daily reward popup, and expects exactly those rewards.
    void Claim(const std::string& cell, const std::vector<SODailyReward::Reward>& rewards);

    static bool HasDot(const char* button);
    static const SODailyReward& Rewards();
};
