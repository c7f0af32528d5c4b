/*
 * Keeps the currency header current, switches the tabs and places the tutorial's spotlights. A tab
 * tap runs the action from OpenerOf, which closes all the tabs, and the UIMenu then opens its own.
 * The currency labels are drawn at the start and again on each ON_CHANGE_CURRENCY event. Most
 * spotlights wait for the next frame, and showing one goes together with moving the saved tutorial
 * step on.
 */
#include "home/shell/home_canvas_controller.h"

#include "battle/sound_manager.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "framework/constants.h"
#include "framework/convert_util.h"
#include "framework/game_extensions.h"
#include "framework/game_util_scenes.h"
#include "framework/observer.h"
#include "save/session_player.h"
#include "services/analytics/analytics_utils.h"
#include "tutorial/focus_item.h"
#include "tutorial/tutorial_battle_ui.h"
#include "tutorial/tutorial_click_handler.h"

REGISTER_COMPONENT(HomeCanvasController);

void HomeCanvasController::Declare(Fields& fields) {
    fields.Required("gemTxt", gemTxt);
    fields.Required("crownTxt", crownTxt);
    fields.Required("titleUITxt", titleUITxt);
    fields.Required("menus", menus);
    fields.Required("workShopBtn", workShopBtn);
    fields.Required("battleBtn", battleBtn);
    fields.Required("playBtn", playBtn);
    fields.Required("focusItem", focusItem);
    fields.Required("gemPoint", gemPoint);
    fields.Required("crownPoint", crownPoint);
    fields.Optional("camera", camera);
}

Vec2 HomeCanvasController::GetCrownScreenPoint() const {
    return camera ? camera->WorldToScreen(GetCrownPoint()) : GetCrownPoint();
}

void HomeCanvasController::ShowUI(int index) {
    // An index outside the list throws, since at() checks it.
    const UIMenu& menu = menus.at(index);
    menu.OnClick(OpenerOf(menu));
}

void HomeCanvasController::OnClickMenuButton(const std::string& titleClick, const std::string& eventName) {
    titleUITxt->SetText(titleClick);
    // This closes the chosen tab too. UIMenu opens it after this action has run; in the opposite
    // order no tab would stay open.
    for (const UIMenu& menu : menus) menu.Active(false);
    SoundManager::Instance->ActiveSFXSound(TagType::Click);
    AnalyticsUtils::LogEventsAPI(eventName);
}

void HomeCanvasController::ShowTutorial(ObjectRef rect) {
    // The step is noted at the time of the request and compared a frame later. Of two requests
    // made at the same step, the first moves the step on and the second then finds a different one
    // and stops.
    const auto show = [this, target = Handle<Object>(*rect), step = SessionPref::GetCurrentTutorialStep()] {
        // Fast taps can ask twice for one step.
        if (step != SessionPref::GetCurrentTutorialStep()) return;
        // The step moves on before the target is checked, so a control that is gone by now does
        // not hold up the tutorial.
        SessionPref::NextTutorialStep();
        if (!target) return;
        // The battle tab is itself the end of the path, so it gets the farewell directly and needs
        // no click handler to lead back to it.
        if (target.Get() == &battleBtn->object()) return PointBackToBattle();
        focusItem->ShowView(target.Get());
        // The tap that ends the last step closes this spotlight, so the next one waits for the frame after it.
        if (SessionPref::IsTutorial()) return;
        // Reached only when the step just taken has ended the tutorial.
        target->Add<TutorialClickHandler>().SetClickAction(Callback(
            [this] { GameExtensions::WaitNewFrame(*this, Callback(&HomeCanvasController::PointBackToBattle)); }));
    };
    GameExtensions::WaitNewFrame(*this, Callback(show));
}

void HomeCanvasController::PointBackToBattle() {
    focusItem->ShowView(battleBtn);
    // The farewell is optional: without a TutorialBattleUI beside the focus item, only the
    // spotlight shows.
    if (auto* hints = focusItem->object().Get<TutorialBattleUI>()) hints->SayFarewell();
}

void HomeCanvasController::ShowTutorial(DestinationType type) {
    SessionPref::NextTutorialStep();
    focusItem->ShowView(DestinationPoint::First(type));
}

void HomeCanvasController::Cheat() {
    constexpr int GIFT = 10000;
    SessionPref::AddGem(GIFT);
    SessionPref::AddCrown(GIFT);
}

void HomeCanvasController::OnCreate() {
    // Other screens reach the tutorial calls through this handle.
    Instance = this;
    Observer::AddEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &HomeCanvasController::OnChangeCurrency);
    for (const UIMenu& menu : menus) menu.Init(OpenerOf(menu));
    // Home runs at normal speed, whatever time scale was set before it.
    Time::SetScale(1);
}

void HomeCanvasController::OnEnable() {
    // Checked at every enabling, so a step reached while this object was inactive is still
    // noticed.
    if (SessionPref::GetCurrentTutorialStep() != TutorialConstance::Step::STEP_CLICK_WORK_SHOP) return;
    const auto show = [this] {
        focusItem->ShowView(workShopBtn);
        SessionPref::NextTutorialStep();
    };
    GameExtensions::WaitNewFrame(*this, Callback(show));
}

void HomeCanvasController::OnStart() {
    GameUtil::ActiveScene("Home", "Gameplay");
    SetCurrencyText();
    SoundManager::Instance->ActiveBGMusic(TagType::Home);
}

void HomeCanvasController::OnDestroy() {
    Observer::RemoveActionEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &HomeCanvasController::OnChangeCurrency);
}

void HomeCanvasController::SetCurrencyText() const {
    const std::string icon = "<size=80%><sprite index=0/></size>";
    gemTxt->SetText(icon + " " + ConvertUtil::MoneyToString(SessionPref::GetGem()));
    crownTxt->SetText(ConvertUtil::MoneyToString(SessionPref::GetCrown()) + " " + icon);
}

Action HomeCanvasController::OpenerOf(const UIMenu& menu) {
    // The title and event name are copied, so the action does not hold on to the menu reference it
    // was made from.
    return Callback([this, title = menu.Title, event = menu.EventName] { OnClickMenuButton(title, event); });
}
