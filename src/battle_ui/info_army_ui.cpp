/*
 * Sells the units and upgrades of one kind and gives each spawned unit its starting stats. Prices,
 * levels and bought stats live in SessionPref under the kind's type; the panel itself keeps only
 * the configuration that Init hands it. The three upgrades share one path, Upgrade, which finds
 * its fields through an UpgradeLine. A purchase follows a fixed order: save the records, redraw
 * from them, then pay, because paying makes the canvas recolour the buttons of all panels.
 */
#include "battle_ui/info_army_ui.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/sound_manager.h"
#include "battle/units/ally_object.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "config/formulas/card_stats.h"
#include "config/formulas/unit_stats.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "framework/constants.h"
#include "framework/game_signals.h"
#include "framework/ui/price_tag.h"
#include "save/session_pref.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(InfoArmyUI);

using StatIngame::CalStatUpgrade;

// Where one upgradable stat lives in the run's records, and how it grows.
struct InfoArmyUI::UpgradeLine {
    // The name under which the purchase is logged.
    const char* eventType;
    // The battle buff that changes this stat, and so calls for a redraw of its button.
    BuffBattle buff;
    // A pointer to a member, so that one static line serves the panels of all kinds.
    Handle<UpgradeButton> InfoArmyUI::*button;
    // The value bought so far; next is the one that the coming purchase will put in its place, at
    // the given price.
    float StatisticAlly::*current;
    int StatisticNextUpgrade::*level;
    float StatisticNextUpgrade::*next;
    float StatisticNextUpgrade::*price;
    // Takes the present next value and returns the one after it; raisePrice does the same for the
    // price.
    float (CalStatUpgrade::*grow)(float) const;
    float (CalStatUpgrade::*raisePrice)(float) const;
};

// All entries of a line must name the same stat. A mixed line would still compile, since the
// members share their types, but would charge for one stat and raise another.
const InfoArmyUI::UpgradeLine InfoArmyUI::POWER{
    .eventType = "power",
    .buff = BuffBattle::Power,
    .button = &InfoArmyUI::upgradePowersBtn,
    .current = &StatisticAlly::Powers,
    .level = &StatisticNextUpgrade::levelPowers,
    .next = &StatisticNextUpgrade::Powers,
    .price = &StatisticNextUpgrade::PriceUpgradePowers,
    .grow = &CalStatUpgrade::CalNextStatPowers,
    .raisePrice = &CalStatUpgrade::CalNextCostUpgradePower,
};

const InfoArmyUI::UpgradeLine InfoArmyUI::HEALTH{
    .eventType = "hp",
    .buff = BuffBattle::HP,
    .button = &InfoArmyUI::upgradeHealthBtn,
    .current = &StatisticAlly::HP,
    .level = &StatisticNextUpgrade::levelHP,
    .next = &StatisticNextUpgrade::HP,
    .price = &StatisticNextUpgrade::PriceUpgradeHP,
    .grow = &CalStatUpgrade::CalNextStatHealth,
    .raisePrice = &CalStatUpgrade::CalNextCostUpgradeHealth,
};

const InfoArmyUI::UpgradeLine InfoArmyUI::ATTACK_SPEED{
    .eventType = "atk_speed",
    .buff = BuffBattle::AtkSpeed,
    .button = &InfoArmyUI::upgradeAtkSpeedBtn,
    .current = &StatisticAlly::ATKSpeed,
    .level = &StatisticNextUpgrade::levelATKSpeed,
    .next = &StatisticNextUpgrade::ATKSpeed,
    .price = &StatisticNextUpgrade::PriceUpgradeATKSpeed,
    .grow = &CalStatUpgrade::CalNextStatATKSpeed,
    .raisePrice = &CalStatUpgrade::CalNextCostUpgradeATKSpeed,
};

