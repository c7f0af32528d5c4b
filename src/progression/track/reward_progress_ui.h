#pragma once

#include <vector>

#include "engine/scene/template.h"

class BaseChangeActiveView;
class RewardProgressItemUI;

// The reward track: the chest claimed last and those that come next, with a star between each two.
class RewardProgressUI : public Component {
public:
    void Declare(Fields& fields) override;

    void Init();
    // Hides the reward list of every other chest.
    void ClearInfoReward(const RewardProgressItemUI& ui) const;

    // Set while a chest is opening.
    bool blockOpenReward = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void GetRewardTutorial();
    void PointAtFirstChest() const;

    Handle<Object> container;
    Template<RewardProgressItemUI> chestTemplate;
    Template<BaseChangeActiveView> starTemplate;
    std::vector<Handle<RewardProgressItemUI>> rewardUIs;
};
