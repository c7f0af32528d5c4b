#pragma once

#include <vector>

#include "battle/pausing_popup.h"
#include "config/so_unit_template.h"
#include "engine/ui/image.h"

class Animator;

class SlotLuckySpin : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(AllyType type, Sprite sprite);
    void ActiveBorder(bool active) const { border->SetActive(active); }
    void Celebrate() const;

    AllyType Type{};

private:
    Handle<Object> border;
    Handle<Image> icon;
    Handle<Animator> animator;
};

// A wheel of the kinds that the run lacks. Its light stops on two neighbours, and the player chooses between them.
class LuckySpinUnitPopup : public PausingPopup {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    static std::vector<const AllyTemplateContainer*> GetAllyAvaiable();
    void InitUI() const;
    void OnClickSpin();
    Routine RollEffect();
    std::vector<const AllyTemplateContainer*> GetUnitRandom(int firstTarget) const;
    void ShowBorder(int index) const;

    Handle<Button> spinBtn;
    std::vector<Handle<SlotLuckySpin>> slotLuckySpins;
};
