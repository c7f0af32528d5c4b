#pragma once

#include <vector>

#include "framework/ui/popup_ui.h"

class HideButtonEffect;
class Label;

// One band of the dial, in degrees with both ends included.
struct ArrowAngle {
    void Declare(Fields& fields);

    float min = 0;
    float max = 0;
};

// The end of a run: the level reached, the crowns earned, and a video that multiplies them. Every way out leads home.
class GameOverPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

    void InitUI(bool isWin, bool isGiveUp);
    void OnClickHome(bool showEffect);
    void OnClickBonus();
    // Goes home to that tab.
    void ShowUI(int index);

private:
    // A button of the option row, and the home tab that it leads to.
    struct Shortcut {
        void Declare(Fields& fields);

        Handle<Button> button;
        int tab = 0;
    };

    void OnCreate() override;
    void OnStart() override;

    void ShowTexts() const;
    void ShowSpin();
    void GetBonusReward(float angle);
    void ShowBonusValue() const;
    void PayBonus(bool isWatched);
    void FlyCrowns(int count) const;

    Handle<Label> highestLevelTxt;
    Handle<Label> currentLevelTxt;
    Handle<Label> currentLevelInDungeonTxt;
    Handle<Label> crownArchieTxt;
    Handle<Label> normalGetCrownTxt;
    Handle<Label> bonusValueTxt;
    Handle<Button> homeBtn;
    Handle<Button> bonusBtn;
    Handle<Button> dungeonHomeBtn;
    Handle<HideButtonEffect> _hideButtonEffect;
    Handle<Object> spinArrowTrs;
    std::vector<ArrowAngle> arrowAngleRewards;
    std::vector<float> crownBonusRewards;
    Handle<Object> winHeader;
    Handle<Object> loseHeader;
    Handle<Object> loseGameHelperGo;
    Handle<Object> contentCampaign;
    Handle<Object> contentDungeon;
    float rotateAngle = 89;
    float rotateTime = 2;
    Handle<Object> optionDownUI;
    Handle<Object> summonCardsUI;
    std::vector<Shortcut> shortcuts;

    float runCrowns = 0;
    float _currentBonusReward = 0;
    Tween _spinSeq;
    bool isBonusPaid = false;
    bool isLeaving = false;
};
