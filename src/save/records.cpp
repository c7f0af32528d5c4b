/*
 * Describes each saved record to RecordFields: its stored names, the range each value may take,
 * and the checks that need more than one member. A record's Members method first lists its fields
 * and then, where needed, tests the result through Obeys, Limit or Known and replaces what does
 * not fit. Table sizes come from RunState<SaveLimits>(), which has to be filled in before a save
 * is read. The ranges protect code elsewhere that uses these values as indices or assumes a list
 * is not empty.
 */
#include "save/records.h"

#include "engine/core/run_state.h"
#include "engine/platform/calendar.h"
#include "save/entries.h"
#include "save/record.h"
#include "save/save_limits.h"

namespace {

constexpr int MAX_COUNT = RecordFields::MAX_COUNT;

// Chapters, tiers, speeds and waves beyond this build's tables are a later build's: see RecordFields::Known.
void CheckChapters(RecordFields& fields, CurrentData& data) {
    // The clamp keeps the range valid at both ends: 20 chapters allow 0 to 19, a count of 0 gives
    // -1 and so allows just 0, and the unset limit of the largest int is cut to MAX_COUNT.
    const int chapterCount = RunState<SaveLimits>().chapterCount;
    fields.Known("LastChapterUnlocked", data.LastChapterUnlocked, 0, std::clamp(chapterCount - 1, 0, MAX_COUNT));
    // GetHighestUnlockChapter returns the size minus 1, so an empty list would make a run start at
    // chapter -1.
    if (!fields.Obeys(!data.HighestLevels.empty())) data.HighestLevels = {0};
    for (int& level : data.HighestLevels) fields.Limit(level, 0, MAX_COUNT);
}

// Rebuilds the active list in its stored order, keeping the first of any duplicates and stopping
// at CardSlot cards. With 3 slots, A, B, A, C, D becomes A, B, C. CardSlot must have been listed
// before this runs.
void CheckActiveCards(RecordFields& fields, CurrentData& data) {
    std::vector<CardType> fitting;
    for (const CardType card : data.CardActive) {
        if (std::ssize(fitting) < data.CardSlot && !Contains(fitting, card)) fitting.push_back(card);
    }
    // The two lists differ only if a card was dropped, so an intact list is left as it is.
    if (!fields.Obeys(fitting == data.CardActive)) data.CardActive = fitting;
    // A slot that holds a later build's card looks empty here, and a card put in it takes its place.
    fields.Room("CardActive", "CardSlot");
}

void CheckWorkshopTiers(RecordFields& fields, CurrentData& data) {
    // Tiers count from 1. Raising the upper end to at least 1 keeps a group with an empty table at
    // 1 to 1 rather than the inverted range 1 to 0.
    for (std::size_t group = 0; group < data.workShopTierPref.size(); ++group) {
        fields.Known("workShopTierPref", data.workShopTierPref, group, 1,
                     std::max(RunState<SaveLimits>().workshopTierCounts[group], 1));
    }
}

}  // namespace

// CardType is the value that entry lookups match on, which is why it is listed as a key and not as
// an ordinary member.
void CardDataPref::Members(RecordFields& fields) {
    fields.Key("CardType", CardType);
    fields.Member("Quanity", Quanity, 0, MAX_COUNT);
}

void WorkShopItemPref::Members(RecordFields& fields) {
    fields.Key("WorkshopType", WorkshopType);
    fields.Member("Level", Level, 0, MAX_COUNT);
}

std::string CurrentData::Today() { return Calendar::LocalNow().FormatDate(); }

