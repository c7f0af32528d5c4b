/*
 * Plain value types for the player's stored progress, each with a Members method that presents its
 * fields to RecordFields for loading and saving. The default initialisers are the state of a new
 * player, and assigning {} to a record brings that state back. Lists of small entries act as maps:
 * one member is the key, and a missing entry reads as level, tier or quantity 0.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/enums.h"

class RecordFields;

// The six saved records. Their member names are the stored ones, misspellings included.

struct CardDataPref {
    void Members(RecordFields& fields);

    ::CardType CardType{};
    // An entry with 0 copies would still count as unlocked, because IsUnlockCard looks only for
    // the entry.
    int Quanity = 0;
};

struct WorkShopItemPref {
    void Members(RecordFields& fields);

    CardType WorkshopType{};
    int Level = 0;
};

struct CurrentData {
    // Static, so that the initialiser of LastDateOpen can call it while the record is being built.
    static std::string Today();
    void Members(RecordFields& fields);

    float Gem = 0;
    float Crown = 199;
    int CardSlot = DataConstance::DEFAULT_CARD_ACTIVE_SLOT;
    int TurnDrawCardFree = DataConstance::TURN_DRAW_CARD_FREE;
    int LastChapterUnlocked = 0;
    // A record created now carries the current date, so its first start does not count as a new
    // day.
    std::string LastDateOpen = Today();
    // Holds no card twice and at most CardSlot cards.
    std::vector<CardType> CardActive;
    // By chapter; a later chapter gets its entry with its first won level.
    std::vector<int> HighestLevels{0};
    std::vector<CardDataPref> cardDataPrefs;
    std::vector<WorkShopItemPref> workShopItemPrefs;
    // Indexed by workshop group, 0 to 2; each group starts with its first tier open.
    std::array<int, 3> workShopTierPref{1, 1, 1};
    int currentGameSpeedUnlocked = 0;
    float timerGameSpeed = 0;
    float gameSpeedCache = 0;
    std::vector<int> PackPurchareds;
    int TurnFreeGem = DataConstance::TURN_FREE_GEM;
    float CrownScale = 1;
    bool IsRemoveAds = false;
    // Goes up by 1 on each new day, and back to 1 once a full cycle of daily rewards is claimed.
    int TotalDayOpen = 1;
    std::vector<int> DailyRewardsClaimed;
    std::vector<int> AttendanceRewardsClaimed;
    bool ActiveMusic = true;
    bool ActiveSFX = true;
    int CurrentTutorialStep = 1;
    bool IsRated = false;
    bool IsShowRateInDay = false;
    bool IsSetProfile = false;
};

struct DungeonWavePref {
    void Members(RecordFields& fields);

    int Index = 0;
    // The next wave to play, from 0.
    int CurrentWave = 0;
};

struct DungeonTierPref {
    void Members(RecordFields& fields);

    int Index = 0;
    // The number of full clears.
    int CurrentTier = 0;
};

struct DungeonUpgradeStatPref {
    void Members(RecordFields& fields);

    TagType Type{};
    int Level = 0;
};

struct DungeonUpgradePref {
    void Members(RecordFields& fields);

    AllyType UnitType{};
    std::vector<DungeonUpgradeStatPref> Stats;
};

struct DungeonData {
    void Members(RecordFields& fields);

    // Both daily counts are set back to TICKETS_PER_DAY on a new day, whatever was left of them.
    int TicketFree = DataConstance::TICKETS_PER_DAY;
    int TicketAds = DataConstance::TICKETS_PER_DAY;
    // Survives the change of day, unlike the two counts above.
    int TicketAccumulated = 0;
    int Potion = 0;
    std::vector<DungeonWavePref> DungeonWavePrefs;
    std::vector<DungeonTierPref> DungeonTierPrefs;
    float BattleMoneyDungeon = 0;
    std::vector<DungeonUpgradePref> DungeonUpgradePrefs;
};

struct CardShopPref {
    void Members(RecordFields& fields);

    int TurnDrawCardFreeNoAds = DataConstance::TURN_DRAW_CARD_FREE_NO_ADS;
};

struct RewardProgressPref {
    void Members(RecordFields& fields);

    std::vector<int> indexRewardClaimed;
};

struct UnlockFeatureStatePref {
    void Members(RecordFields& fields);

    std::vector<RewardProgress> unlockFeatures;
};

struct BlessingFreeState {
    void Members(RecordFields& fields);

    // All three flags are cleared on a new day.
    bool IsUseFreeBlockDamage = false;
    bool IsUseFreeCashObtained = false;
    bool IsUseFreeCrownObtained = false;
};
