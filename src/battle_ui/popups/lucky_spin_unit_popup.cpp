/*
 * Spins a light over a row of slots filled with the kinds the run lacks, and passes the result on
 * to the choice popup. The slots are filled at the start, and the spin then reads the winners back
 * from the slots, so what is lit is what is offered. The outcome is drawn before the light moves;
 * the animation only leads up to it.
 */
#include "battle_ui/popups/lucky_spin_unit_popup.h"

#include "battle/sound_manager.h"
#include "battle_ui/popups/choose_a_unit_popup.h"
#include "battle_ui/run_kinds.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_manager.h"

REGISTER_COMPONENT(SlotLuckySpin);
REGISTER_COMPONENT(LuckySpinUnitPopup);

namespace {

constexpr int LAPS = 5;
constexpr float STEP_SECONDS = 0.025f;
constexpr float HOLD_SECONDS = 2;

}  // namespace

void SlotLuckySpin::Declare(Fields& fields) {
    fields.Required("border", border);
    fields.Required("icon", icon);
    fields.Required("animator", animator);
}

void SlotLuckySpin::Init(AllyType type, Sprite sprite) {
    Type = type;
    icon->sprite = sprite;
}

void SlotLuckySpin::Celebrate() const {
    ActiveBorder(true);
    animator->SetEnabled(true);
}

void LuckySpinUnitPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("spinBtn", spinBtn);
    fields.Required("slotLuckySpins", slotLuckySpins);
    // The light stops on a slot and the one after it, so a single slot would leave no neighbour.
    fields.Check(slotLuckySpins.size() >= 2, "slotLuckySpins", "at least two slots");
}

void LuckySpinUnitPopup::OnCreate() { spinBtn->OnClick(this, &LuckySpinUnitPopup::OnClickSpin); }

void LuckySpinUnitPopup::OnStart() {
    PausingPopup::OnStart();
    PlayOpening();
    InitUI();
}

std::vector<const AllyTemplateContainer*> LuckySpinUnitPopup::GetAllyAvaiable() { return RunKinds::Missing(); }

void LuckySpinUnitPopup::InitUI() const {
    const auto kinds = GetAllyAvaiable();
    std::size_t next = 0;
    for (const Handle<SlotLuckySpin>& slot : slotLuckySpins) {
        slot->Init(kinds.at(next)->Type, kinds[next]->Icon);
        // The kinds repeat until the slots are full: three kinds over eight slots go 0 1 2 0 1 2 0
        // 1. With two kinds or more, neighbours therefore differ. An empty list throws at the
        // first slot, before this remainder is taken.
        next = (next + 1) % kinds.size();
    }
}

void LuckySpinUnitPopup::OnClickSpin() {
    // Nothing here turns the button on again, so a popup gives one spin.
    spinBtn->SetInteractable(false);
    StartRoutine(RollEffect());
    SoundManager::Instance->ActiveLuckySpinSound(true);
}

Routine LuckySpinUnitPopup::RollEffect() {
    const int slots = static_cast<int>(slotLuckySpins.size());
    // The upper end is excluded, so the last slot is not drawn and firstTarget + 1 stays in range:
    // eight slots give 0 to 6.
    const int firstTarget = Random::Range(0, slots - 1);
    const auto won = GetUnitRandom(firstTarget);

    // With eight slots and target 3 this makes 43 steps, the last on slot 42 % 8 = 2, so that the
    // light moves on to 3 below without a jump.
    for (int step = 0; step < LAPS * slots + firstTarget; ++step) {
        ShowBorder(step % slots);
        co_await WaitRealSeconds(STEP_SECONDS);
    }
    // ShowBorder puts out every other slot, so it has to come before the second winner is lit.
    ShowBorder(firstTarget);
    slotLuckySpins[firstTarget]->Celebrate();
    slotLuckySpins[firstTarget + 1]->Celebrate();
    co_await WaitRealSeconds(STEP_SECONDS);

    SoundManager::Instance->ActiveLuckySpinSound(false);
    co_await WaitRealSeconds(HOLD_SECONDS);
    // The choice is open before the spin has gone, so the battle stays stopped.
    PopupManager::HidePopup();
    PopupManager::ShowPopup<ChooseAUnitPopup>().Init(won);
}

std::vector<const AllyTemplateContainer*> LuckySpinUnitPopup::GetUnitRandom(int firstTarget) const {
    const auto kindAt = [this](int slot) {
        return &SOContainer::GetSO<SOUnitTemplate>()->GetAlly(slotLuckySpins[slot]->Type);
    };
    // With one kind left every slot shows it, and the pair would offer the same card twice.
    if (GetAllyAvaiable().size() == 1) return {kindAt(firstTarget)};
    return {kindAt(firstTarget), kindAt(firstTarget + 1)};
}

void LuckySpinUnitPopup::ShowBorder(int index) const {
    for (int slot = 0; slot < std::ssize(slotLuckySpins); ++slot) slotLuckySpins[slot]->ActiveBorder(slot == index);
}
