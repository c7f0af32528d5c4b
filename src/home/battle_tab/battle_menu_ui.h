#pragma once

#include "home/shell/menu_ui.h"

class Button;
class FocusItem;
class Image;
class Label;

// The campaign tab: the card of the run's chapter, Play, and the buttons of the popups around them.
class BattleMenuUI : public MenuUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnActive() override {}
    // The tab has nothing to redraw for either: the badges on its buttons listen for themselves.
    void OnDailyQuestUpdate() {}
    void OnClaimDailyReward() {}

    void InitUI();
    void OnClickChangeChapter(int step);
    static void OnClickPlay();
    static void OpenDailyQuestPopup();
    static void OpenDailyRewardPopup();
    static void OnClickBlessing();
    static void OnClickSetting();
    static void OnClickRanking();

    Handle<Label> chapterTitle;
    Handle<Label> highestLevelTxt;
    Handle<Label> crownStatScale;
    Handle<Image> icon;
    Handle<Button> playButton;
    Handle<Button> preChapterBtn;
    Handle<Button> nextChapterBtn;
    Handle<Button> dailyQuestBtn;
    Handle<Button> dailyRewardBtn;
    Handle<Button> settingBtn;
    Handle<Button> rankingBtn;
    Handle<Button> blessingBtn;
    Handle<FocusItem> focusItem;
};
