// How much stronger a level's enemies are, and what the level pays when it starts.

#include "battle/level_manager.h"
#include "config/formulas/card_stats.h"
#include "framework/constants.h"
#include "save/session_dungeon.h"
#include "save/session_player.h"
#include "save/session_run.h"

namespace {

constexpr float GROWTH_PER_CHAPTER = 1.2f;
constexpr float HP_GROWTH_PER_LEVEL = 1.12f;
constexpr float DAMAGE_GROWTH_PER_LEVEL = 1.11f;
constexpr float SPEED_GROWTH = 1.1f;
constexpr int CHAPTERS_PER_SPEED_GROWTH = 5;
constexpr int SCALE_PER_WAVE = 2;

// Step by step, since a library's power function rounds differently from one platform to the next.
float Grow(float value, float factor, int times) {
    for (int i = 0; i < times; ++i) value *= factor;
    return value;
}

// Growth compounds over chapters and then levels, both counted from 0. For HP, chapter 1 and level
// 2 give 1.2 * 1.12 * 1.12, about 1.51; the very first level gives 1.
float CampaignScale(float growthPerLevel) {
    return Grow(Grow(1, GROWTH_PER_CHAPTER, SessionPref::GetCurrentChapter()), growthPerLevel,
                SessionPref::GetCurrentLevel());
}

// Linear, unlike the campaign: at tier 0 the first wave gives 2 and the fourth gives 8.
float WaveScale() {
    return LevelManager::GetScaleDungeonTier() +
           static_cast<float>(SCALE_PER_WAVE * (SessionPref::GetCurrentLevel() + 1));
}

void AddStartCash() { SessionPref::AddBattleMoney(SessionPref::GetUpgradeStatIngame(CardType::START_CASH)); }
void AddCashBonus() { SessionPref::AddBattleMoney(SessionPref::GetUpgradeStatIngame(CardType::CASH_ON_LEVEL)); }

// The stat is a percentage: 5 on 200 money pays 10. Crown interest is worked out from the
// CrowArchie tally before that tally grows.
void AddInterestLevel() {
    const float interest = SessionPref::GetUpgradeStatIngame(CardType::INTEREST_ON_LEVEL);
    const float crowns = interest * (SessionPref::GetCrowArchie() / 100);
    SessionPref::AddBattleMoney(interest * (SessionPref::GetCurrentBattleMoney() / 100));
    SessionPref::AddCrown(crowns);
    SessionPref::AddCrownArchie(crowns);
}

void AddCrownBonus() {
    const float crowns = SessionPref::GetUpgradeStatIngame(CardType::CROWNS_ON_LEVEL);
    SessionPref::AddCrownArchie(crowns);
    SessionPref::AddCrown(crowns);
}

}  // namespace

float LevelManager::GetScaleDungeonTier() {
    const int tier = SessionPref::GetTierDungeon(SessionPref::GetCurrentDungeonIndex());
    return GameplayConstance::SCALE_STAT_DUNGEON_TIER * static_cast<float>(tier);
}

float LevelManager::GetHPLevelScale() const { return isDungeon ? WaveScale() : CampaignScale(HP_GROWTH_PER_LEVEL); }

float LevelManager::GetDamageLevelScale() const {
    return isDungeon ? WaveScale() : CampaignScale(DAMAGE_GROWTH_PER_LEVEL);
}

// Whole-number division makes this a staircase: chapters 0 to 3 give 1, chapter 4 gives 1.1 and
// chapter 9 gives 1.21. Waves do not speed up at all.
float LevelManager::GetATKSpeedLevelScale() const {
    return isDungeon ? 1 : Grow(1, SPEED_GROWTH, (SessionPref::GetCurrentChapter() + 1) / CHAPTERS_PER_SPEED_GROWTH);
}

void LevelManager::PayLevelStart() {
    if (SessionPref::GetCurrentLevel() <= 0) {
        AddStartCash();
    } else {
        // Interest comes first, so that this level's cash and crown bonuses earn none until the
        // next level.
        AddInterestLevel();
        AddCashBonus();
        AddCrownBonus();
    }
}