namespace {

// Applied to the last price and rounded to a whole number: 3 becomes 4.2 and so 4, then 5.6 and so
// 6, then 8.4 and so 8.
constexpr float UNIT_PRICE_GROWTH = 1.4f;

void LogPurchase(const char* type) {
    AnalyticsUtils::LogEventsAPI(
        SessionPref::IsDungeon() ? EventKey::DUNGEON_CLICK_UPGRADE_TAB : EventKey::GAME_UPGRADE_BUTTON_CLICK,
        {{"type", type}});
}

// Archers shoot from where they stand, so each new one takes the next place out: 0, -1, 1, -2, 2...
void SpreadArcher(Object& archer) {
    // Counted before the total is read, so the first archer sees 1 and stands at 0. The second
    // gets -(2 / 2) = -1, the third 3 / 2 = 1.
    SessionPref::AddArcher(1);
    const int count = SessionPref::GetTotalArcher();
    const int x = count % 2 != 0 ? count / 2 : -(count / 2);
    archer.SetWorldPosition({x, archer.WorldPosition().y});
}

}  // namespace

void InfoArmyUI::Declare(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("buyUnitBtn", buyUnitBtn);
    fields.Required("upgradePowersBtn", upgradePowersBtn);
    fields.Required("upgradeHealthBtn", upgradeHealthBtn);
    fields.Required("upgradeAtkSpeedBtn", upgradeAtkSpeedBtn);
}

// Has to come before OnStart, which draws the buttons and spawns a unit from what is stored here.
void InfoArmyUI::Init(const AllyTemplateContainer& kind, const CalStatUpgrade& tier) {
    type = kind.Type;
    unitTemplate = Template<AllyObject>(kind.Template);
    iconSprite = kind.Icon;
    nameArmy = kind.Name;
    statisticAlly = kind.StatisticDefault;
    statisticDefaults = SOContainer::GetSO<SOUnitTemplate>()->StatisticDefaults;
    // Only the address is kept, so the tier must outlive the panel.
    statUpgrade = &tier;
}

void InfoArmyUI::OnCreate() {
    GameSignals::OnUpgradeBuffBattle.AddListener(this, &InfoArmyUI::OnSelectBuffBattle);
    // The listener copies the action, because the parameter is gone by the time of a tap. Going
    // through OnClickButton drops taps outside play for all four buttons.
    const auto bind = [](const Handle<UpgradeButton>& button, const Action& action) {
        button->AddListener([action] { OnClickButton(action); });
    };
    bind(buyUnitBtn, Callback([this] { OnClickBuyUnit(true); }));
    bind(upgradePowersBtn, Callback(&InfoArmyUI::OnClickUpgradePowers));
    bind(upgradeHealthBtn, Callback(&InfoArmyUI::OnClickUpgradeHealth));
    bind(upgradeAtkSpeedBtn, Callback(&InfoArmyUI::OnClickUpgradeAtkSpeed));
}

void InfoArmyUI::OnDestroy() { GameSignals::OnUpgradeBuffBattle.RemoveListener(this, &InfoArmyUI::OnSelectBuffBattle); }

void InfoArmyUI::OnStart() {
    UpdateUIUpgradeBtn();
    UpdateColorPriceUI();
    // The free unit comes after the drawing, and SpawnUnit does not refresh the counter, hence the
    // call below it.
    SpawnUnit();
    GameplayCanvasController::Instance->UpdateTotalUnit();
}

void InfoArmyUI::OnClickButton(const Action& action) {
    if (action && GameManager::IsPlaying()) action();
}

// Neither charges nor checks the cap; that is up to the caller.
void InfoArmyUI::SpawnUnit() const {
    LevelManager& level = *LevelManager::Instance;
    const Vec2 position =
        level.IsDungeon() ? GameplayConstance::DUNGEON_SPAWN_POSITION : GameplayConstance::SPAWN_POSITION;
    AllyObject& ally = unitTemplate.CreateAt(position);
    // The stats are set before the level is told of the unit, so the level never receives a
    // half-prepared one.
    SetStasticAlly(ally);
    ally.SetStatisticBuff(statUpgrade->StatScale);
    level.OnChangeQuantityAlly(ally);
    if (type == AllyType::ARCHER) SpreadArcher(ally.object());
}

