/*
 * Turns a QuestKind into a quest object that counts one game signal. Each kind gives its signal
 * and its handler to SignalQuest, which connects them in RegisterEvent and parts them in
 * UnRegisterEvent. The handler passes the event on to Count of the base quest, and the kind adds
 * its two texts. The classes are local to this file, so other code gets them from MakeQuest and
 * uses them through BaseDailyQuestSO.
 */
#include "daily/quests/quest_kinds.h"

#include <fmt/core.h>

#include "framework/game_signals.h"

namespace {

// A quest whose kind counts the dispatches of one signal.
template <class Kind, class... Args>
class SignalQuest : public BaseDailyQuestSO {
public:
    // The handler is a member of Kind, so the listener has to be a Kind pointer. The cast holds
    // because each kind derives from SignalQuest with itself as the first argument.
    void RegisterEvent() override { signal.AddListener(static_cast<Kind*>(this), handler); }
    // Names the same object and handler as RegisterEvent, so that the two calls form a pair.
    void UnRegisterEvent() override { signal.RemoveListener(static_cast<Kind*>(this), handler); }

protected:
    // Only stores the two; nothing is heard until RegisterEvent is called. The shared Args make
    // the compiler refuse a handler whose parameters differ from those of the signal.
    SignalQuest(GameSignal<Args...>& signal, void (Kind::*handler)(Args...)) : signal(signal), handler(handler) {}

private:
    // Held by reference, so the signal must outlive the quest.
    GameSignal<Args...>& signal;
    void (Kind::*handler)(Args...);
};

struct ClearMapQuestSO : SignalQuest<ClearMapQuestSO> {
    ClearMapQuestSO() : SignalQuest(GameSignals::OnClearMap, &ClearMapQuestSO::OnClearMap) {}
    void OnClearMap() { Count(); }
    std::string QuestDescription() const override { return Describe("Clear Map"); }
    // With a valueToComplete of 5 this reads "[Done] Clear 5 Map".
    std::string DoneQuestDescription() const override { return fmt::format("[Done] Clear {} Map", valueToComplete); }
};

struct DestroyEnemiesQuestSO : SignalQuest<DestroyEnemiesQuestSO> {
    DestroyEnemiesQuestSO() : SignalQuest(GameSignals::OnDestroyEnemy, &DestroyEnemiesQuestSO::OnDestroyEnemy) {}
    void OnDestroyEnemy() { Count(); }
    std::string QuestDescription() const override { return Describe("Destroy Enemies"); }
    std::string DoneQuestDescription() const override {
        return fmt::format("[Done] Destroy {} Enemies", valueToComplete);
    }
};

struct GachaCardQuestSO : SignalQuest<GachaCardQuestSO, int> {
    GachaCardQuestSO() : SignalQuest(GameSignals::OnGachaCards, &GachaCardQuestSO::OnGachaCards) {}
    // The signal carries an amount, so a draw of 10 cards reaches Count as one call with 10, while
    // the other kinds call Count without an amount.
    void OnGachaCards(int quantity) { Count(quantity); }
    std::string QuestDescription() const override { return Describe("Gacha Cards"); }
    std::string DoneQuestDescription() const override { return fmt::format("[Done] Draw {} Cards", valueToComplete); }
};

struct UpgradeInGameStatsQuestSO : SignalQuest<UpgradeInGameStatsQuestSO> {
    UpgradeInGameStatsQuestSO()
        : SignalQuest(GameSignals::OnUpgradeInGameStat, &UpgradeInGameStatsQuestSO::OnUpgradeInGameStats) {}
    void OnUpgradeInGameStats() { Count(); }
    std::string QuestDescription() const override { return Describe("Upgrade Stats"); }
    std::string DoneQuestDescription() const override {
        return fmt::format("[Done] Upgrade {} Times", valueToComplete);
    }
};

struct UpgradeLabStatsQuestSO : SignalQuest<UpgradeLabStatsQuestSO> {
    UpgradeLabStatsQuestSO() : SignalQuest(GameSignals::OnUpgradeLabStat, &UpgradeLabStatsQuestSO::OnUpgradeLabStats) {}
    void OnUpgradeLabStats() { Count(); }
    std::string QuestDescription() const override { return Describe("Upgrade Lab Stats"); }
    std::string DoneQuestDescription() const override {
        return fmt::format("[Done] Upgrade Workshop {} Times", valueToComplete);
    }
};

struct WatchAdsQuestSO : SignalQuest<WatchAdsQuestSO> {
    WatchAdsQuestSO() : SignalQuest(GameSignals::OnWatchAdsComplete, &WatchAdsQuestSO::OnWatchAdsComplete) {}
    void OnWatchAdsComplete() { Count(); }
    std::string QuestDescription() const override { return Describe("Watch Ads"); }
    std::string DoneQuestDescription() const override { return fmt::format("[Done] Watch {} Ads", valueToComplete); }
};

}  // namespace

// The caller owns the new quest and has to call RegisterEvent before it counts. The switch has no
// default, so a compiler can warn when a new kind is left out.
std::unique_ptr<BaseDailyQuestSO> MakeQuest(QuestKind kind) {
    switch (kind) {
        case QuestKind::ClearMap: return std::make_unique<ClearMapQuestSO>();
        case QuestKind::DestroyEnemies: return std::make_unique<DestroyEnemiesQuestSO>();
        case QuestKind::GachaCard: return std::make_unique<GachaCardQuestSO>();
        case QuestKind::UpgradeInGameStats: return std::make_unique<UpgradeInGameStatsQuestSO>();
        case QuestKind::UpgradeLabStats: return std::make_unique<UpgradeLabStatsQuestSO>();
        case QuestKind::WatchAds: return std::make_unique<WatchAdsQuestSO>();
    }
    // Reached only by a value that is none of the named kinds, such as one cast from a number.
    return nullptr;
}
