#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "home/shell/ui_menu.h"
#include "tutorial/destination_point.h"

class Camera;
class FocusItem;
class Label;

// The frame around the tab screens: the currency header and the tab bar.
class HomeCanvasController : public Component {
public:
    static inline Handle<HomeCanvasController> Instance;

    void Declare(Fields& fields) override;

    // All canvases share one space, so without a camera these are screen points too.
    Vec2 GetGemPoint() const { return gemPoint->WorldPosition(); }
    Vec2 GetCrownPoint() const { return crownPoint->WorldPosition(); }
    Vec2 GetCrownScreenPoint() const;

    // As a click on that tab does: shop 0, cards 1, battle 2, workshop 3, dungeons 4.
    void ShowUI(int index);
    void OnClickMenuButton(const std::string& titleClick, const std::string& eventName);

    // In the next frame, advances the tutorial and spotlights the control. Once the last step's control is tapped, the
    // player is told that they are ready and pointed back to battle.
    void ShowTutorial(ObjectRef rect);
    void ShowTutorialBattleBtn() { ShowTutorial(battleBtn); }
    // The same at once.
    void ShowTutorial(DestinationType type);
    // Spotlights the battle tab, with the tutorial's farewell.
    void PointBackToBattle();

    static void Cheat();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnChangeCurrency() { SetCurrencyText(); }
    void SetCurrencyText() const;
    Action OpenerOf(const UIMenu& menu);

    Handle<Label> gemTxt;
    Handle<Label> crownTxt;
    Handle<Label> titleUITxt;
    std::vector<UIMenu> menus;
    Handle<Button> workShopBtn;
    Handle<Button> battleBtn;
    Handle<Button> playBtn;
    Handle<FocusItem> focusItem;
    Handle<Object> gemPoint;
    Handle<Object> crownPoint;
    Handle<Camera> camera;
};
