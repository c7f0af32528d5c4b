#pragma once

#include <string>

#include "framework/ui/conditions.h"

class Button;
class Label;

// Shows while free gems are left today.
class GemShopDotNoti : public DotNoti {
    void OnStart() override;
    void OnDestroy() override;
    void OnBeforeCheck() override;
};

// The button of one shop tab.
class ShopTabUI : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(const std::string& title) const;
    void ActiveButton(bool isOn) const;
    void ActiveGemDot() const { gemShopDotNoti->SetEnabled(true); }

    Handle<Button> button;

private:
    Handle<Object> on;
    Handle<Object> off;
    Handle<Label> titleTxt;
    Handle<GemShopDotNoti> gemShopDotNoti;
};
