#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/template.h"
#include "framework/enums.h"
#include "framework/ui/popup_ui.h"

class CanvasGroup;
class Image;
class Label;

// One wave in the row of a dungeon's waves.
class DotWinDungeon : public Component {
public:
    void Declare(Fields& fields) override;
    void TurnOn(bool effect) const;

private:
    Handle<Object> dotOn;
};

class RewardDungeonItem : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(const Sprite& iconSprite, int quantity) const;

private:
    Handle<Image> icon;
    Handle<Label> quantityTxt;
};

// A won dungeon wave: how far the player has come, what the wave paid, and the way on or home.
class WinDungeonPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

    void InitUI(bool isCompleteLevel);
    static void OnClickNext();
    static void OnClickHome();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine SpawnDot(int totalWave, int currentWave);
    void SpawnReward();
    RewardDungeonItem& AddReward(ShopItem item, int quantity) const;

    Handle<Object> pointContainer;
    Handle<Object> rewardContainer;
    Handle<Label> waveTxt;
    Template<RewardDungeonItem> rewardDungeonTemplate;
    Template<DotWinDungeon> dotTemplate;
    Handle<Button> homeButton;
    Handle<Button> nextButton;
    Handle<CanvasGroup> btnGroup;
    // Says so when the wave was the dungeon's last.
    Handle<Object> completeUI;

    // The dots are spread over the bar behind them, which is this wide.
    float widthFiller = 650;
    std::vector<Handle<DotWinDungeon>> dots;
};
