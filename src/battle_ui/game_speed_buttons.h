#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

// Shows the one of the two speed buttons that suits the player.
class BoosterGameSpeedButton : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnStart() override { InitUI(); }
    void InitUI() const;

    Handle<Object> purchaseUI;
    Handle<Object> notPurchaseUI;
};

class GameSpeedButton : public Component {
public:
    void Declare(Fields& fields) override;
    virtual void OnClick() = 0;

private:
    void OnCreate() override { button->OnClick(this, &GameSpeedButton::OnClick); }

    Handle<Button> button;
};

// A timed boost: x1.5 for free, x2 for a video. What is left of it carries over to the next battle.
class NotPurchasedGameSpeedButton : public GameSpeedButton {
public:
    void Declare(Fields& fields) override;
    void OnClick() override;
    // Without forceRefresh a running boost keeps its remaining time.
    void BuffGameSpeed(float timeScale, float time, bool forceRefresh);

private:
    void OnStart() override;
    void OnUpdate() override;

    void ResumeBoost(bool forceRefresh);
    void OnVideoResult(bool earned);
    void TimerProgress();
    void InitUI();
    void UpdateSpeedUI() const;
    void DrawTimer() const;

    Handle<Object> unactiveUI;
    Handle<Object> unactiveTimerUI;
    Handle<Object> activeUI;
    Handle<Label> timerUnactiveTimerTxt;
    Handle<Label> timerActiveTxt;
    std::vector<Handle<Label>> speedTxts;
    Handle<Object> x2AdsIcon;
    // Real seconds left.
    float timer = 0;
};

// Switches between x1 and the speed that the player has unlocked for good.
class PurchasedGameSpeedButton : public GameSpeedButton {
public:
    void Declare(Fields& fields) override;
    void OnClick() override;

private:
    void OnStart() override { InitUI(); }

    void InitUI();
    void Active() const;
    void Unactive() const;
    void ShowLook(bool isOn) const;

    Handle<Object> activeUI;
    Handle<Object> unactiveUI;
    Handle<Label> titleActiveSpeedTxt;
    Handle<Label> titleUnactiveSpeedTxt;
    float _speedUnlock = 1;
};
