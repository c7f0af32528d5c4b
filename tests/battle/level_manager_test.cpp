/*
 * Checks the rules of levels and dungeon waves: scaling, pay, unit cap, placing of enemies,
 * winning, losing and pausing. Battle puts one map under the levels of the first chapter and
 * counts cleared maps. Its tests call Prepare, set stats or tables, then call StartBattle and move
 * time on with the stage. DungeonWaves does the same with the dungeon switched on before the
 * battle starts. Shown() gives the windows opened so far, in order.
 */
#include <set>

#include "battle/game_manager.h"
#include "battle/units/ally_object.h"
#include "battle/units/enemy_object.h"
#include "battle/units/wall_object.h"
#include "config/so_buff_battle.h"
#include "config/so_dungeon.h"
#include "engine/scene/time.h"
#include "framework/game_signals.h"
#include "save/session_pref.h"
#include "support/battle_stage.h"

namespace {

using Names = std::vector<std::string>;

class Battle : public BattleStage {
protected:
    // The layout of every level in the fixture's first chapter, which has three levels of 2, 3 and 4 enemies.
    void Prepare(const std::string& map = "[ooooo]") {
        Stage::Define("levels/open_field", "{extends: levels/campaign, map: " + map + "}");
        LoadTables();
        GameSignals::OnClearMap.AddListener([this] { ++clearedMaps; });
    }

    static void KillEnemies() {
        // Walks a copy, because a death can change the level's own list during the loop.
        for (const Handle<EnemyObject>& enemy : std::vector(Level().EnemyObjects())) Kill(*enemy);
    }

    void WinLevel() {
        KillEnemies();
        // The next level comes two seconds after a win, so this lands just past the change.
        stage.Run(2.1f);
    }

