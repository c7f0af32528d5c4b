/*
 * Keeps the battle screen in step with the run's records and holds the list of unit panels.
 * OnCreate publishes the canvas and binds the buttons; OnStart builds a panel for each unlocked
 * kind and then subscribes to the money and currency events. A purchase changes the money in
 * SessionPref, and the event that follows redraws the amount, recolours the buttons and checks the
 * tutorial. The price of the next kind comes from the panel that was added last.
 */
#include "battle_ui/gameplay_canvas_controller.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle_ui/game_speed_buttons.h"
#include "battle_ui/popups/lucky_spin_unit_popup.h"
#include "battle_ui/popups/pause_popup.h"
#include "battle_ui/popups/select_buff_popup.h"
#include "battle_ui/results/game_over_popup.h"
#include "battle_ui/results/win_dungeon_popup.h"
#include "battle_ui/run_kinds.h"
#include "daily/blessings/blessing_popup.h"
#include "engine/scene/authoring.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/convert_util.h"
#include "framework/observer.h"
#include "framework/ui/popup_manager.h"
#include "save/session_pref.h"
#include "services/analytics/analytics_utils.h"
#include "tutorial/focus_item.h"

REGISTER_COMPONENT(GameplayCanvasController);

void GameplayCanvasController::Declare(Fields& fields) {
    BattleView::Declare(fields);
    fields.Required("battleMoneyTxt", battleMoneyTxt);
    fields.Required("levelTxt", levelTxt);
    fields.Required("killIcon", killIcon);
    fields.Required("crownTxt", crownTxt);
    fields.Required("totalUnitTxt", totalUnitTxt);
    fields.Required("unlockNewUnitBtn", unlockNewUnitBtn);
    fields.Required("priceUnlockNewUnitTxt", priceUnlockNewUnitTxt);
    fields.Required("containerUpgradeList", containerUpgradeList);
    fields.Required("unlockHint", unlockHint);
    fields.Required("infoArmyTemplate", infoArmyTemplate);
    fields.Required("pauseBtn", pauseBtn);
    fields.Required("bonusCashBtn", bonusCashBtn);
    fields.Required("blessingBtn", blessingBtn);
    fields.Required("sliderTimerAliveBonus", sliderTimerAliveBonus);
    fields.Required("tutorialHideObj", tutorialHideObj);
    fields.Required("focusItem", focusItem);
    fields.Required("tutorialX2Btn", tutorialX2Btn);
    fields.Required("speedControl", speedControl);
    fields.Required("timedSpeedBtn", timedSpeedBtn);
}

void GameplayCanvasController::OnCreate() {
    // Set before OnStart builds the panels, because each panel reaches the canvas through Instance
    // when it starts.
    Instance = this;
    Current = this;
    pauseBtn->OnClick(OnClickPauseBtn);
    bonusCashBtn->OnClick(this, &GameplayCanvasController::OnClickLuckyOffer);
    unlockNewUnitBtn->InitCallback(Callback(&GameplayCanvasController::OnClickUnlockNewUnit));
    blessingBtn->OnClick(OnClickBlessingBtn);
    tutorialX2Btn->OnClick(this, &GameplayCanvasController::OnClickTutorialX2);
}

// Init runs again for a further dungeon wave, so the listeners, the chest routine and the tutorial
// are started here instead, or each wave would add another set.
void GameplayCanvasController::OnStart() {
    Init();
    InitObserver();
    StartRoutine(TimerShowBonusCash());
    if (SessionPref::IsTutorial()) StartTutorial();
}

void GameplayCanvasController::InitObserver() {
    Observer::AddEvent(ObserverKey::ON_CHANGE_BATTLE_MONEY, this, &GameplayCanvasController::OnChangeBattleMoney);
    Observer::AddEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &GameplayCanvasController::OnChangeCurrency);
}

void GameplayCanvasController::OnDestroy() { RemoveObserver(); }

// Mirrors InitObserver: a listener added there needs its removal here, with the same key and
// method.
void GameplayCanvasController::RemoveObserver() {
    Observer::RemoveActionEvent(ObserverKey::ON_CHANGE_BATTLE_MONEY, this,
                                &GameplayCanvasController::OnChangeBattleMoney);
    Observer::RemoveActionEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &GameplayCanvasController::OnChangeCurrency);
}

