/*
 * Plays whole campaigns with different kinds of player and holds the outcome to limits on levels,
 * time and unit kinds. RunsOf collects one report for each run, and the tests judge that list.
 */
#include <gmock/gmock.h>

#include <limits>

#include "balance/campaign.h"

namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::Field;
using ::testing::Ge;
using ::testing::Le;
using ::testing::SizeIs;

// The campaign is a copy, so the callback that refers to the local list does not reach the
// caller's object.
std::vector<RunReport> RunsOf(Campaign campaign) {
    std::vector<RunReport> runs;
    campaign.report = [&](const RunReport& run) { runs.push_back(run); };
    campaign.Play({});
    return runs;
}

TEST(LongBalance, ASensiblePlayerClearsTheFirstChapterInGoodTime) {
    const std::vector<RunReport> runs = RunsOf({.chapters = 1, .runs = 12});
    // This has to be an assertion that stops the test, because front and back need a list that is
    // not empty.
    ASSERT_THAT(runs, SizeIs(Ge(4)));
    // Levels count from 0, hence the added 1.
    EXPECT_THAT(runs.front().level + 1, AllOf(Ge(5), Le(12)));
    EXPECT_LE(runs.front().gameSeconds, 6 * 60);
    EXPECT_THAT(runs, Each(Field(&RunReport::longestLevelSeconds, Le(3 * 60))));
    EXPECT_TRUE(runs.back().won);
    EXPECT_GE(runs.back().kinds, 2);
}

// Real seconds from the start until the end of the first run that had two kinds.
double RealSecondsToASecondKind(const std::vector<RunReport>& runs) {
    double seconds = 0;
    for (const RunReport& run : runs) {
        seconds += run.realSeconds;
        if (run.kinds >= 2) return seconds;
    }
    // Infinity fails every upper limit, so never getting a second kind cannot pass as quick.
    return std::numeric_limits<double>::infinity();
}

TEST(LongBalance, ANaivePlayerClearsTheFirstChapterWithASecondKindSoon) {
    const std::vector<RunReport> runs = RunsOf({.chapters = 1, .runs = 12, .strategy = Strategy::Naive});
    ASSERT_THAT(runs, SizeIs(Ge(2)));
    EXPECT_TRUE(runs.back().won);
    EXPECT_LE(RealSecondsToASecondKind(runs), 15 * 60);
    // The player speeds the battles up, and the real time holds the popups as well.
    for (const RunReport& run : runs) EXPECT_THAT(run.realSeconds, AllOf(Ge(run.gameSeconds / 3), Le(run.gameSeconds)));
}

TEST(LongBalance, APlayerWhoBuysNothingInBattleDoesNotGetPastLevelTen) {
    EXPECT_THAT(RunsOf({.runs = 12, .buysInBattle = false}), AllOf(SizeIs(12), Each(Field(&RunReport::level, Le(9)))));
}

}  // namespace