    int clearedMaps = 0;
};

TEST_F(Battle, EnemiesGrowWithChapterAndLevel) {
    Prepare();
    StartBattle();
    auto& chapters = SOContainer::GetSO<SOStageData>()->StageDatas;
    chapters[0].levelDatas.resize(30, chapters[0].levelDatas[0]);
    // The explicit copy is needed, since assign must not be given a reference to an element of the
    // same vector.
    chapters.assign(15, SOStageData::StageData(chapters[0]));

    // Chapters and levels count from 0. The rows fit 1.2 ^ chapter × 1.12 ^ level for health, 1.11
    // in place of 1.12 for damage, and 1 + 0.4 × chapter for crowns. Chapter 2, level 9 gives 1.44
    // × 2.77308 = 3.99323 health and 1.8 crowns.
    const struct {
        int chapter, level;
        float hp, damage, speed, crowns;
    } cases[] = {{0, 0, 1, 1, 1, 1},
                 {2, 9, 3.9932342f, 3.6835735f, 1, 1.8f},
                 {3, 0, 1.728f, 1.728f, 1, 2.2f},
                 {4, 29, 55.468655f, 42.7653f, 1.1f, 2.6f},
                 {14, 0, 12.839192f, 12.839192f, 1.331f, 6.6f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.chapter);
        SessionPref::SetCurrentStage(row.chapter);
        JumpToLevel(row.level);
        EXPECT_FLOAT_EQ(Level().HPStatScale(), row.hp);
        EXPECT_FLOAT_EQ(Level().ATKStatScale(), row.damage);
        EXPECT_FLOAT_EQ(Level().ATKSpeedStatScale(), row.speed);
        EXPECT_FLOAT_EQ(Level().crownScale, row.crowns);
    }
}

TEST_F(Battle, TheFirstLevelPaysStartCashAndLaterOnesInterestThenBonuses) {
    Prepare();
    SetStat(CardType::START_CASH, 100);
    SetStat(CardType::INTEREST_ON_LEVEL, 1);
    SetStat(CardType::CASH_ON_LEVEL, 50);
    SetStat(CardType::CROWNS_ON_LEVEL, 3);
    SessionPref::SetCrown(0);
    StartBattle();
    EXPECT_EQ(SessionPref::GetCurrentBattleMoney(), 100);
    EXPECT_EQ(SessionPref::GetCrown(), 0);

    SessionPref::AddCrownArchie(10);
    WinLevel();
    // Fits two percent interest paid before the bonus: 100 × 1.02 + 50 = 152, where the other
    // order would give 153. Crowns likewise make 10 × 1.02 + 3 = 13.2, and GetCrown shows the gain
    // of 3.2.
    EXPECT_FLOAT_EQ(SessionPref::GetCurrentBattleMoney(), 152);
    EXPECT_FLOAT_EQ(SessionPref::GetCrowArchie(), 13.2f);
    EXPECT_FLOAT_EQ(SessionPref::GetCrown(), 3.2f);
}

TEST_F(Battle, EachTermOfTheUnitCapIsRoundedByItself) {
    Prepare();
    SetStat(CardType::MAX_UNIT, 2.5f);
    StartBattle();
    // Both halves round down to 2: 25 + 2 = 27, then 29 with the buff. Adding 2.5 and 2.5 before
    // rounding would give 30.
    EXPECT_EQ(GameManager::Instance->maxUnit, 27);
    SessionPref::UpdateBuffBattle(BuffBattle::MaxUnit, 2.5f);
    EXPECT_EQ(GameManager::Instance->maxUnit, 29);
}

TEST_F(Battle, EnemiesTakeEachPointOnceAndThePreferredOnesFirst) {
    Prepare("['- . .', 'o . o']");
    StartBattle();
    const auto places = [] {
        // A multiset keeps duplicates, so two enemies on one point would show as a repeated pair.
        // Rounding to tenths makes the positions exact to compare.
        std::multiset<std::pair<int, int>> cells;
        for (const auto& enemy : Level().EnemyObjects()) {
            cells.emplace(RoundToInt(enemy->Position().x * 10), RoundToInt(enemy->Position().y * 10));
        }
        return cells;
    };
    EXPECT_EQ(places(), (std::multiset<std::pair<int, int>>{{-11, 135}, {11, 135}}));
    // This level sends 4 enemies but the map has three points: the two marked o, taken first, and
    // the one marked -. The fourth gets no place.
    JumpToLevel(2);
    EXPECT_EQ(places(), (std::multiset<std::pair<int, int>>{{-11, 146}, {-11, 135}, {11, 135}}));
}

TEST_F(Battle, AMapWithAnUnknownLetterIsRefused) {
    EXPECT_THROW(stage.Spawn("{extends: levels/campaign, map: [o?o]}"), DataError);
}

TEST_F(Battle, ALevelIsWonOnlyWhenWallsAndPlacedEnginesAreGoneToo) {
    Prepare("['o B o', '. # .']");
    StartBattle();
    ASSERT_EQ(Level().GetAllTransformLevelObject().size(), 4);
    EXPECT_EQ(Level().GetAllTransformLevelObject().front().Get(), Level().WallObjects().front().Get());
    KillEnemies();
    EXPECT_TRUE(GameManager::IsPlaying());
    Kill(*Level().WallObjects().front());
    EXPECT_FALSE(GameManager::IsPlaying());
    EXPECT_EQ(SessionPref::GetHighestLevelChapter(0), 1);
}

TEST_F(Battle, TheArmyLinesUpByKindTwoSecondsAfterAWin) {
    Prepare();
    StartBattle();
    for (const AllyType type :
         {AllyType::ARCHER, AllyType::SPEAR, AllyType::ARCHER, AllyType::ARCHER, AllyType::ARCHER}) {
        AddAlly(type);
    }
    stage.Run(0.5f);
    const Handle<LevelManager> won = Level();
    KillEnemies();
    // Stops short of the two seconds, so the won level must still exist. The handle turns empty
    // when the level goes, within the six frames that follow.
    stage.Run(1.95f);
    ASSERT_TRUE(won);
    for (int frames = 0; won && frames < 6; ++frames) stage.Frame();
    ASSERT_FALSE(won);

    std::vector<Vec2> places;
    for (const auto& ally : Level().AllyObjects()) places.push_back(ally->Position());
    // The archers share the row at y 1 and fill it from the middle outwards, at x 0, 1, -1 and 2.
    // The lone spear takes the middle of its own row at y 4.
    EXPECT_EQ(places, (std::vector<Vec2>{{0, 1}, {0, 4}, {1, 1}, {-1, 1}, {2, 1}}));
}

TEST_F(Battle, ABuffLevelOpensPausedAndTheLastLevelClearsTheChapter) {
    Prepare();
    // The entry counts levels from 1, as the window opens on entering the second level.
    SOContainer::GetSO<SOBuffBattle>()->LevelActive = {2};
    StartBattle();
    WinLevel();
    EXPECT_EQ(Shown(), Names{"buff"});
    EXPECT_FALSE(GameManager::IsPlaying());
    EXPECT_EQ(Time::Scale(), 0);

    GameManager::Instance->Resume();
    WinLevel();
    EXPECT_EQ(clearedMaps, 0);
    WinLevel();
    EXPECT_EQ(Shown(), (Names{"buff", "won"}));
    EXPECT_EQ(clearedMaps, 1);
    EXPECT_FALSE(LevelManager::Instance);
}

TEST_F(Battle, TheLastAllyDyingInItsOwnStepLosesOnceAndForGood) {
    Prepare();
    StartBattle();
    AddAlly(AllyType::SPEAR);
    AddAlly(AllyType::SPEAR);
    stage.Frame();
    // Sets the health directly, so that both allies find themselves dead in their own step of the
    // next frame. Two deaths in one frame must still open one window.
    for (const auto& ally : Level().AllyObjects()) ally->SetCurrentHP(-1);
    stage.Frame();
    EXPECT_EQ(Shown(), Names{"lost"});
    WinLevel();
    EXPECT_EQ(Shown(), Names{"lost"});
    EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
}

TEST_F(Battle, AnAllyDyingAfterTheGiveUpOpensNoSecondResult) {
    Prepare();
    StartBattle();
    AllyObject& ally = AddAlly(AllyType::SPEAR);
    stage.Frame();
    Level().Lose(true);
    Kill(ally);
    stage.Run(1);
    EXPECT_EQ(Shown(), Names{"gave up"});
}

TEST_F(Battle, ABlowThatLandsAsThePauseBeginsCountsWhenItEnds) {
    Prepare();
    StartBattle();
    AllyObject& ally = AddAlly(AllyType::SPEAR);
    stage.Frame();
    GameManager::Instance->Pause();
    // The enemies die during the pause and more than two seconds run, yet the level stays. The win
    // is taken up after Resume.
    WinLevel();
    EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
    GameManager::Instance->Resume();
    stage.Run(2.1f);
    EXPECT_EQ(SessionPref::GetCurrentLevel(), 1);

    GameManager::Instance->Pause();
    Kill(ally);
    stage.Frame();
    EXPECT_EQ(Shown(), Names{});
    GameManager::Instance->Resume();
    stage.Frame();
    EXPECT_EQ(Shown(), Names{"lost"});
}

// The fixture's first dungeon: 2 enemies after 1 s, 3 more 2 s later and a plain boss; then 1 enemy and the golem.
class DungeonWaves : public Battle {
protected:
    DungeonWaves() {
        Prepare();
        SessionPref::ActiveDungeon(true);
    }

