/*
 * Plays runs through chapters and dungeons and checks what they leave in the save: crowns,
 * potions, unlocked chapters and dungeon tiers. The fixture supplies the steps of a run, in this
 * order: start at home, Play to enter the battle, PlayToResult to finish it, GoHome to return.
 * Several tests restart the game on the way, so that only what was really saved can pass.
 * MakeAlliesWin and MakeEnemiesWin decide who wins, and some tests cut the level or wave tables
 * short.
 */
#include <gmock/gmock.h>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "config/army_bonus.h"
#include "config/formulas/cal_util.h"
#include "engine/scene/time.h"
#include "playtest/auto_player.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/onlooker.h"
#include "support/rigging.h"
#include "support/scenario.h"
#include "support/watch_ad.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Field;

class MainRoad : public Scenario {
protected:
    static int Chapters() { return static_cast<int>(SOContainer::GetSO<SOStageData>()->StageDatas.size()); }

    // The chapter comes as a function that is called only inside the prepare step, so a caller can
    // derive it from the config, as with Chapters() - 1, without reading the config any earlier.
    void StartInChapter(const std::function<int()>& chapter) {
        StartAtHome([&] {
            SessionPref::GetCurrentData().LastChapterUnlocked = chapter();
            // Chapters count from 0, so having chapter 2 as the last one unlocked takes three
            // records, here all zero.
            SessionPref::GetCurrentData().HighestLevels.assign(chapter() + 1, 0);
        });
    }

    void Play(const char* button = "playButton") {
        game->AwaitAndTap(button);
        game->Await("pauseBtn");
    }

    // A failed ASSERT leaves only this helper: the test that called it is marked as failed but
    // runs on.
    void PlayToResult() { ASSERT_TRUE(AutoPlayer(*game).Play(1500)); }

    void ClearShortChapter() {
        // Cuts the chapter that is current at this moment, so the caller must have picked its
        // chapter beforehand. The cut has to come before Play, which starts the battle on that
        // table.
        SOContainer::GetSO<SOStageData>()->StageDatas[SessionPref::GetCurrentChapter()].levelDatas.resize(2);
        MakeAlliesWin();
        Play();
        PlayToResult();
    }

    void GoHome(const char* button) {
        game->AwaitAndTap(button);
        AwaitHome();
        // Beyond the trip itself, the battle must leave nothing behind: no game manager, and time
        // back at its normal rate.
        EXPECT_FALSE(GameManager::Instance);
        EXPECT_EQ(Time::Scale(), 1);
    }

    // Gives up a run that has earned exactly that many crowns.
    void GiveUpWith(float earned) {
        StartAtHome();
        Play();
        game->Tap("pauseBtn");
        // The total is set while the game is paused, so that no fighting can add to it before the
        // run is given up.
        SessionPref::GetInGameData().totalCrownArchie = earned;
        game->AwaitAndTap("giveUpBtn");
    }
};

TEST_F(MainRoad, ALostRunComesHomeRicherAndStaysSoAfterARestart) {
    StartAtHome();
    MakeAlliesWin();
    Play();
    SessionPref::AddBattleMoney(20);
    const float power = LevelManager::Instance->AllyObjects().front()->damage;
    game->Tap("buyUnitBtn");
    game->Tap("upgradePowersBtn");
    ASSERT_EQ(LevelManager::Instance->GetCurrentTotalUnit(), 2);
    EXPECT_GT(LevelManager::Instance->AllyObjects().front()->damage, power);

    ASSERT_TRUE(game->WaitUntil([] { return SessionPref::GetCurrentLevel() == 2; }, 120));
    // The sides are switched only after two levels are won, so the run ends in defeat but with
    // crowns to bring home.
    MakeEnemiesWin();
    PlayToResult();
    const float earned = SessionPref::GetCrowArchie();
    EXPECT_GT(earned, 0);
    // Levels count from 0 in the save and in the event, which both hold 2, and from 1 on screen,
    // which makes it 3.
    EXPECT_EQ(game->Text("currentLevelTxt"), "Level: 3");
    EXPECT_EQ(game->Text("GameOverPopup/highestLevelTxt"), "Highest Level: 3");
    EXPECT_THAT(TakeEvents(), Contains(SentEvent{"complete_lose_battle_map_0", {{"level", "2"}}}));
    game->Frame();
    EXPECT_EQ(FindControl("homeBtn"), nullptr) << "the countdown holds it back";

    GoHome("homeBtn");
    EXPECT_FLOAT_EQ(SessionPref::GetCrown(), earned);
    RestartAtHome();
    EXPECT_FLOAT_EQ(SessionPref::GetCrown(), earned);
    EXPECT_EQ(SessionPref::GetHighestLevelChapter(0), 2);
}

