#include "daily/quests/quest_kinds.h"

#include <fmt/core.h>

#include "framework/game_signals.h"

namespace {

// Counts the dispatches of a signal: one each, or the amount that the signal carries.
template <class... Amount>
class SignalQuest : public BaseDailyQuestSO {
public:
    void RegisterEvent() override { signal.AddListener(this, &SignalQuest::OnSignal); }
    void UnRegisterEvent() override { signal.RemoveListener(this, &SignalQuest::OnSignal); }
    std::string QuestDescription() const override { return Describe(task); }
    std::string DoneQuestDescription() const override { return fmt::format(fmt::runtime(done), valueToComplete); }

protected:
    SignalQuest(GameSignal<Amount...>& signal, std::string_view task, std::string_view done)
        : signal(signal), task(task), done(done) {}

private:
    void OnSignal(Amount... amount) { Count(amount...); }

    GameSignal<Amount...>& signal;
    std::string_view task;
    std::string_view done;
};

struct ClearMapQuestSO : SignalQuest<> {
    ClearMapQuestSO() : SignalQuest(GameSignals::OnClearMap, "Clear Map", "[Done] Clear {} Map") {}
};

struct DestroyEnemiesQuestSO : SignalQuest<> {
    DestroyEnemiesQuestSO()
        : SignalQuest(GameSignals::OnDestroyEnemy, "Destroy Enemies", "[Done] Destroy {} Enemies") {}
};

struct GachaCardQuestSO : SignalQuest<int> {
    GachaCardQuestSO() : SignalQuest(GameSignals::OnGachaCards, "Gacha Cards", "[Done] Draw {} Cards") {}
};

struct UpgradeInGameStatsQuestSO : SignalQuest<> {
    UpgradeInGameStatsQuestSO()
        : SignalQuest(GameSignals::OnUpgradeInGameStat, "Upgrade Stats", "[Done] Upgrade {} Times") {}
};

struct UpgradeLabStatsQuestSO : SignalQuest<> {
    UpgradeLabStatsQuestSO()
        : SignalQuest(GameSignals::OnUpgradeLabStat, "Upgrade Lab Stats", "[Done] Upgrade Workshop {} Times") {}
};

struct WatchAdsQuestSO : SignalQuest<> {
    WatchAdsQuestSO() : SignalQuest(GameSignals::OnWatchAdsComplete, "Watch Ads", "[Done] Watch {} Ads") {}
};

}  // namespace

std::unique_ptr<BaseDailyQuestSO> MakeQuest(QuestKind kind) {
    switch (kind) {
        case QuestKind::ClearMap: return std::make_unique<ClearMapQuestSO>();
        case QuestKind::DestroyEnemies: return std::make_unique<DestroyEnemiesQuestSO>();
        case QuestKind::GachaCard: return std::make_unique<GachaCardQuestSO>();
        case QuestKind::UpgradeInGameStats: return std::make_unique<UpgradeInGameStatsQuestSO>();
        case QuestKind::UpgradeLabStats: return std::make_unique<UpgradeLabStatsQuestSO>();
        case QuestKind::WatchAds: return std::make_unique<WatchAdsQuestSO>();
    }
    return nullptr;
}