void GameplayCanvasController::Init() {
    // Drops the handles only. The panels of an earlier wave are destroyed by ClearForDungeon.
    infoUpgradeList.clear();
    SetActive(bonusCashBtn, false);
    killIcon->SetActive(SessionPref::IsDungeon());
    // The starting kinds have to join before the next call, which makes panels from the kinds that
    // the run holds.
    InitDefaultStageData();
    InitUIUpgradeList();
    DrawBattleMoney();
    OnChangeCurrency();
    SetLevelText();
}

// The list still holds the destroyed panels afterwards, so Init has to follow before anything
// walks it.
void GameplayCanvasController::ClearForDungeon() {
    currentKill = 0;
    for (const Handle<InfoArmyUI>& panel : infoUpgradeList) panel->object().Destroy();
}

void GameplayCanvasController::InitDefaultStageData() {
    // The tier follows from the place in the order, not from the type: the first kind gets
    // TierOfKind(1), the second TierOfKind(2). InitUIUpgradeList counts the same way, so both must
    // see the kinds in one order.
    int tier = 0;
    for (const AllyType type : RunTables::Chapter().DefaultAllyType) {
        RunKinds::Join(SOContainer::GetSO<SOUnitTemplate>()->GetAlly(type), StatIngame::TierOfKind(++tier));
    }
}

void GameplayCanvasController::InitUIUpgradeList() {
    int tier = 0;
    for (const AllyType type : SessionPref::GetAllUnlockUnitType()) {
        AddUIUpgrdeArmy(type, StatIngame::TierOfKind(++tier));
    }
    // Each added panel has scrolled the list to its end; a freshly built list starts at the top.
    containerUpgradeList->GetInParents<ScrollView>()->ScrollTo(0);
}

void GameplayCanvasController::AddUIUpgrdeArmy(AllyType type, const StatIngame::CalStatUpgrade& tier) {
    // Of four children the new panel takes index 2, which leaves index 3 to the button.
    InfoArmyUI& panel = infoArmyTemplate.Create(containerUpgradeList);
    panel.Init(SOContainer::GetSO<SOUnitTemplate>()->GetAlly(type), tier);
    // The unlock button stays last.
    panel.object().SetSiblingIndex(static_cast<int>(containerUpgradeList->Children().size()) - 2);
    infoUpgradeList.emplace_back(panel);

    // Each panel overwrites the price, so after a build with three kinds it is the one from
    // TierOfKind(3).
    priceUnlockNextUnit = tier.PriceBuyNextTier;
    priceUnlockNewUnitTxt->SetText("$ " + ConvertUtil::NumberShort(priceUnlockNextUnit));
    // With no kind left to unlock, the button goes away.
    SetActive(unlockNewUnitBtn, !RunKinds::Missing().empty());
    unlockHint->SetActive(infoUpgradeList.size() == 1);
    // The price has changed though the money has not, so the unlock button must be judged anew.
    DrawBattleMoney();

    // The player was at the end of the list to unlock this kind, and stays there.
    RebuildLayout(containerUpgradeList);
    // The end is measured after the rebuild, so that it takes in the new panel.
    ScrollView& list = *containerUpgradeList->GetInParents<ScrollView>();
    list.ScrollTo(list.MaxOffset());
}

// Levels are stored from zero, so a stored 0 reads "Level 1/30". A dungeon shows kills against the
// enemies of the wave instead; with no wave at hand, the last total stays.
void GameplayCanvasController::SetLevelText() {
    if (!SessionPref::IsDungeon())
        return levelTxt->SetText(fmt::format("Level {}/30", SessionPref::GetCurrentLevel() + 1));
    // A blow may still land after the last wave is won.
    if (RunTables::HasWave()) totalEnemy = RunTables::Wave().GetTotalEnemy();
    levelTxt->SetText(fmt::format("{}/{}", currentKill, totalEnemy));
}

void GameplayCanvasController::OnKillEnemy() {
    if (!SessionPref::IsDungeon()) return;
    ++currentKill;
    SetLevelText();
}

