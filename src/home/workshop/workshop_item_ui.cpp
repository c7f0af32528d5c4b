/*
 * Shows a lab stat with its value and next price, sells its next level for crowns, and stacks such
 * items into rows. The group creates an item and calls Init at once, since redraws, clicks and
 * OnStart all read the stat stored there. After a purchase no item is refreshed by hand: the
 * currency event reaches each of them through OnChangeCrown. A purchase may also move the tutorial
 * on or ask for a rating.
 */
#include "home/workshop/workshop_item_ui.h"

#include "config/formulas/cal_stat_work_shop.h"
#include "config/so_card.h"
#include "config/so_container.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "framework/constants.h"
#include "framework/convert_util.h"
#include "framework/game_extensions.h"
#include "framework/game_signals.h"
#include "framework/observer.h"
#include "framework/ui/price_tag.h"
#include "home/settings/game_util_rate.h"
#include "home/shell/home_canvas_controller.h"
#include "save/session_cards.h"
#include "save/session_player.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(WorkshopItemUI);
REGISTER_COMPONENT(WorkShopItemGroup);

namespace {

// Asked before the Block damage item is spotlighted and again after a purchase.
bool IsLastTutorialStep() {
    return SessionPref::GetCurrentTutorialStep() == TutorialConstance::Step::STEP_CLICK_UPGRADE_BLK_DMG;
}

// Block comes earlier because its price doubles with every level.
bool IsMomentForRating(CardType type) {
    // OnClick asks after the level has gone up, so this sees the new level. Block damage matches
    // at levels 4, 24 and 44, the other stats at 9, 29 and 49.
    return SessionPref::GetLevelWorkShopStat(type) % 20 == (type == CardType::BLOCK_DMG ? 4 : 9);
}

std::string ValueText(const SOWorkShop::WorkShopItem& item) {
    float value = CalStatWorkShop::GetNoneUpgrateStat(item.Type);
    // At level 0 the base value stands alone; from level 1 the bought amount is added. A base of 1
    // and a bought 0.5 make 1.5.
    if (SessionPref::GetLevelWorkShopStat(item.Type) > 0) value += CalStatWorkShop::GetCurrentStat(item.Type);
    return (item.IsMul ? "x" : "") + ConvertUtil::TwoDecimals(value) + (item.IsPercent ? "%" : "");
}

}  // namespace

void WorkshopItemUI::Declare(Fields& fields) {
    fields.Required("typeName", typeName);
    fields.Required("statTxt", statTxt);
    fields.Required("priceTxt", priceTxt);
    fields.Required("upgradeBtn", upgradeBtn);
    fields.Required("icon", icon);
    fields.Required("cheer", cheer);
    fields.Required("sparklesTemplate", sparklesTemplate);
}

void WorkshopItemUI::Init(const SOWorkShop::WorkShopItem& item) {
    // Stored before UpdateUI, which reads the stat from this member.
    workShopItem = item;
    object().SetName(std::string(EnumName(item.Type)));
    UpdateUI();
    upgradeBtn->OnClick(this, &WorkshopItemUI::OnClick);
}

void WorkshopItemUI::OnCreate() {
    Observer::AddEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &WorkshopItemUI::OnChangeCrown);
}

void WorkshopItemUI::OnStart() {
    // Only one item may ask for the spotlight, or every item in the list would compete for it.
    if (workShopItem.Type != CardType::BLOCK_DMG) return;
    const auto pointAtUpgrade = [this] {
        // The step is read a frame later, not when the item starts, so a step that moves on in
        // between still counts.
        if (IsLastTutorialStep()) HomeCanvasController::Instance->ShowTutorial(upgradeBtn);
    };
    GameExtensions::WaitNewFrame(*this, Callback(pointAtUpgrade));
}

void WorkshopItemUI::OnDestroy() {
    // Items are destroyed at each rebuild of the list while the observer lives on, so each has to
    // take its own subscription back.
    Observer::RemoveActionEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &WorkshopItemUI::OnChangeCrown);
}

void WorkshopItemUI::UpdateUI() {
    const SOCard& cards = *SOContainer::GetSO<SOCard>();
    typeName->SetText(cards.GetCardName(workShopItem.Type));
    icon->sprite = cards.GetIcon(workShopItem.Type);
    statTxt->SetText(ValueText(workShopItem));

    const float price = CalStatWorkShop::GetPriceNextUpgrade(workShopItem.Type);
    PriceTag::Show(upgradeBtn, priceTxt, "<size=90%><sprite index=0/></size> " + ConvertUtil::MoneyToString(price),
                   price <= SessionPref::GetCrown());
}

void WorkshopItemUI::OnClick() {
    const CardType type = workShopItem.Type;
    // Read before the level goes up. Afterwards the same call would give the price of the level
    // after the one being bought.
    const float price = CalStatWorkShop::GetPriceNextUpgrade(type);
    if (SessionPref::GetCrown() < price) return;

    // Level first: paying redraws every item, and they must show the next price.
    SessionPref::UpgradeWorkshopStat(type);
    SessionPref::AddCrown(-price);
    GameSignals::OnUpgradeLabStat.Dispatch();
    Celebrate();

    // The spotlight on the upgrade button moves the step on as it appears, so this holds only for
    // a purchase made before that. Otherwise the click handler added by ShowTutorial leads back to
    // battle.
    if (IsLastTutorialStep()) HomeCanvasController::Instance->ShowTutorialBattleBtn();
    if (IsMomentForRating(type)) GameUtil::ShowRate();
    AnalyticsUtils::LogEventsAPI(EventKey::LAB_UPGRADE_STATS, {{"type", type}});
}

void WorkshopItemUI::Celebrate() const {
    cheer->SetAnimation("cheer", false);
    sparklesTemplate.Create(&icon->object());
}

void WorkShopItemGroup::Declare(Fields& fields) {
    fields.Required("WorkshopItemUITemplate", WorkshopItemUITemplate);
    fields.Required("container", container);
}

void WorkShopItemGroup::Init(std::span<const SOWorkShop::WorkShopItem> workShopItems) const {
    // A row takes its share of the list's room as its items would, one by one.
    LayoutElement& room = *object().Get<LayoutElement>();
    // Gaps lie between items: two items have one gap and a single item has none. The count must be
    // at least 1, since the subtraction is unsigned and would wrap at 0. AddRows passes no empty
    // span.
    const float spacing = object().Get<Layout>()->Spacing().y * static_cast<float>(workShopItems.size() - 1);
    // Both sizes start from the gaps alone and the loop adds the items. With a gap of 10 and two
    // items of minimum height 100, the minimum becomes 210.
    room.minSize.y = room.maxSize.y = spacing;
    for (const SOWorkShop::WorkShopItem& item : workShopItems) {
        WorkshopItemUI& view = WorkshopItemUITemplate.Create(container);
        view.Init(item);
        const LayoutElement& itemRoom = *view.object().Get<LayoutElement>();
        room.minSize.y += itemRoom.minSize.y;
        room.maxSize.y += itemRoom.maxSize.y;
    }
    // The weight is the item count, so a row of two claims twice the spare height of a row of one.
    room.SetFlexible({0, static_cast<float>(workShopItems.size())});
}