// Card bonuses join in two ways. HP and attack speed are multiplied, so a card value of 1 changes
// nothing; range and move speed are added, so there it is 0. With a base HP of 100, a scale of 2
// and a card value of 1.5, the unit gets 300. A range card of 50 adds 0.5.
void InfoArmyUI::SetStasticAlly(AllyObject& ally) const {
    const auto base = [this](StatisticType stat) {
        return DataUtil::GetValueStat(stat, statisticAlly, statisticDefaults);
    };
    const auto permanent = SessionPref::GetUpgradeStatIngame;
    ally.rawHP = permanent(CardType::HP) * (base(StatisticType::HP) * statUpgrade->StatScale);
    ally.rawRadiusAttack = base(StatisticType::Radius_Attack) + permanent(CardType::RANGE) / 100;
    ally.rawSpeedAttack = base(StatisticType::ATK_Speed) * permanent(CardType::ASPD);
    ally.rawSpeedMove = permanent(CardType::MSPD) + base(StatisticType::Speed_Move);
    ally.rawSpeedRotate = base(StatisticType::Speed_Rotate);
    ally.rawDefend = permanent(CardType::BLOCK_DMG);
}

// Too little money returns at once and leaves a tutorial step waiting. A full army skips the
// purchase but still ends the step, so the clock cannot stay stopped over a unit that there is no
// room for.
void InfoArmyUI::OnClickBuyUnit(bool activeDouble) {
    if (LevelManager::Instance->GetCurrentTotalUnit() < GameManager::Instance->maxUnit) {
        if (SessionPref::GetCurrentBattleMoney() < SessionPref::GetStatisticNextUpgrade(type).PriceBuyUnit) return;
        BuyUnit(activeDouble);
    }
    if (!SessionPref::IsTutorial()) return;
    if (Time::Scale() == 0) Time::SetScale(1);
    GameplayCanvasController::Instance->HideTuto();
}

void InfoArmyUI::BuyUnit(bool activeDouble) {
    SpawnUnit();
    StatisticNextUpgrade next = SessionPref::GetStatisticNextUpgrade(type);
    // Takes out the old price to be paid and leaves the raised one in the record: at 3 the player
    // pays 3 and the next unit costs 4.
    const float price = std::exchange(next.PriceBuyUnit, std::nearbyint(next.PriceBuyUnit * UNIT_PRICE_GROWTH));
    ++next.QuantityUnit;
    // Saved before the drawing, which reads the record again instead of using this copy.
    SessionPref::SetStatisticNextUpgrade(type, next);
    // Draw first: paying recolours every button by the price that it shows.
    DrawBuyButton();
    SessionPref::AddBattleMoney(-price);
    GameplayCanvasController::Instance->UpdateTotalUnit();
    GameSignals::OnUpgradeInGameStat.Dispatch();
    if (activeDouble) {
        SoundManager::Instance->ActiveSFXSound(TagType::Upgrade);
        // The extra unit passes the same cap and price checks. The false keeps it from rolling for
        // yet another one.
        if (GotDoubleSpawn()) OnClickBuyUnit(false);
    }
    LogPurchase("buy_unit");
}

bool InfoArmyUI::GotDoubleSpawn() { return Random::Chance(SessionPref::GetBuffBattle(BuffBattle::SpawnUnit)); }

