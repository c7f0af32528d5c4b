#pragma once

#include "framework/enums.h"
#include "framework/ui/conditions.h"

// The gate of a home feature: shows its eligible view once the reward track has unlocked that feature.
class UIConditionUnlock : public UIConditionController {
public:
    void Declare(Fields& fields) override;
    RewardProgress Feature() const { return type; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBeforeCheck() override;
    void OnUnlockFeature() { Check(); }

    RewardProgress type{};
};
