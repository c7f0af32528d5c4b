/*
 * Advances a new save to a middle or late point of the game, with amounts drawn from the given
 * generator. PrepareSave sets the order: the tutorial is finished first, then chapters, chests and
 * cards are filled in, then money, and the save is written last. A fresh stage returns before
 * anything is drawn or changed.
 */
#include "soak/stages.h"

#include "config/so_dungeon.h"
#include "config/so_progress.h"
#include "config/so_stage_data.h"
#include "engine/core/names.h"
#include "save/session_pref.h"

namespace {

using namespace SessionPref;

void ReachChapter(int last, RandomGenerator& random) {
    const auto& chapters = SOContainer::GetSO<SOStageData>()->StageDatas;
    for (int chapter = 0; chapter <= last; ++chapter) {
        const int levels = static_cast<int>(chapters[chapter].levelDatas.size());
        // With `last` 2 and 30 levels in each chapter, chapters 0 and 1 are stored as 30 and
        // chapter 2 as 1 to 30.
        SaveHighestLevel(chapter, chapter < last ? levels : random.Range(1, levels + 1));
    }
    GetCurrentData().LastChapterUnlocked = last;
}

void OpenChestsBefore(int chapter) {
    const auto& chests = SOContainer::GetSO<SOProgress>()->ProgressRewardDatas;
    // Stops at the first chest of a later chapter, so it relies on the list being in chapter
    // order. The chests of `chapter` itself are opened too.
    for (int index = 0; index < std::ssize(chests) && chests[index].chapter <= chapter; ++index) {
        AddIndexRewardClaimed(index);
        for (const RewardProgressItem& reward : chests[index].rewards) {
            if (reward.type != RewardProgress::Gem) AddUnlockFeature(reward.type);
        }
    }
}

// Up to `most` of each card and of each workshop level.
void Collect(int most, RandomGenerator& random) {
    CurrentData& player = GetCurrentData();
    for (const CardType type : EnumValues<CardType>()) {
        // A workshop entry is made even for level 0, while a card without copies gets none. Both
        // lists are appended to without a look at what they hold, so this suits only a save that
        // has no cards yet.
        player.workShopItemPrefs.push_back({type, random.Range(0, most + 1)});
        const int copies = random.Range(0, most + 1);
        if (copies == 0) continue;
        player.cardDataPrefs.push_back({type, copies});
        if (random.Range(0, 8) == 0) AddCardActive(type);
    }
}

void EnterDungeons(RandomGenerator& random) {
    const auto& dungeons = SOContainer::GetSO<SODungeon>()->DungeonLevels;
    for (int index = 0; index < std::ssize(dungeons); ++index) {
        SetDungeonLevelPref({index, random.Range(0, static_cast<int>(dungeons[index].DungeonWaves.size()))});
    }
    NextTierDungeon(0);
    AddTicketAccumulated(random.Range(0, 5));
}

}  // namespace

void PrepareSave(Stage stage, RandomGenerator& random) {
    if (stage == Stage::Fresh) return;
    const bool isLate = stage == Stage::LateGame;
    const int chapters = static_cast<int>(SOContainer::GetSO<SOStageData>()->StageDatas.size());
    // Of 20 chapters, a late save gets index 18 or 19; a middle one gets 0, 1 or 2.
    const int chapter = isLate ? chapters - random.Range(1, 3) : random.Range(0, 3);

    while (IsTutorial()) NextTutorialStep();
    ReachChapter(chapter, random);
    // A late save keeps the chests of its newest chapter unopened.
    OpenChestsBefore(isLate ? chapter - 1 : chapter);
    if (chapter > 0) Collect(isLate ? 40 : 3, random);
    SetGem(random.Range(0, isLate ? 20'000 : 400));
    // The late limit lies just under 2,147,483,647, the top of a 32-bit int.
    SetCrown(random.Range(0, isLate ? 2'000'000'000 : 20'000));
    AddPotion(random.Range(0, isLate ? 100'000 : 100));
    GetCurrentData().TotalDayOpen = random.Range(1, DataConstance::LOGIN_CYCLE_DAYS + 1);
    // Videos then pay at once, with no ad on the screen to stop a second tap.
    if (random.Range(0, 3) == 0) ActiveRemoveAds();
    if (isLate) EnterDungeons(random);
    SaveData();
}
