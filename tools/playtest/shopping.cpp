#include "playtest/shopping.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/ally_object.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "battle_ui/popups/choose_a_unit_popup.h"
#include "config/formulas/unit_stats.h"
#include "save/session_run.h"

namespace {

// A new kind pays back through its own cheap offers, so it is judged by price alone: it is due once it costs no more
// than this many of the best other offer.
constexpr float OFFERS_TO_A_KIND = 2.5f;

// A healer counts as the health that it gives back in this time.
constexpr float SECONDS_OF_HEALING = 15;

struct Strength {
    float damage = 0;
    float health = 0;
};

Strength StrengthOf(AllyType type, const StatisticAlly& stats) {
    const float perSecond = stats.Powers * stats.ATKSpeed;
    if (type == AllyType::HEALER) return {0, stats.HP + SECONDS_OF_HEALING * perSecond};
    return {perSecond, stats.HP};
}

float CountOf(AllyType type) {
    const auto isOfKind = [type](const Handle<AllyObject>& ally) { return ally && ally->type == type; };
    return static_cast<float>(std::ranges::count_if(LevelManager::Instance->AllyObjects(), isOfKind));
}

void Consider(const InfoArmyUI& panel, const Strength& army, Shopping::Offer& best) {
    const auto weigh = [&](const char* button, float price, float damage, float health) {
        const float gain = std::log1p(damage / army.damage) + std::log1p(health / army.health);
        if (gain / price > best.gain / best.price) best = {panel.object().Find(button), price, gain};
    };
    const StatisticAlly now = SessionPref::GetStatisticAlly(panel.Type());
    const StatisticNextUpgrade next = SessionPref::GetStatisticNextUpgrade(panel.Type());
    const Strength one = StrengthOf(panel.Type(), panel.CurrentStats());
    if (LevelManager::Instance->GetCurrentTotalUnit() < GameManager::Instance->maxUnit) {
        weigh("buyUnitBtn", next.PriceBuyUnit, one.damage, one.health);
    }
    const auto weighUpgrade = [&](const char* button, float price, float StatisticAlly::*stat, float raisedTo) {
        StatisticAlly stats = panel.CurrentStats();
        stats.*stat *= raisedTo / now.*stat;
        const Strength raised = StrengthOf(panel.Type(), stats);
        const float count = CountOf(panel.Type());
        weigh(button, price, count * (raised.damage - one.damage), count * (raised.health - one.health));
    };
    weighUpgrade("upgradePowersBtn", next.PriceUpgradePowers, &StatisticAlly::Powers, next.Powers);
    weighUpgrade("upgradeHealthBtn", next.PriceUpgradeHP, &StatisticAlly::HP, next.HP);
    weighUpgrade("upgradeAtkSpeedBtn", next.PriceUpgradeATKSpeed, &StatisticAlly::ATKSpeed, next.ATKSpeed);
}

}  // namespace

Shopping::Offer Shopping::BestOffer() {
    const GameplayCanvasController& canvas = *GameplayCanvasController::Instance;
    // Never quite nothing, so that healers on their own want a fighter above all.
    Strength army{1e-3f, 1e-3f};
    for (const Handle<InfoArmyUI>& panel : canvas.InfoUpgradeList()) {
        const Strength one = StrengthOf(panel->Type(), panel->CurrentStats());
        const float count = CountOf(panel->Type());
        army.damage += count * one.damage;
        army.health += count * one.health;
    }
    Offer best;
    for (const Handle<InfoArmyUI>& panel : canvas.InfoUpgradeList()) Consider(*panel, army, best);

    // Money that the best offer leaves over would only lie idle.
    const float budget = std::max(OFFERS_TO_A_KIND * best.price, SessionPref::GetCurrentBattleMoney() / 2);
    if (canvas.PriceUnlockNextUnit() > budget) return best;
    const Object* unlock = canvas.object().Find("unlockNewUnitBtn");
    return unlock->IsActive() ? Offer{unlock, canvas.PriceUnlockNextUnit()} : best;
}

// A healer wins no fight by itself, so it comes last.
const Object& Shopping::BestKind(const Object& popup) {
    const auto worth = [](const UnitOption* card) {
        const AllyType type = card->unitInfomation->Type;
        if (type == AllyType::HEALER) return 0.0f;
        return GameUtil::GetRawStat(type, StatisticType::Damage) * GameUtil::GetRawStat(type, StatisticType::HP);
    };
    return std::ranges::max(popup.GetAllInChildren<UnitOption>(), {}, worth)->object();
}
