#pragma once

#include <vector>

#include "battle/battle_view.h"
#include "battle_ui/info_army_ui.h"

class FocusItem;
class NotPurchasedGameSpeedButton;

// The battle's head-up display and the hub of its economy. It never decides a win or a loss.
class GameplayCanvasController : public BattleView {
public:
    static inline Handle<GameplayCanvasController> Instance;

    void Declare(Fields& fields) override;

    // Hands out the chapter's starting kinds with their panels. A further dungeon wave clears the old ones first.
    void Init();
    void ClearForDungeon();
    void AddUIUpgrdeArmy(AllyType type, const StatIngame::CalStatUpgrade& tier);
    void SpawnOneUnit(int index) const { infoUpgradeList.at(index)->SpawnUnit(); }
    void HideTuto() const;

    // One for each kind of the run, in the order they joined.
    const std::vector<Handle<InfoArmyUI>>& InfoUpgradeList() const { return infoUpgradeList; }
    float PriceUnlockNextUnit() const { return priceUnlockNextUnit; }
    const FocusItem& Spotlight() const { return *focusItem; }

    void ResetUI() override { SetLevelText(); }
    void UpdateTotalUnit() override;
    void OnKillEnemy() override;
    void UpdateColorAllButton() override;
    void DisableAllButton() override;
    void OnLose() override;
    void UpdateAllyStats() override;
    void ShowBuffOffer() override;
    void ShowGameOver(bool isWin, bool isGiveUp) override;
    void ShowWaveResult(bool isCompleteLevel) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitObserver();
    void RemoveObserver();
    static void InitDefaultStageData();
    void InitUIUpgradeList();
    void SetLevelText();
    void DrawBattleMoney() const;
    void SetActiveUpgradeButton(bool isActive) const;
    void OnChangeBattleMoney();
    void OnChangeCurrency();
    void OnClickUnlockNewUnit();
    static void OnClickPauseBtn();
    static void OnClickBlessingBtn();

    // gameplay_canvas_chest.cpp
    Routine TimerShowBonusCash();
    Routine TimerAliveBonusCash();
    void OnClickLuckyOffer();

    // gameplay_canvas_tutorial.cpp
    void StartTutorial();
    void CheckBuyUnitStep();
    void BuyUnitStep();
    void TutorialX2Speed();
    void SpeedStep();
    void OnClickTutorialX2();
    Routine StopClockForStep(void (GameplayCanvasController::*show)());

    Handle<Label> battleMoneyTxt;
    Handle<Label> levelTxt;
    Handle<Object> killIcon;
    Handle<Label> crownTxt;
    Handle<Label> totalUnitTxt;
    Handle<UnlockNewUnitButton> unlockNewUnitBtn;
    Handle<Label> priceUnlockNewUnitTxt;
    Handle<Object> containerUpgradeList;
    // Fills the room that a single panel leaves in the list.
    Handle<Object> unlockHint;
    Template<InfoArmyUI> infoArmyTemplate;
    Handle<Button> pauseBtn;
    Handle<Button> bonusCashBtn;
    Handle<Button> blessingBtn;
    Handle<Image> sliderTimerAliveBonus;
    std::vector<Handle<Object>> tutorialHideObj;
    Handle<FocusItem> focusItem;
    Handle<Button> tutorialX2Btn;
    Handle<Object> speedControl;
    Handle<NotPurchasedGameSpeedButton> timedSpeedBtn;

    std::vector<Handle<InfoArmyUI>> infoUpgradeList;
    float priceUnlockNextUnit = 2500;
    // Real seconds that the chest has been away, and has been on show.
    float TimerShowBonus = 0;
    float TimerAliveBonus = 0;
    int currentKill = 0;
    int totalEnemy = 0;
    RoutineHandle buyUnitStep;
};
