#pragma once

#include <vector>

#include "framework/enums.h"

// An entry of the card list on screen. Never stored.
struct CardModel {
    CardType Type{};
    bool IsActive = false;
    int Quantity = 0;
};

// Cards, their slots and free draws, and the workshop.
namespace SessionPref {

bool IsUnlockCard(CardType type);
int GetCardQuantity(CardType type);
void AddCardCollection(CardType type);
// The number of different cards owned.
int GetCardCollectionQuantity();

std::vector<CardType> GetCardsActive();
bool IsActiveCard(CardType type);
bool IsMaxActiveCard();
// False when the card is active already or no slot is free.
bool AddCardActive(CardType type);
void RemoveCardActive(CardType type);

int GetCardSlotUnlock();
int GetQuantitySlotCardActive();
void AddCardSlot(int value);
int GetPriceBuyNewSlot();

int GetTurnDrawFree();
void SubTurnDrawFree(int value);
int GetTurnDrawFreeNoAds();
void SubTurnDrawFreeNoAds(int value);

// The number of open tiers of group 0, 1 or 2.
int GetCurrentWorkShopTier(int group);
void AddWorkShopTire(int group);
int GetLevelWorkShopStat(CardType type);
void UpgradeWorkshopStat(CardType type);

}  // namespace SessionPref
