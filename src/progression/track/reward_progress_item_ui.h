/*
 * Declares a chest of the reward track and a line of its reward list. The track creates each chest
 * from a template and hands it a milestone, itself and an index through Init. Afterwards it asks
 * the chest whether it is ready to open, hides its reward list when another chest calls for that,
 * and may hang a click callback on it.
 */
#pragma once

#include <vector>

#include "config/so_progress.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

class Button;
class Image;
class Label;
class RewardProgressUI;
class SkeletonAnimation;

// One line of a chest's reward list.
class TitleRewardProgress : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(const std::string& text) const;

private:
    Handle<Label> title;
};

// One chest of the reward track.
class RewardProgressItemUI : public Component {
public:
    // Static, so the track can set the star before a chest from the milestone alone.
    static bool IsReached(const ProgressRewardData& milestone);

    void Declare(Fields& fields) override;

    void Init(const ProgressRewardData& data, RewardProgressUI& controller, int index);
    // The place in the full milestone list, not among the chests shown: when the row starts at
    // milestone 3, its front chest answers 3.
    int Index() const { return _index; }
    bool isReadyOpen() const;
    void ShowInfoReward(bool isShow);
    void AddClickEvent(Action callback) const;

private:
    void OnCreate() override;
    void InitState() const;
    void OnClickUnOpen();
    void OnClickOpen();
    void OpenReward();
    void GetReward() const;
    void OnUnlockFeature(RewardProgress typeFeature, Action callback) const;

    Handle<Object> unOpenUI;
    Handle<Object> readyOpenUI;
    Handle<Object> openedUI;
    Handle<Object> dot;
    Handle<SkeletonAnimation> readyOpenAnim;
    Handle<Object> infoReward;
    Handle<Object> rewardInfoContainer;
    Template<TitleRewardProgress> titleTemplate;
    Template<Image> logoTemplate;
    // These show the logo of the first reward.
    std::vector<Handle<Image>> prizeIcons;
    Handle<Label> infoLevel;
    Handle<Button> unOpenBtn;
    Handle<Button> readyOpenBtn;

    ProgressRewardData _data;
    Handle<RewardProgressUI> _controller;
    int _index = 0;
    Tween effect;
};
