#pragma once

#include <vector>

#include "battle/pausing_popup.h"
#include "config/formulas/cal_stat_upgrade.h"
#include "config/so_unit_template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The card of a unit kind. A tap takes the kind into the run.
class UnitOption : public Component {
public:
    void Declare(Fields& fields) override;

    const AllyTemplateContainer* unitInfomation = nullptr;

private:
    void OnStart() override;
    void OnClick() const;
    static const StatIngame::CalStatUpgrade& GetCalStatFormula(int tier) { return StatIngame::TierOfKind(tier); }

    Handle<Button> button;
    Handle<Image> icon;
    Handle<Label> nameUnitTxt;
    Handle<Label> descriptionUnitTxt;
};

// Follows the spin, and closes only when a kind is chosen.
class ChooseAUnitPopup : public PausingPopup {
public:
    void Declare(Fields& fields) override;
    void Init(const std::vector<const AllyTemplateContainer*>& kinds) const;

private:
    void OnStart() override {
        PausingPopup::OnStart();
        PlayOpening();
    }

    Template<UnitOption> unitOptionTemplate;
    Handle<Object> unitOptionParent;
};