TEST_F(MainRoad, AWholeChapterUnlocksTheNext) {
    StartAtHome();
    MakeAlliesWin();
    Play();
    PlayToResult();
    EXPECT_EQ(game->Text("currentLevelTxt"), "Level: 30");
    EXPECT_THAT(TakeEvents(), Contains(SentEvent{"complete_win_battle_map_0", {{"level", "0"}}}));
    GoHome("homeBtn");
    EXPECT_EQ(SessionPref::GetCurrentChapter(), 1);
    RestartAtHome();
    EXPECT_EQ(SessionPref::GetLastChapterUnlocked(), 1);
}

TEST_F(MainRoad, ARepeatedClearUnlocksNothingAndNamesItsOwnChapter) {
    StartInChapter([] { return 1; });
    game->AwaitAndTap("preChapterBtn");
    ClearShortChapter();
    // The event must name the chapter that was replayed, 0, and not the last unlocked one, 1. Its
    // level is 2 because the chapter was cut to two levels.
    EXPECT_THAT(TakeEvents(), Contains(SentEvent{"complete_win_battle_map_0", {{"level", "2"}}}));
    EXPECT_EQ(SessionPref::GetLastChapterUnlocked(), 1);
    EXPECT_EQ(SessionPref::GetCurrentChapter(), 0);
}

TEST_F(MainRoad, ClearingTheLastChapterStaysOnIt) {
    StartInChapter([] { return Chapters() - 1; });
    ClearShortChapter();
    EXPECT_THAT(TakeEvents(),
                Contains(Field(&SentEvent::name, "complete_win_battle_map_" + std::to_string(Chapters() - 1))));
    GoHome("homeBtn");
    EXPECT_EQ(SessionPref::GetLastChapterUnlocked(), Chapters() - 1);
    // No chapter follows this one, so playing on after the win must start the same chapter again
    // and not run past the end of the table.
    Play();
    EXPECT_EQ(SessionPref::GetCurrentChapter(), Chapters() - 1);
}

TEST_F(MainRoad, ADungeonIsResumedAfterARestartAndClearingItRaisesItsTier) {
    StartAtHome();
    // Used on both sides of the restart, and rigs the battle anew each time.
    const auto enter = [&] {
        MakeAlliesWin();
        game->AwaitAndTap("dungeonTab");
        Play("dungeonScreen/playBtn");
    };
    enter();
    PlayToResult();
    GoHome("homeButton");
    RestartAtHome();
    enter();

    const int waves = static_cast<int>(RunTables::Dungeon().DungeonWaves.size());
    // The first wave was won before the restart, so its reward opens the sum and the loop goes on
    // with the second.
    int potions = CalUtil::CalRewardWinDungeon(0, 0).potions;
    for (int wave = 2; wave <= waves; ++wave) {
        // Checked before each remaining wave, the last included: the tier may rise only once all
        // waves are won.
        EXPECT_EQ(SessionPref::GetTierDungeon(0), 0);
        // No soldier is carried over from the wave before; each wave begins with the chapter's
        // default army.
        EXPECT_EQ(LevelManager::Instance->GetCurrentTotalUnit(), RunTables::Chapter().DefaultAllyType.size());
        PlayToResult();
        ASSERT_EQ(game->Text("waveTxt"), "Wave " + std::to_string(wave));
        game->Await("homeButton");
        // Waves count from 0 in the reward formula and from 1 on the label, so the wave shown as 3
        // pays the reward of 2.
        const int reward = CalUtil::CalRewardWinDungeon(wave - 1, 0).potions;
        EXPECT_EQ(game->Text("rewardContainer/quantityTxt"), "x" + std::to_string(reward));
        potions += reward;
        if (wave < waves) game->Tap("nextButton");
    }
    EXPECT_EQ(FindControl("nextButton"), nullptr);
    GoHome("homeButton");
    RestartAtHome();
    EXPECT_EQ(SessionPref::GetTierDungeon(0), 1);
    // With the tier raised, the dungeon begins again at its first wave.
    EXPECT_EQ(SessionPref::GetDungeonLevelPref(0)->CurrentWave, 0);
    EXPECT_EQ(SessionPref::GetPotion(), potions);
}

TEST_F(MainRoad, QuittingRightAfterTheLastBlowKeepsTheChapterAndTheDungeonTier) {
    // Restarts as soon as the win can be seen, without going through the result screen or the way
    // home. What is still there afterwards must have been saved by the win itself.
    const auto quitAtTheWin = [&](const std::function<bool()>& isWon) {
        ASSERT_TRUE(game->WaitUntil(isWon, 300));
        RestartAtHome();
    };
    StartAtHome();
    SOContainer::GetSO<SOStageData>()->StageDatas[0].levelDatas.resize(1);
    MakeAlliesWin();
    Play();
    // The only level is won once none is left to play, which serves as the sign of the win.
    quitAtTheWin([] { return !RunTables::HasLevel(); });
    EXPECT_EQ(SessionPref::GetLastChapterUnlocked(), 1);

    SOContainer::GetSO<SODungeon>()->DungeonLevels[0].DungeonWaves.resize(1);
    MakeAlliesWin();
    game->AwaitAndTap("dungeonTab");
    Play("dungeonScreen/playBtn");
    quitAtTheWin([] { return !RunTables::HasWave(); });
    EXPECT_EQ(SessionPref::GetTierDungeon(0), 1);
}