    static std::size_t Enemies() { return Level().EnemyObjects().size(); }

    void WinWave() {
        // Past 3 seconds both groups are out. Killing them and running one frame brings the boss,
        // which WinLevel then kills.
        stage.Run(3.1f);
        KillEnemies();
        stage.Frame();
        WinLevel();
    }
};

TEST_F(DungeonWaves, GroupsComeOnTimeAndTheBossOnlyAfterTheLast) {
    StartBattle();
    // The groups are due at 1 and 3 seconds, so the checks fall just before and after: at 0.9,
    // 1.1, 2.9 and 3.1.
    stage.Run(0.9f);
    EXPECT_EQ(Enemies(), 0);
    stage.Run(0.2f);
    EXPECT_EQ(Enemies(), 2);
    KillEnemies();
    stage.Run(1.8f);
    EXPECT_EQ(Enemies(), 0);
    stage.Run(0.2f);
    EXPECT_EQ(Enemies(), 3);

    KillEnemies();
    stage.Run(1);
    ASSERT_EQ(Enemies(), 1);
    EXPECT_TRUE(Level().EnemyObjects().front()->isBoss);
    EXPECT_FLOAT_EQ(Level().EnemyObjects().front()->object().Scale().x, 3);
    EXPECT_TRUE(GameManager::IsPlaying());
}

TEST_F(DungeonWaves, AnEmptyLastGroupStillBringsTheBoss) {
    SOContainer::GetSO<SODungeon>()->DungeonLevels[0].DungeonWaves[0].QuestWaves[1].TotalEnemy = 0;
    StartBattle();
    stage.Run(1.1f);
    KillEnemies();
    stage.Run(2);
    ASSERT_EQ(Enemies(), 1);
    EXPECT_TRUE(Level().EnemyObjects().front()->isBoss);
}

TEST_F(DungeonWaves, AWonWaveIsSavedAndTheNextStartsWithItsMoneyButNotItsArmy) {
    for (int i = 0; i < 3; ++i) SessionPref::NextTierDungeon(0);
    StartBattle();
    EXPECT_FLOAT_EQ(Level().HPStatScale(), 2.6f);
    const Handle<AllyObject> ally = AddAlly(AllyType::HEALER);
    SessionPref::AddBattleMoney(-60);
    WinWave();
    EXPECT_EQ(Shown(), Names{"wave"});
    EXPECT_EQ(SessionPref::GetDungeonLevelPref(0)->CurrentWave, 1);
    EXPECT_EQ(SessionPref::GetPotion(), 10);
    EXPECT_EQ(clearedMaps, 0);

    Level().SpawnDungeon();
    stage.Frame();
    EXPECT_FALSE(ally);
    // No interest stat is set here and one percent is still paid; with the stat at 1, the start
    // cash test gets two.
    EXPECT_FLOAT_EQ(SessionPref::GetCurrentBattleMoney(), (200 + 40) * 1.01f);
    EXPECT_FLOAT_EQ(Level().ATKStatScale(), 4.6f);
    EXPECT_EQ(Level().crownScale, 5);
    EXPECT_EQ(Level().EnemyColor, Color::FromRgb(0x00FF00));
}

TEST_F(DungeonWaves, ASavedLastWaveIsResumedPaidOnceAndStartsTheDungeonOver) {
    // Waves count from 0, so 1 is the last of the two. Winning it must put the saved wave and the
    // dungeon's money back to 0.
    SessionPref::SetDungeonLevelPref({.Index = 0, .CurrentWave = 1});
    SessionPref::SetBattleMoneyDungeon(70);
    const float gems = SessionPref::GetGem();
    StartBattle();
    WinWave();
    EXPECT_EQ(Shown(), Names{"last wave"});
    EXPECT_EQ(clearedMaps, 1);
    EXPECT_EQ(SessionPref::GetPotion(), 20);
    EXPECT_EQ(SessionPref::GetGem(), gems + 2);
    EXPECT_EQ(SessionPref::GetDungeonLevelPref(0)->CurrentWave, 0);
    EXPECT_EQ(SessionPref::GetBattleMoneyDungeon(), 0);
    EXPECT_EQ(SessionPref::GetCurrentBattleMoney(), 0);
}

}  // namespace
