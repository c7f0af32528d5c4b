#pragma once

#include "engine/scene/component.h"

class BaseDailyQuestSO;
class Button;
class CanvasGroup;
class Image;
class Label;
class Slider;

// A cell of the quest list. It shows whichever quest is sorted to its place.
class DailyQuestItem : public Component {
public:
    void Declare(Fields& fields) override;

    void RefreshCellView();
    void ShowQuestView(BaseDailyQuestSO& questSo);
    void ShowView(BaseDailyQuestSO& questSo) { ShowQuestView(questSo); }

    int dataIndex = 0;

private:
    void OnStart() override;
    // These take the quest, because a claim or a video sorts the list and may put another quest in this cell.
    void ClaimQuest(BaseDailyQuestSO& quest) const;
    void ClaimAdsQuest(BaseDailyQuestSO& quest);
    void DoQuestClaimed(const BaseDailyQuestSO& quest) const;
    void OnClickDoing() const;

    Handle<Image> icon;
    Handle<Label> questDescriptionTxt;
    Handle<Label> progressTxt;
    Handle<Label> rewardTxt;
    Handle<CanvasGroup> defaultBtnGo;
    Handle<CanvasGroup> defaultAdsBtnGo;
    Handle<CanvasGroup> completeBtnGo;
    Handle<CanvasGroup> completeAdsBtnGo;
    Handle<CanvasGroup> doingBtnGo;
    Handle<CanvasGroup> receivedBtnGo;
    Handle<CanvasGroup> receivedGo;
    Handle<Object> notiGo;
    Handle<Button> completeBtn;
    Handle<Button> completeAdsBtn;
    Handle<Button> doingBtn;
    Handle<Slider> progressView;
    Handle<Object> pointGem;
    Handle<BaseDailyQuestSO> _questSo;
};