TEST_F(MainRoad, ABlessingMayRunOutOnTheWayHomeFromADungeon) {
    StartAtHome();
    game->AwaitAndTap("dungeonTab");
    Play("dungeonScreen/playBtn");
    game->Tap("pauseBtn");
    game->AwaitAndTap("giveUpBtn");
    game->AwaitAndTap("dungeonHomeBtn");
    // Soldiers must still be on the field when the bonus changes; with none left, the dispatch
    // below would prove little.
    ASSERT_GT(LevelManager::Instance->GetCurrentTotalUnit(), 0);
    EXPECT_NO_THROW(ArmyBonus::OnChanged.Dispatch());
    AwaitHome();
}

TEST_F(MainRoad, TheSameSeedAndTapsGiveTheSameBattle) {
    const auto battleOf = [&](std::uint64_t seed) {
        // The seed has to be in the options before the start, since each call begins a new game
        // with it.
        options.seed = seed;
        StartInChapter([] { return 2; });
        Play();
        std::vector<float> trace;
        for (int second = 0; second < 60; ++second) {
            AutoPlayer(*game).Play(1);
            // Once for each of the 60 steps the trace takes the money and the place and health of
            // the units on both sides, so two battles that drift apart are told from each other
            // even if they end alike.
            trace.push_back(SessionPref::GetCurrentBattleMoney());
            const LevelManager& level = *LevelManager::Instance;
            for (const auto& side : {level.GetAllAllyTranform(), level.GetAllTransformLevelObject()}) {
                for (const auto& unit : side) {
                    trace.insert(trace.end(), {unit->Position().x, unit->Position().y, unit->CurrentHP()});
                }
            }
        }
        return trace;
    };
    const std::vector<float> first = battleOf(7);
    // The floats are compared without tolerance, as a replay must match exactly. The other seed
    // guards the test itself: a trace that never varied would pass the first check too.
    EXPECT_TRUE(first == battleOf(7));
    EXPECT_FALSE(first == battleOf(8));
}

TEST_F(MainRoad, TheCrownBonusNeedsAWatchedVideoAndIsPaidOnce) {
    GiveUpWith(12.5f);
    EXPECT_THAT(game->Text("crownArchieTxt"), EndsWith(" 12"));
    game->Await("bonusBtn");
    // The offer changes until it is tapped, so the test waits for the moment when it reads 60,
    // five times the 12 on the label.
    ASSERT_TRUE(game->WaitUntil([&] { return game->Text("bonusValueTxt").ends_with(" 60"); }));
    game->Tap("bonusBtn");
    CloseAdEarly(*game);
    game->Wait(0.5f);
    EXPECT_EQ(SessionPref::GetCrown(), 0);
    EXPECT_THAT(game->Text("bonusValueTxt"), EndsWith(" 60")) << "the arrow stays where it was stopped";

    // Without ads the reward comes at once, so that the second tap lands before the curtain.
    SessionPref::ActiveRemoveAds();
    TakeEvents();
    game->Tap("bonusBtn");
    game->Tap("bonusBtn");
    AwaitHome();
    game->Wait(2);
    // 50 is four times the 12.5 that were earned; four times the rounded 12 would be 48, and a
    // second payment would make it 100.
    EXPECT_EQ(SessionPref::GetCrown(), 50);
    EXPECT_THAT(TakeEvents(), Contains(Field(&SentEvent::name, "game_over_click_normal_get")).Times(1));
}

TEST_F(MainRoad, WatchingTheHouseAdEarnsTheCrownBonus) {
    GiveUpWith(100);
    game->Await("bonusBtn");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Text("bonusValueTxt").ends_with(" 500"); }));
    game->Tap("bonusBtn");
    WatchAd(*game);
    AwaitHome();
    EXPECT_EQ(SessionPref::GetCrown(), 400) << "the offer includes the run's own crowns";
}

TEST_F(MainRoad, ARunWithoutCrownsOffersNoBonusButItsShortcutsStillLeadHome) {
    GiveUpWith(0);
    game->Await("dungeonHomeBtn");
    EXPECT_EQ(FindControl("bonusBtn"), nullptr);
    // This button is a shortcut: it leads home like the others, but to the Lab tab.
    GoHome("upgradeWorkShopUI");
    EXPECT_EQ(game->Text("titleUITxt"), "Lab");
    EXPECT_THAT(TakeEvents(), Contains(Field(&SentEvent::name, "game_over_click_goto_lab")));
}

}  // namespace
