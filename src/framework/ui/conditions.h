#pragma once

#include <vector>

#include "engine/scene/component.h"

// Something whose look depends on conditions that a derived class names afresh at every check.
class ConditionalView : public Component {
public:
    void Check();
    void AddCondition(bool condition) { conditions.push_back(condition); }
    virtual void CheckCondition() = 0;

protected:
    // Calls AddCondition once for each condition.
    virtual void OnBeforeCheck() = 0;
    // True of no conditions too.
    bool AllConditionsHold() const;

private:
    std::vector<bool> conditions;
};

// A red dot, shown while all its conditions hold. It checks when it starts; after that the derived badge decides when.
class DotNoti : public ConditionalView {
public:
    void Declare(Fields& fields) override;
    void CheckCondition() override;

protected:
    void OnStart() override { Check(); }
    virtual void OnEnableDot() {}
    virtual void OnDisableDot() {}

    Handle<Object> dot;
};

// Shows one view while all its conditions hold and another while they do not. It checks whenever it is enabled.
class UIConditionController : public ConditionalView {
public:
    void Declare(Fields& fields) override;
    void CheckCondition() override;

protected:
    void OnEnable() override { Check(); }

    // There is no second view to switch.
    bool hideOnNotEnoughtCondition = false;
    Handle<Object> notEnoughtConditionUI;
    Handle<Object> eligibleUI;
};
