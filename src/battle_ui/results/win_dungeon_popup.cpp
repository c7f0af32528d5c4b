/*
 * Shows a won dungeon wave: a row of dots for the progress, the potions and gems earned, and
 * buttons to go on or go home. InitUI starts two timed strands side by side, one for the dots and
 * one for the rewards, and the buttons come back at the end of the second. The next wave is set up
 * in the same scene, while going home ends the run.
 */
#include "battle_ui/results/win_dungeon_popup.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run_tables.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "battle_ui/results/leave_battle.h"
#include "config/so_shop.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_extensions.h"
#include "framework/ui/pop_in.h"
#include "framework/ui/popup_manager.h"
#include "save/session_run.h"

REGISTER_COMPONENT(DotWinDungeon);
REGISTER_COMPONENT(RewardDungeonItem);
REGISTER_COMPONENT(WinDungeonPopup);

namespace {

constexpr float REWARD_DELAY = 0.75f;
constexpr float DOT_DELAY = 1.5f;
constexpr float STEP_SECONDS = 0.5f;

float DotX(int wave, int totalWave, float width) {
    // A single dot goes in the middle, which also avoids a division by zero below. Otherwise the
    // dots span the full width: five waves over 400 stand 100 apart, at 0, 100, 200, 300 and 400.
    if (totalWave == 1) return width / 2;
    return width / static_cast<float>(totalWave - 1) * static_cast<float>(wave);
}

}  // namespace

void DotWinDungeon::Declare(Fields& fields) { fields.Required("dotOn", dotOn); }

void DotWinDungeon::TurnOn(bool effect) const {
    SetActive(dotOn, true);
    if (effect) PopIn(dotOn);
}

void RewardDungeonItem::Declare(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("quantityTxt", quantityTxt);
}

void RewardDungeonItem::Init(const Sprite& iconSprite, int quantity) const {
    icon->sprite = iconSprite;
    quantityTxt->SetText(fmt::format("x{}", quantity));
}

void WinDungeonPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("pointContainer", pointContainer);
    fields.Required("rewardContainer", rewardContainer);
    fields.Required("waveTxt", waveTxt);
    fields.Required("rewardDungeonTemplate", rewardDungeonTemplate);
    fields.Required("dotTemplate", dotTemplate);
    fields.Required("homeButton", homeButton);
    fields.Required("nextButton", nextButton);
    fields.Required("btnGroup", btnGroup);
    fields.Required("completeUI", completeUI);
}

void WinDungeonPopup::OnCreate() {
    homeButton->OnClick(OnClickHome);
    nextButton->OnClick(OnClickNext);
}

void WinDungeonPopup::OnStart() { Tween::Scale(mainUI, 0, 1, STEP_SECONDS).RealTime(); }

void WinDungeonPopup::InitUI(bool isCompleteLevel) {
    // The win has moved the run on, so its level is the won wave counted from 1.
    const int wave = SessionPref::GetCurrentLevel();
    // The buttons stay hidden until the rewards have been shown; SpawnReward fades them in.
    GameExtensions::HideGroup(btnGroup);
    waveTxt->SetText(fmt::format("Wave {}", wave));
    // After the last wave there is no next one, so the complete view takes the place of the
    // button.
    SetActive(nextButton, !isCompleteLevel);
    SetActive(completeUI, isCompleteLevel);
    Invoke(&WinDungeonPopup::SpawnReward, REWARD_DELAY);
    StartRoutine(SpawnDot(static_cast<int>(RunTables::Dungeon().DungeonWaves.size()), wave));
}

Routine WinDungeonPopup::SpawnDot(int totalWave, int currentWave) {
    for (int i = 0; i < totalWave; ++i) {
        DotWinDungeon& dot = dotTemplate.Create(pointContainer);
        dot.object().SetPosition({DotX(i, totalWave, widthFiller), 0});
        dots.emplace_back(dot);
        // Waves won earlier are lit at once, without effect. For wave 3 of 5 these are dots 0 and
        // 1, and dot 2 pops in after the wait.
        if (i < currentWave - 1) dot.TurnOn(false);
    }
    co_await WaitRealSeconds(DOT_DELAY);
    // The wave counts from 1 and the dots from 0. A wave of 0, or one beyond the last dot, throws
    // here.
    dots.at(currentWave - 1)->TurnOn(true);
}

void WinDungeonPopup::SpawnReward() {
    RewardDungeonItem& potions = AddReward(ShopItem::POTION, SessionPref::GetPotionReward());
    RewardDungeonItem& gems = AddReward(ShopItem::GEM, SessionPref::GetGemReward());
    // The steps run one after another, half a second each: potions, gems, then the fade of the
    // buttons. ShowGroup follows only when the fade is over, 1.5 seconds after the start.
    Tween::Sequence(*this)
        .Append(PopIn(potions, STEP_SECONDS))
        .Append(PopIn(gems, STEP_SECONDS))
        .Append(Tween::Fade(btnGroup, 1, STEP_SECONDS))
        .AppendCallback([this] { GameExtensions::ShowGroup(btnGroup); })
        .RealTime();
}

// Hands back the new item so that the caller can animate it. A quantity of zero is not left out;
// it shows as x0.
RewardDungeonItem& WinDungeonPopup::AddReward(ShopItem item, int quantity) const {
    RewardDungeonItem& reward = rewardDungeonTemplate.Create(rewardContainer);
    reward.Init(SOContainer::GetSO<SOShop>()->GetIcon(item), quantity);
    return reward;
}

// Carries on with the same run, without a scene change. The canvas is cleared of the old wave
// before Init sets it up again, and both come after SpawnDungeon.
void WinDungeonPopup::OnClickNext() {
    PopupManager::HidePopup();
    LevelManager::Instance->SpawnDungeon();
    GameManager::Instance->SaveColor();
    GameplayCanvasController::Instance->ClearForDungeon();
    GameplayCanvasController::Instance->Init();
}

// LeaveBattle clears the run's saved data, so going home gives up the remaining waves.
void WinDungeonPopup::OnClickHome() {
    PopupManager::HidePopup();
    LeaveBattle();
}
