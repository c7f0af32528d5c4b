#pragma once

#include <string>

#include "framework/enums.h"

class Driver;

// Does by taps what a sensible player does between battles, without videos and without the shop.
class HomePlayer {
public:
    explicit HomePlayer(Driver& driver) : driver(driver) {}

    // Collects whatever is waiting and spends it.
    void MakeTheRounds();
    // Today's free ones, as far as they can be had now.
    void TakeBlessings();
    // Follows spotlights and closes popups until the screen is quiet.
    void Settle();

private:
    // home_player.cpp
    void Tap(const std::string& target);
    bool TapIfLive(const std::string& target);
    bool Open(RewardProgress feature, const std::string& button);
    void OpenChests();
    void ClaimDailyRewards();
    void ClaimQuests();

    // home_spending.cpp
    void SpendGems();
    void EquipBestCards();
    void SpendCrowns();
    void SpendPotions();

    Driver& driver;
};