// Only greys the buy buttons and never brings them back. With a cap of 20, the twentieth unit
// greys them; after a loss it takes UpdateColorPriceUI to colour them by price again.
void GameplayCanvasController::UpdateTotalUnit() {
    if (!LevelManager::Instance) return;
    const int live = LevelManager::Instance->GetCurrentTotalUnit();
    const int cap = GameManager::Instance->maxUnit;
    totalUnitTxt->SetText(fmt::format("{}/{}<sprite index=0>", live, cap));
    if (live < cap) return;
    for (const Handle<InfoArmyUI>& panel : infoUpgradeList) panel->DisableBuyBtn();
}

void GameplayCanvasController::DrawBattleMoney() const {
    // Fractions are cut before both uses, so the look of the button agrees with the amount shown:
    // 99.9 counts as 99 and does not light up a price of 100.
    const float money = std::floor(SessionPref::GetCurrentBattleMoney());
    battleMoneyTxt->SetText("$" + ConvertUtil::MoneyToString(money));
    unlockNewUnitBtn->UpdateUI(priceUnlockNextUnit <= money);
}

// Also runs after the canvas's own purchases, since they pay through SessionPref.
void GameplayCanvasController::OnChangeBattleMoney() {
    DrawBattleMoney();
    UpdateColorAllButton();
    CheckBuyUnitStep();
}

// Init calls it directly for the first drawing, before any event can arrive.
void GameplayCanvasController::OnChangeCurrency() {
    crownTxt->SetText(ConvertUtil::MoneyToString(SessionPref::GetCrowArchie()) + " <size=60%><sprite index=0/></size>");
}

void GameplayCanvasController::UpdateColorAllButton() {
    for (const Handle<InfoArmyUI>& panel : infoUpgradeList) panel->UpdateColorPriceUI();
}

void GameplayCanvasController::SetActiveUpgradeButton(bool isActive) const {
    for (const Handle<InfoArmyUI>& panel : infoUpgradeList) panel->SetActiveUpgradeButton(isActive);
}

// For the panels this is a change of looks; what refuses a tap outside play is the check in
// InfoArmyUI::OnClickButton.
void GameplayCanvasController::DisableAllButton() {
    SetActiveUpgradeButton(false);
    unlockNewUnitBtn->UpdateUI(false);
}

void GameplayCanvasController::OnLose() {
    SetActiveUpgradeButton(false);
    HideTuto();
}

void GameplayCanvasController::UpdateAllyStats() {
    for (const Handle<InfoArmyUI>& panel : infoUpgradeList) panel->UpdateAllyStat();
}

void GameplayCanvasController::OnClickUnlockNewUnit() {
    // Checked here as well as in the drawing, and against the uncut amount. Having exactly the
    // price is enough.
    if (!GameManager::IsPlaying() || SessionPref::GetCurrentBattleMoney() < priceUnlockNextUnit) return;
    // Paid before the popup opens. The price itself stays the same until AddUIUpgrdeArmy adds
    // another panel.
    SessionPref::AddBattleMoney(-priceUnlockNextUnit);
    PopupManager::ShowPopup<LuckySpinUnitPopup>();
    AnalyticsUtils::LogEventsAPI(EventKey::GAME_UNLOCK_NEW_UNIT);
}

void GameplayCanvasController::OnClickPauseBtn() {
    if (!GameManager::IsPlaying()) return;
    GameManager::Instance->Pause();
    PopupManager::ShowPopup<PausePopup>();
}

void GameplayCanvasController::OnClickBlessingBtn() {
    if (!GameManager::IsPlaying()) return;
    PopupManager::ShowPopup<BlessingPopup>();
    AnalyticsUtils::LogEventsAPI(EventKey::HOME_BLESSING_CLICK);
}

void GameplayCanvasController::ShowBuffOffer() { PopupManager::ShowPopup<SelectBuffPopup>(); }

// The outcome is settled by the caller. The popup learns it from InitUI alone, so that call has to
// follow the opening.
void GameplayCanvasController::ShowGameOver(bool isWin, bool isGiveUp) {
    PopupManager::ShowPopup<GameOverPopup>().InitUI(isWin, isGiveUp);
}

void GameplayCanvasController::ShowWaveResult(bool isCompleteLevel) {
    PopupManager::ShowPopup<WinDungeonPopup>().InitUI(isCompleteLevel);
}
