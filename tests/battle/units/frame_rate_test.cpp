/*
 * Fights the same long battle at three frame rates and two game speeds and compares the average
 * time to win. SetUp makes the first level big, with 16 enemies of mixed kinds and stats that work
 * by chance. SecondsToWin seeds the random numbers, lines up ten allies and runs until the next
 * level begins.
 */
#include "battle/units/fight.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "save/session_run.h"

namespace {

class LongFixedFight : public Fight {
protected:
    void SetUp() override {
        Prepare("['o o o o o', ' o o o o o', 'o o o o o', '= = . = =', ' o o o o o']");
        SOStageData::StageData& chapter = SOContainer::GetSO<SOStageData>()->StageDatas[0];
        chapter.MinTotalEnemy = 16;
        const auto kinds = EnumValues<EnemyType>();
        chapter.levelDatas[0].EnemyTypes.assign(kinds.begin(), kinds.end());
        for (const CardType rate : {CardType::CRITRATE, CardType::KNOCKBACK_RATE, CardType::BOUNCHING_RATE}) {
            SetStat(rate, 20);
        }
        SetStat(CardType::CRITDMG, 50);
        SetStat(CardType::KNOCKBACK_FORCE, 50);
        SetStat(CardType::BOUNCHING_COUNT, 1);
    }

    // In game time.
    double SecondsToWin(int seed, int fps, float speed) {
        using enum AllyType;
        stage.fps = fps;
        Random::Seed(seed);
        StartBattle();
        float x = -4.5f;
        for (const AllyType kind : {ARCHER, SPEAR, WIZARD, SPEAR, BLADE, SPEAR, HEALER, SPEAR, ARCHER, SPEAR}) {
            // The ten stand one apart from x -4.5 to 4.5, spears in front at y 4 and the rest at y
            // 2.
            AddAlly(kind, 200, 3).object().SetWorldPosition({x++, kind == SPEAR ? 4 : 2});
        }
        SessionPref::SetGameSpeed(speed);
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([] { return SessionPref::GetCurrentLevel() == 1; }, 300)) << "seed " << seed;
        SessionPref::SetGameSpeed(1);
        return Time::Now() - start;
    }
};

TEST_F(LongFixedFight, TakesAsLongAtAnyFrameRateAndGameSpeed) {
    constexpr int SEEDS = 20;
    std::vector<double> means;
    for (const int fps : {30, 60, 120}) {
        for (const int speed : {1, 2}) {
            double total = 0;
            for (int seed = 0; seed < SEEDS; ++seed) total += SecondsToWin(seed, fps, static_cast<float>(speed));
            means.push_back(total / SEEDS);
            std::printf("%3d frames a second at x%d: won after %.2f s\n", fps, speed, means.back());
        }
    }
    // One seed can play out differently at another frame rate, so averages over 20 fights are
    // compared. The slowest of the six must stay less than a tenth above the fastest.
    EXPECT_LT(std::ranges::max(means) / std::ranges::min(means), 1.1);
}

}  // namespace
