/*
 * Reads and changes the card collection, the active cards and the workshop levels inside the
 * player record that GetCurrentData returns. A change is made in memory, then stored, and then
 * announced where something listens, so a listener reads the new state. The free draws without ads
 * live in the card shop record and are stored separately.
 */
#include "save/session_cards.h"

#include "framework/game_signals.h"
#include "framework/observer.h"
#include "save/entries.h"
#include "save/session_records.h"

namespace SessionPref {
namespace {

// Null when the card is not owned. The pointer leads into the vector, so do not hold it while
// cards are being added.
const CardDataPref* FindCard(CardType type) {
    return FindEntry(GetCurrentData().cardDataPrefs, &CardDataPref::CardType, type);
}

}  // namespace

bool IsUnlockCard(CardType type) { return FindCard(type) != nullptr; }

int GetCardQuantity(CardType type) {
    const CardDataPref* card = FindCard(type);
    return card ? card->Quanity : 0;
}

void AddCardCollection(CardType type) {
    // A first copy creates the entry with 0, which this raises to 1.
    FindOrAddEntry(GetCurrentData().cardDataPrefs, &CardDataPref::CardType, type).Quanity += 1;
    SaveData();
}

int GetCardCollectionQuantity() { return static_cast<int>(GetCurrentData().cardDataPrefs.size()); }

std::vector<CardType> GetCardsActive() { return GetCurrentData().CardActive; }
bool IsActiveCard(CardType type) { return Contains(GetCurrentData().CardActive, type); }
// Equality is enough because loading trims the list to CardSlot and AddCardActive refuses to go
// past it.
bool IsMaxActiveCard() { return std::ssize(GetCurrentData().CardActive) == GetCardSlotUnlock(); }

bool AddCardActive(CardType type) {
    if (IsMaxActiveCard() || IsActiveCard(type)) return false;
    GetCurrentData().CardActive.push_back(type);
    SaveData();
    Observer::Notify(ObserverKey::ON_ADD_CARD_ACTIVE, type);
    return true;
}

void RemoveCardActive(CardType type) {
    // Removing a card that is not active changes nothing in the list, but still saves and
    // notifies.
    std::erase(GetCurrentData().CardActive, type);
    SaveData();
    Observer::Notify(ObserverKey::ON_REMOVE_CARD_ACTIVE, type);
}

int GetCardSlotUnlock() { return GetCurrentData().CardSlot; }
int GetQuantitySlotCardActive() { return GetCardSlotUnlock(); }

void AddCardSlot(int value) {
    GetCurrentData().CardSlot += value;
    SaveData();
    Observer::Notify(ObserverKey::ON_BUY_NEW_SLOT, value);
}

int GetPriceBuyNewSlot() {
    using namespace DataConstance;
    // The first extra slot costs the base price and each slot already bought adds one step, so
    // with two bought the price is the base plus two steps.
    return PRICE_GEM_OPEN_SLOT + STEP_NEXT_PRICE_OPEN_SLOT * (GetCardSlotUnlock() - DEFAULT_CARD_ACTIVE_SLOT);
}

int GetTurnDrawFree() { return GetCurrentData().TurnDrawCardFree; }

void SubTurnDrawFree(int value) {
    // There is no floor at 0; the caller checks the remaining turns first.
    GetCurrentData().TurnDrawCardFree -= value;
    SaveData();
}

int GetTurnDrawFreeNoAds() { return GetCardShopData().TurnDrawCardFreeNoAds; }

void SubTurnDrawFreeNoAds(int value) {
    GetCardShopData().TurnDrawCardFreeNoAds -= value;
    SaveCardShopData();
    GameSignals::OnUseDrawCardFreeNoAds.Dispatch();
}

// A group outside 0 to 2 throws std::out_of_range.
int GetCurrentWorkShopTier(int group) { return GetCurrentData().workShopTierPref.at(group); }

void AddWorkShopTire(int group) {
    GetCurrentData().workShopTierPref.at(group) += 1;
    SaveData();
    Observer::Notify(ObserverKey::ON_UNLOCK_WORKSHOP_TIER);
}

int GetLevelWorkShopStat(CardType type) {
    const WorkShopItemPref* item = FindEntry(GetCurrentData().workShopItemPrefs, &WorkShopItemPref::WorkshopType, type);
    // A stat that was never upgraded has no entry and reads as level 0.
    return item ? item->Level : 0;
}

void UpgradeWorkshopStat(CardType type) {
    FindOrAddEntry(GetCurrentData().workShopItemPrefs, &WorkShopItemPref::WorkshopType, type).Level += 1;
    SaveData();
}

}  // namespace SessionPref
