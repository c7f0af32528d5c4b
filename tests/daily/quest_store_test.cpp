/*
 * Plays days of daily quests against a store built from fixture data. Start restarts the game at a
 * given time, adds the store and loads the saved record; a test then dispatches game signals,
 * claims or sorts, and calls Start again to see what came through the save. The saved "dailyQuest"
 * text has to survive that restart, so some tests read it or write their own in its place.
 */
#include <gmock/gmock.h>

#include "daily/quests/daily_quest_data_so.h"
#include "engine/platform/prefs.h"
#include "framework/game_signals.h"
#include "save/local_storage_utils.h"
#include "save/session_pref.h"
#include "support/save_fixture.h"
#include "support/test_tables.h"

namespace {

using testing::ElementsAre;

// Swaps the first match and leaves later ones alone. The part must occur in the text: find would
// otherwise give npos, for which replace throws std::out_of_range.
std::string Replaced(std::string text, std::string_view part, std::string_view by) {
    return text.replace(text.find(part), part.size(), by);
}

struct QuestStore : SaveFixture {
    // Tables and session data come before the store, and Load comes last because it works on a
    // store already added. The pointer is taken afresh here, so tests reach quests through it
    // after a restart.
    void Start(std::string_view utcTime = "2026-03-01T09:00:00Z") {
        Restart(utcTime);
        TestTables::LoadFixture();
        SessionPref::InitData();
        store = &SOContainer::Add<DailyQuestDataSO>("quests.yaml");
        store->Load();
    }

    BaseDailyQuestSO& Quest(int index) const { return *store->dailyQuestInfos.at(index); }

    // Follows the order of DailyQuest(), which Sort changes, whereas Quest looks up a position in
    // dailyQuestInfos.
    std::vector<int> Each(int BaseDailyQuestSO::*field) const {
        std::vector<int> values;
        for (const BaseDailyQuestSO* quest : store->DailyQuest()) values.push_back(quest->*field);
        return values;
    }
    std::vector<int> Counts() const { return Each(&BaseDailyQuestSO::currentCount); }

    static void Send(const GameSignal<>& signal, int times) {
        for (int i = 0; i < times; ++i) signal.Dispatch();
    }