// Works on copies of both records and writes them back together, so a refused purchase leaves no
// trace.
void InfoArmyUI::Upgrade(const UpgradeLine& line) {
    StatisticNextUpgrade next = SessionPref::GetStatisticNextUpgrade(type);
    const float price = next.*line.price;
    if (SessionPref::GetCurrentBattleMoney() < price) return;

    StatisticAlly stats = SessionPref::GetStatisticAlly(type);
    // The order matters: the announced value becomes the current one before it grows. If next is
    // 12, the units get 12 and the button later offers what grow makes of 12.
    stats.*line.current = next.*line.next;
    ++(next.*line.level);
    next.*line.next = (statUpgrade->*line.grow)(next.*line.next);
    next.*line.price = (statUpgrade->*line.raisePrice)(price);
    SessionPref::SetStatisticAlly(type, stats);
    SessionPref::SetStatisticNextUpgrade(type, next);
    // Units already in the field get the new stats too, once the records are saved.
    UpdateAllyStat();
    DrawUpgradeButton(line);

    // Pays the price read at the start, as the record already holds the raised one.
    SessionPref::AddBattleMoney(-price);
    GameSignals::OnUpgradeInGameStat.Dispatch();
    SoundManager::Instance->ActiveSFXSound(TagType::Upgrade);
    LogPurchase(line.eventType);
}

void InfoArmyUI::UpdateAllyStat() const {
    if (LevelManager::Instance) LevelManager::Instance->UpgradeStaticsArmy(type, statUpgrade->StatScale);
}

StatisticAlly InfoArmyUI::CurrentStats() const { return GameUtil::GetBattleStats(type, statUpgrade->StatScale); }

void InfoArmyUI::UpdateUIUpgradeBtn() {
    icon->sprite = iconSprite;
    title->SetText(nameArmy);
    DrawBuyButton();
    for (const UpgradeLine* line : {&POWER, &HEALTH, &ATTACK_SPEED}) DrawUpgradeButton(*line);
}

// QuantityUnit grows in BuyUnit, not in SpawnUnit, so a free unit does not raise the number here.
void InfoArmyUI::DrawBuyButton() {
    const StatisticNextUpgrade next = SessionPref::GetStatisticNextUpgrade(type);
    buyUnitBtn->UpdateUI(static_cast<float>(next.QuantityUnit), next.PriceBuyUnit, false);
}

void InfoArmyUI::DrawUpgradeButton(const UpgradeLine& line) {
    // The price comes from the record, while the stat shown includes the bonuses.
    const float price = SessionPref::GetStatisticNextUpgrade(type).*line.price;
    (this->*line.button)->UpdateUI(CurrentStats().*line.current, price, true);
}

// The value that comes with the signal is not used; the stat is worked out afresh. A buff that
// belongs to none of the three lines redraws nothing.
void InfoArmyUI::OnSelectBuffBattle(BuffBattle buff, float /*value*/) {
    for (const UpgradeLine* line : {&POWER, &HEALTH, &ATTACK_SPEED}) {
        if (line->buff == buff) (this->*line->button)->UpdateStatUI(CurrentStats().*line->current);
    }
}

void InfoArmyUI::UpdateColorPriceUI() const {
    for (const UpgradeButton* button : Buttons()) button->UpdateColor();
    // Comes after the colouring by price, so that a full army still greys the buy button when the
    // money would suffice.
    GameplayCanvasController::Instance->UpdateTotalUnit();
}

// Ignores the prices, and lasts until UpdateColorPriceUI colours by price again.
void InfoArmyUI::SetActiveUpgradeButton(bool isActive) const {
    UpdateFixedColor(PriceTag::ColorOf(isActive));
    UpdateBG(isActive);
}

void InfoArmyUI::UpdateFixedColor(Color color) const {
    for (const UpgradeButton* button : Buttons()) button->UpdateFixedColor(color);
}

void InfoArmyUI::UpdateBG(bool isActive) const {
    for (const UpgradeButton* button : Buttons()) button->UpdateBG(isActive);
}

// A further button has to be added here too, or it would miss every recolouring.
std::array<UpgradeButton*, 4> InfoArmyUI::Buttons() const {
    return {&*buyUnitBtn, &*upgradePowersBtn, &*upgradeHealthBtn, &*upgradeAtkSpeedBtn};
}
