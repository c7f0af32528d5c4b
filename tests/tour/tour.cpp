/*
 * Runs each tour at four screen sizes and supplies the steps a tour is built from. A late start
 * fills the save with a nearly finished campaign, a raised workshop and deck, and trained dungeon
 * troops, and then lets the caller adjust the result. Presses check the sound a control makes,
 * while looks wait for rest, save a picture on request and report flaws without ending the test.
 */
#include "tour/tour.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "config/so_progress.h"
#include "config/so_stage_data.h"
#include "config/so_work_shop.h"
#include "engine/audio/audio.h"
#include "engine/core/names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/noti_manager.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "tour/layout_flaws.h"

INSTANTIATE_TEST_SUITE_P(LongTour, LongTour, testing::Values("1080x1920", "1080x2400", "720x1280", "1536x2048"),
                         [](const auto& size) { return size.param; });

namespace {

void FinishTheCampaign() {
    const auto& chapters = SOContainer::GetSO<SOStageData>()->StageDatas;
    CurrentData& player = SessionPref::GetCurrentData();
    player.LastChapterUnlocked = static_cast<int>(chapters.size()) - 1;
    player.HighestLevels.clear();
    for (const auto& chapter : chapters) player.HighestLevels.push_back(static_cast<int>(chapter.levelDatas.size()));
    // Leaves the last chapter five levels short of complete. There must be at least one chapter,
    // since back() needs an element.
    player.HighestLevels.back() -= 5;
    player.TotalDayOpen = 128;
    const int chests = static_cast<int>(SOContainer::GetSO<SOProgress>()->ProgressRewardDatas.size());
    // Indexes start at 1 and the last ones stay unclaimed: of 10 chests, 1 to 7 are claimed.
    for (int chest = 1; chest < chests - 2; ++chest) SessionPref::AddIndexRewardClaimed(chest);
}

void FillTheWorkshopAndTheDeck() {
    SessionPref::GetCurrentData().workShopTierPref.fill(SOWorkShop::MAX_TIERS);
    SessionPref::AddCardSlot(3);
    for (const CardType type : EnumValues<CardType>()) {
        const bool growsFast = type == CardType::BLOCK_DMG || type == CardType::MAX_UNIT;
        const int levels = type == CardType::POWER || type == CardType::HP ? 120 : growsFast ? 18 : 30;
        if (type != CardType::MULTISHOT_COUNT) {
            for (int level = 0; level < levels; ++level) SessionPref::UpgradeWorkshopStat(type);
        }
        // The bound is inclusive, so even a remainder of 0 gives one copy. A type with the value 6
        // gives 42 % 40 = 2, hence three copies.
        for (int copy = 0; copy <= static_cast<int>(type) * 7 % 40; ++copy) SessionPref::AddCardCollection(type);
        SessionPref::AddCardActive(type);
    }
}

void TrainInTheDungeons() {
    SessionPref::AddPotion(128'450);
    SessionPref::AddTicketAccumulated(120);
    for (const AllyType kind : EnumValues<AllyType>()) {
        for (const TagType stat : {TagType::Power, TagType::Health, TagType::AtkSpeed, TagType::Skill}) {
            for (int level = 0; level < 12; ++level) SessionPref::UpgradeDungeonStat(kind, stat);
        }
    }
}

// A quest may be done at any stop, and its toast grows from nothing.
bool AreToastsAtRest() {
    const auto isAtRest = [](const NotiItem* toast) { return toast->object().Scale() == Vec2(1); };
    // Holds at once when there is no toast.
    return std::ranges::all_of(Scenes::FindAll<NotiItem>(), isAtRest);
}

}  // namespace

void LongTour::SetUp() {
    ASSERT_EQ(std::sscanf(GetParam(), "%fx%f", &options.size.x, &options.size.y), 2);
    options.fps = 30;
}

void LongTour::StartLateInTheGame(const Action& prepare) {
    gems = 98'765;
    crowns = 888'888'888;
    StartAtHome([&] {
        FinishTheCampaign();
        FillTheWorkshopAndTheDeck();
        TrainInTheDungeons();
        // Comes last, so that a test can overrule anything set above.
        if (prepare) prepare();
    });
}

void LongTour::Look(const std::string& name, float settleSeconds) {
    game->Wait(settleSeconds);
    game->WaitUntil(AreToastsAtRest);
    if (const char* shots = std::getenv("TOUR_SHOTS")) {
        const auto folder = std::filesystem::path(shots) / GetParam();
        std::filesystem::create_directories(folder);
        game->Shot(folder / (name + ".png"));
    }
    // A failure added this way is not fatal, so one stop lists all its flaws and the tour goes on.
    for (const std::string& flaw : FindLayoutFlaws()) ADD_FAILURE() << name << ": " << flaw;
}

void LongTour::Press(std::string_view target, const std::string& sound) {
    game->Await(target);
    // Drops the clips started so far, including those from the wait above, so that only what
    // follows the tap is judged.
    Audio::TakeStartedClips();
    game->Tap(target);
    ExpectSound(sound, target);
}

void LongTour::ExpectSound(const std::string& sound, std::string_view cause) {
    // Other clips may sound as well, but this one must be there exactly once.
    EXPECT_THAT(Audio::TakeStartedClips(), testing::Contains(sound).Times(1)) << cause;
}

void LongTour::ScrollToEnd(std::string_view controlInList) {
    game->Await(controlInList);
    auto* list = FindControl(controlInList)->object().GetInParents<ScrollView>();
    list->ScrollTo(list->MaxOffset());
}
