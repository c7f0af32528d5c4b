/*
 * Builds a row of up to five chests, with stars between them, from the milestone list and the
 * claims in the session. The row is built anew each time the track is enabled and on each claim
 * signal, unless a chest is opening. After enabling, a later frame may put the tutorial focus on
 * the very first chest.
 */
#include "progression/track/reward_progress_ui.h"

#include "engine/scene/authoring.h"
#include "framework/game_extensions.h"
#include "framework/game_signals.h"
#include "framework/ui/two_state_views.h"
#include "progression/track/reward_progress_item_ui.h"
#include "save/session_player.h"
#include "save/session_rewards.h"
#include "tutorial/focus_button_controller.h"

REGISTER_COMPONENT(RewardProgressUI);

namespace {

constexpr int CHESTS_SHOWN = 5;

// Counts claims from the start and stops at the first gap. With every milestone claimed it returns
// milestoneCount, which is no valid index.
int FirstUnclaimed(int milestoneCount) {
    int index = 0;
    while (index < milestoneCount && SessionPref::IsRewardProgressClaimed(index)) ++index;
    return index;
}

}  // namespace

void RewardProgressUI::Declare(Fields& fields) {
    fields.Required("container", container);
    fields.Required("chestTemplate", chestTemplate);
    fields.Required("starTemplate", starTemplate);
}

void RewardProgressUI::Init() {
    // An opening chest carries its own grant, so it must live. Its claim builds the track again.
    if (blockOpenReward) return;
    rewardUIs.clear();
    container->DestroyChildren();

    const std::vector<ProgressRewardData>& milestones = SOContainer::GetSO<SOProgress>()->ProgressRewardDatas;
    const int count = static_cast<int>(milestones.size());
    // One step back keeps the chest claimed last in view. With 10 milestones and 0 to 3 claimed,
    // the first unclaimed is 4, so the row runs from 3 to 7. With none claimed, -1 is raised to 0;
    // with all 10 claimed, only chest 9 is shown.
    const int first = std::max(FirstUnclaimed(count) - 1, 0);
    for (int index = first; index < std::min(first + CHESTS_SHOWN, count); ++index) {
        const ProgressRewardData& milestone = milestones[index];
        // The star is created ahead of its chest, and tells whether the chest after it is reached.
        if (index > first) starTemplate.Create(container).ChangeView(RewardProgressItemUI::IsReached(milestone));
        rewardUIs.emplace_back(chestTemplate.Create(container))->Init(milestone, *this, index);
    }
}

void RewardProgressUI::ClearInfoReward(const RewardProgressItemUI& ui) const {
    for (const Handle<RewardProgressItemUI>& chest : rewardUIs) {
        if (chest.Get() != &ui) chest->ShowInfoReward(false);
    }
}

void RewardProgressUI::OnCreate() { GameSignals::OnClaimRewardProgress.AddListener(this, &RewardProgressUI::Init); }

void RewardProgressUI::OnEnable() {
    Init();
    GetRewardTutorial();
}

void RewardProgressUI::OnDestroy() { GameSignals::OnClaimRewardProgress.RemoveListener(this, &RewardProgressUI::Init); }

void RewardProgressUI::GetRewardTutorial() {
    GameExtensions::WaitNewFrame(*this, Callback(&RewardProgressUI::PointAtFirstChest));
}

void RewardProgressUI::PointAtFirstChest() const {
    // Checked after the wait, since an opening or a tutorial may have begun meanwhile.
    if (SessionPref::IsTutorial() || blockOpenReward || rewardUIs.empty()) return;
    RewardProgressItemUI& chest = *rewardUIs.front();
    // Index 0 leads the row while at most one milestone is claimed; after two claims the row
    // starts at 1.
    if (chest.Index() != 0 || !chest.isReadyOpen()) return;
    FocusButtonController::Instance->FocusSimple(chest);
    chest.AddClickEvent([] { FocusButtonController::Instance->DisableFocusView(); });
}