// The single members come first and the cross-checks last, because those compare members with each
// other or with the tables and need them all in place.
void CurrentData::Members(RecordFields& fields) {
    using GameplayConstance::GAME_SPEED_BOOSTER;

    fields.Member("Gem", Gem);
    fields.Member("Crown", Crown);
    fields.Member("CardSlot", CardSlot, DataConstance::DEFAULT_CARD_ACTIVE_SLOT, DataConstance::MAX_CARD_SLOT);
    // Negative counts are legal here: SubTurnDrawFree subtracts without a floor.
    fields.Member("TurnDrawCardFree", TurnDrawCardFree, -MAX_COUNT, MAX_COUNT);
    fields.Member("LastChapterUnlocked", LastChapterUnlocked);
    fields.Member("LastDateOpen", LastDateOpen);
    fields.Member("CardActive", CardActive);
    fields.Positional("HighestLevels", HighestLevels, std::max(RunState<SaveLimits>().chapterCount, 0));
    fields.Member("cardDataPrefs", cardDataPrefs);
    fields.Member("workShopItemPrefs", workShopItemPrefs);
    fields.Member("workShopTierPref", workShopTierPref);
    // The unlocked speed is an index into GAME_SPEED_BOOSTER, so a table of 4 speeds allows 0 to
    // 3.
    fields.Table("currentGameSpeedUnlocked", currentGameSpeedUnlocked, 0,
                 static_cast<int>(GAME_SPEED_BOOSTER.size()) - 1);
    fields.Member("timerGameSpeed", timerGameSpeed);
    // This one holds a speed, not an index, so its upper end is the table's last entry.
    fields.Table("gameSpeedCache", gameSpeedCache, 0, GAME_SPEED_BOOSTER.back());
    fields.Member("PackPurchareds", PackPurchareds);
    fields.Member("TurnFreeGem", TurnFreeGem, -MAX_COUNT, MAX_COUNT);
    fields.Member("CrownScale", CrownScale, 0, MAX_COUNT);
    fields.Member("IsRemoveAds", IsRemoveAds);
    fields.Member("TotalDayOpen", TotalDayOpen, 1, MAX_COUNT);
    fields.Member("DailyRewardsClaimed", DailyRewardsClaimed);
    fields.Member("AttendanceRewardsClaimed", AttendanceRewardsClaimed);
    fields.Member("ActiveMusic", ActiveMusic);
    fields.Member("ActiveSFX", ActiveSFX);
    // The result is kept because an unusable step may leave the default 1 behind, which would pass
    // the range check below and count as an unfinished tutorial.
    const bool stepIsUsable = fields.Member("CurrentTutorialStep", CurrentTutorialStep);
    fields.Member("IsRated", IsRated);
    fields.Member("IsShowRateInDay", IsShowRateInDay);
    fields.Member("IsSetProfile", IsSetProfile);

    // An unfinished tutorial wipes this record at start-up, so the safe step is the one after the last.
    if (!fields.Obeys(stepIsUsable && CurrentTutorialStep >= 1 && CurrentTutorialStep <= MAX_COUNT)) {
        // IsTutorial compares with <=, so one past the last step is the first value that reads as
        // finished.
        CurrentTutorialStep = DataConstance::MAX_STEP_TUTORIAL + 1;
    }
    // Falling back to today means that InitData sees no day change and grants no daily refill for
    // an unreadable date.
    if (!fields.Obeys(DateTime::ParseDate(LastDateOpen).has_value())) LastDateOpen = Today();
    CheckChapters(fields, *this);
    CheckActiveCards(fields, *this);
    CheckWorkshopTiers(fields, *this);
}

void DungeonWavePref::Members(RecordFields& fields) {
    fields.Key("Index", Index);
    fields.Member("CurrentWave", CurrentWave);

    // An Index without an entry in the table gets MAX_COUNT as its wave count, so its progress is
    // kept instead of being cut to 0.
    const std::vector<int>& waveCounts = RunState<SaveLimits>().dungeonWaveCounts;
    const int waveCount = Index >= 0 && Index < std::ssize(waveCounts) ? waveCounts[Index] : MAX_COUNT;
    // A negative wave is mended here first, so that Known only has to deal with values above the
    // range. A dungeon of 10 waves allows 0 to 9.
    if (!fields.Obeys(CurrentWave >= 0)) CurrentWave = 0;
    fields.Known("CurrentWave", CurrentWave, 0, std::max(waveCount - 1, 0));
}

void DungeonTierPref::Members(RecordFields& fields) {
    fields.Key("Index", Index);
    fields.Member("CurrentTier", CurrentTier, 0, MAX_COUNT);
}

void DungeonUpgradeStatPref::Members(RecordFields& fields) {
    fields.Key("Type", Type);
    fields.Member("Level", Level, 0, MAX_COUNT);
}

// The records nest: each unit has its own Stats list, whose entries are described by
// DungeonUpgradeStatPref::Members.
void DungeonUpgradePref::Members(RecordFields& fields) {
    fields.Key("UnitType", UnitType);
    fields.Member("Stats", Stats);
}

void DungeonData::Members(RecordFields& fields) {
    // Listed without a range, as SubTicket can leave the free tickets below 0.
    fields.Member("TicketFree", TicketFree);
    fields.Member("TicketAds", TicketAds);
    fields.Member("TicketAccumulated", TicketAccumulated);
    fields.Member("Potion", Potion);
    fields.Member("DungeonWavePrefs", DungeonWavePrefs);
    fields.Member("DungeonTierPrefs", DungeonTierPrefs);
    fields.Member("BattleMoneyDungeon", BattleMoneyDungeon);
    fields.Member("DungeonUpgradePrefs", DungeonUpgradePrefs);
}

void CardShopPref::Members(RecordFields& fields) {
    fields.Member("TurnDrawCardFreeNoAds", TurnDrawCardFreeNoAds, -MAX_COUNT, MAX_COUNT);
}

void RewardProgressPref::Members(RecordFields& fields) { fields.Member("indexRewardClaimed", indexRewardClaimed); }

void UnlockFeatureStatePref::Members(RecordFields& fields) { fields.Member("unlockFeatures", unlockFeatures); }

void BlessingFreeState::Members(RecordFields& fields) {
    fields.Member("IsUseFreeBlockDamage", IsUseFreeBlockDamage);
    fields.Member("IsUseFreeCashObtained", IsUseFreeCashObtained);
    fields.Member("IsUseFreeCrownObtained", IsUseFreeCrownObtained);
}