    DailyQuestDataSO* store = nullptr;
};

TEST_F(QuestStore, EachKindCountsItsOwnFactUpToItsTargetAndCompletesOnce) {
    Start();
    std::vector<std::string> toasts;
    DailyQuestDataSO::OnCompleteDailyQuest.AddListener(
        [&](const BaseDailyQuestSO& quest) { toasts.push_back(quest.DoneQuestDescription()); });
    using namespace GameSignals;
    const std::tuple<Action, const char*, const char*> kinds[] = {
        {[] { OnClearMap.Dispatch(); }, "Clear Map (1/3)", "[Done] Clear 3 Map"},
        {[] { OnDestroyEnemy.Dispatch(); }, "Bonus Quest: Destroy Enemies (1/3)", "[Done] Destroy 3 Enemies"},
        {[] { OnGachaCards.Dispatch(7); }, "Gacha Cards (7/10)", "[Done] Draw 10 Cards"},
        {[] { OnUpgradeInGameStat.Dispatch(); }, "Upgrade Stats (1/3)", "[Done] Upgrade 3 Times"},
        {[] { OnUpgradeLabStat.Dispatch(); }, "Upgrade Lab Stats (1/3)", "[Done] Upgrade Workshop 3 Times"},
        {[] { OnWatchAdsComplete.Dispatch(); }, "Watch Ads (1/3)", "[Done] Watch 3 Ads"}};
    int index = 0;
    for (const auto& [fact, line, toast] : kinds) {
        fact();
        EXPECT_EQ(Quest(index++).QuestDescription(), line);
        // Four more rounds overshoot each target: 1 + 4 = 5 against 3, and 7 + 28 = 35 cards
        // against 10. Exchanging the list for an empty one then shows exactly one toast per kind.
        for (int i = 0; i < 4; ++i) fact();
        EXPECT_THAT(std::exchange(toasts, {}), ElementsAre(toast));
    }
    EXPECT_THAT(Counts(), ElementsAre(3, 3, 10, 3, 3, 3));
}

TEST_F(QuestStore, AClaimPaysOnceAndABonusQuestReportsThroughItsCallback) {
    Start();
    int callbacks = 0;
    const auto claim = [&](int index) { return store->ClaimQuest(Quest(index), [&] { ++callbacks; }); };
    EXPECT_FALSE(claim(0));
    Send(GameSignals::OnClearMap, 3);
    Send(GameSignals::OnDestroyEnemy, 3);

    EXPECT_TRUE(claim(0));
    EXPECT_FALSE(claim(0));
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(store->IsAvailableClaimQuest());
    // The bonus quest returns false even when its claim goes through; the callback count tells the
    // first claim from the second.
    EXPECT_FALSE(claim(1));
    EXPECT_FALSE(claim(1));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(store->IsAvailableClaimQuest());
    EXPECT_EQ(SessionPref::GetGem(), 3);
}

TEST_F(QuestStore, SortsClaimableFirstYetRestoresByPosition) {
    Start();
    Send(GameSignals::OnClearMap, 3);
    store->ClaimQuest(Quest(0), {});
    Send(GameSignals::OnDestroyEnemy, 3);
    Send(GameSignals::OnWatchAdsComplete, 3);
    store->Sort();
    Send(GameSignals::OnUpgradeLabStat, 2);
    store->Sort();
    // Quests 5 and 1 are complete and unclaimed, 4 stands at 2 of 3, 2 and 3 have not begun, and 0
    // is already rewarded and so drops to the end.
    EXPECT_THAT(Each(&BaseDailyQuestSO::questIndex), ElementsAre(5, 1, 4, 2, 3, 0));
    // Quest 0 is last on show but still first in the record, since loading matches entries to
    // quests by position.
    EXPECT_THAT(LocalStorageUtils::GetString("dailyQuest"),
                testing::StartsWith(R"({"questInfos":[{"questIndex":0,"currentValue":3,"isRewarded":true},{)"));

    Start("2026-03-01T23:00:00Z");
    EXPECT_THAT(Counts(), ElementsAre(3, 3, 0, 0, 2, 3));
    EXPECT_TRUE(Quest(0).isRewarded);
}

TEST_F(QuestStore, AShortOrDamagedRecordLosesOnlyWhatCannotBeRead) {
    // An entry's place decides which quest it fills: the first record names questIndex 4, yet its
    // 2 lands on quest 0. In the second, the unreadable 7 costs quest 0 its count while quest 1
    // keeps its own.
    const std::tuple<const char*, std::vector<int>, bool> cases[] = {
        {R"({"questInfos":[{"questIndex":4,"currentValue":2,"isRewarded":false}]})", {2, 0, 0, 0, 0, 0}, false},
        {R"({"questInfos":[7,{"questIndex":1,"currentValue":1,"isRewarded":false}]})", {0, 1, 0, 0, 0, 0}, true},
        {"{", {0, 0, 0, 0, 0, 0}, true}};
    Start();
    int damaged = 0;
    for (const auto& [text, counts, isDamaged] : cases) {
        LocalStorageUtils::SetString("dailyQuest", text);
        Start();
        EXPECT_EQ(Counts(), counts) << text;
        // Damaged texts are kept under rising numbers. The short record must leave number 1 free,
        // and the two damaged ones then take 1 and 2.
        EXPECT_EQ(Prefs::Get("dailyQuest damaged " + std::to_string(damaged + 1)).has_value(), isDamaged) << text;
        damaged += isDamaged;
    }
}

TEST_F(QuestStore, ANewerBuildsQuestsAndMembersSurviveADayOfPlay) {
    std::string quests;
    for (int index = 0; index < 6; ++index) {
        quests += fmt::format(R"({{"questIndex":{},"currentValue":0,"isRewarded":false}},)", index);
    }
    // The spellings 2.50 and 1E1 would change if the numbers were parsed and written out again.
    // After one cleared map the text may differ in quest 0's count alone.
    const std::string newer = R"({"questInfos":[)" + quests +
                              R"({"questIndex":6,"currentValue":2.50,"isRewarded":true,"kind":9}],"streak":1E1})";
    Start();
    LocalStorageUtils::SetString("dailyQuest", newer);
    Start();
    Send(GameSignals::OnClearMap, 1);
    EXPECT_EQ(LocalStorageUtils::GetString("dailyQuest"),
              Replaced(newer, R"("currentValue":0)", R"("currentValue":1)"));
    EXPECT_FALSE(Prefs::Has("dailyQuest damaged 1"));
}

TEST_F(QuestStore, RefusesADestinationThatIsNotOnTheBattleTab) {
    // Add itself has to throw, before Load is called.
    TestTables::LoadFixture({{"quests.yaml", "WorkShop", "DefendTab"}});
    EXPECT_THAT([] { SOContainer::Add<DailyQuestDataSO>("quests.yaml"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("quests.yaml:6: destination")));
}

}  // namespace
