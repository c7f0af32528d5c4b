#pragma once

#include <string>
#include <vector>

#include "framework/enums.h"

class Driver;

// How a player spends at home. Both collect the same rewards and fight alike.
enum class Strategy {
    // Weighs what each crown, gem and potion buys.
    Sensible,
    // Takes the cheapest thing on offer, and spends no gems.
    Naive,
};

// Does by taps what a player does between battles, without videos and without the shop.
class HomePlayer {
public:
    explicit HomePlayer(Driver& driver, Strategy strategy = Strategy::Sensible) : driver(driver), strategy(strategy) {}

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
    // Remembers the cards that came since the last look, in the order they are seen.
    void NoteNewCards();

    // home_spending.cpp
    void SpendGems();
    void EquipBestCards();
    void DrawFreeAndEquipInTurn();
    void SpendCrowns();
    void BuyCheapestUpgrades();
    void SpendPotions();

    Driver& driver;
    Strategy strategy;
    std::vector<CardType> cardsInTurn;
};
