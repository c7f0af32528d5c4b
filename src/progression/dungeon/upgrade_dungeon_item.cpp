/*
 * Draws one upgradable stat and sells its next level for potions. Init stores the unit and the
 * config row, draws the item and binds the button; later changes of dungeon currency draw it again
 * from the save. The record read by the last InitUI serves the level text, the price and the full
 * check, while the unlock condition reads its record afresh on each call.
 */
#include "progression/dungeon/upgrade_dungeon_item.h"

#include <fmt/core.h>

#include "battle/sound_manager.h"
#include "config/formulas/cal_util.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/convert_util.h"
#include "framework/game_signals.h"
#include "framework/ui/price_tag.h"
#include "home/shell/home_canvas_controller.h"
#include "save/session_dungeon.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(UpgradeDungeonItem);

void UpgradeDungeonItem::Declare(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("titleTxt", titleTxt);
    fields.Required("levelTxt", levelTxt);
    fields.Required("statTxt", statTxt);
    fields.Required("priceTxt", priceTxt);
    fields.Required("blockUI", blockUI);
    fields.Required("titleBlock", titleBlock);
    fields.Required("btn", btn);
    fields.Required("fullUI", fullUI);
    fields.Required("sparklesTemplate", sparklesTemplate);
}

void UpgradeDungeonItem::Init(AllyType unit, const DungeonStat& row) {
    unitType = unit;
    statData = row;
    InitUI();
    btn->OnClick(this, &UpgradeDungeonItem::OnClickUpgrade);
}

void UpgradeDungeonItem::OnCreate() {
    GameSignals::OnChangeDungeonCurrency.AddListener(this, &UpgradeDungeonItem::ReUpdateUI);
}

void UpgradeDungeonItem::OnDestroy() {
    GameSignals::OnChangeDungeonCurrency.RemoveListener(this, &UpgradeDungeonItem::ReUpdateUI);
}

void UpgradeDungeonItem::InitUI() {
    // Has to come first, because the shown value, Price and IsFull below all work from this level.
    data = Record(statData.Type);
    const std::string value = ConvertUtil::TwoDecimals(statData.Stat.Shown(data.Level));

    icon->sprite = statData.Icon;
    titleTxt->SetText(std::string(EnumName(statData.Type)));
    // Stored levels count from zero: 0 is shown as Lv 1, and 4 as Lv 5.
    levelTxt->SetText(fmt::format("Lv {}", data.Level + 1));
    statTxt->SetText(statData.Desciption + " " + (statData.Stat.IsPercent ? value + "%" : "x" + value));
    PriceTag::Show(btn, priceTxt, fmt::format("<sprite index=0/> {}", Price()), SessionPref::GetPotion() >= Price());
    // The button and the full marker exclude each other, while the block below depends on another
    // condition and can cover either.
    btn->object().SetActive(!IsFull());
    fullUI->SetActive(IsFull());
    blockUI->SetActive(!IsDoneCondition());
    titleBlock->SetText(statData.Condition.TitleBlock);
}

void UpgradeDungeonItem::OnClickUpgrade() const {
    // Price depends on the record last drawn, which a redraw replaces. Reading it once, before the
    // save changes, keeps the amount checked equal to the amount taken.
    const int price = Price();
    if (!IsDoneCondition() || IsFull() || SessionPref::GetPotion() < price) return;

    SoundManager::Instance->ActiveSFXSound(TagType::Upgrade);
    sparklesTemplate.CreateAt(icon->object().WorldPosition(), 0, &HomeCanvasController::Instance->object());
    SessionPref::UpgradeDungeonStat(unitType, statData.Type);
    SessionPref::AddPotion(-price);
    AnalyticsUtils::LogEventsAPI(EventKey::DUNGEON_UPGRADE_STAT, {{"type", unitType}});
}

DungeonUpgradeStatPref UpgradeDungeonItem::Record(TagType stat) const {
    return SessionPref::GetDungeonUpgradeStatPref(unitType, stat);
}

int UpgradeDungeonItem::Price() const { return CalUtil::CalPriceUpgradeDungeon(data.Level + 1); }
