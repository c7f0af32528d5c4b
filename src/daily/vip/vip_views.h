#pragma once

#include <vector>

#include "framework/ui/popup_ui.h"

class Image;
class Label;

// The level and the bonus lines, which both views show.
struct VipLabels {
    void Declare(Fields& fields);
    void Draw() const;

    Handle<Label> vipLevelTxt;
    std::vector<Handle<Label>> vipStatusTxt;
};

// The strip on the battle tab, which opens the popup.
class VipBoxView : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Draw() { labels.Draw(); }

    VipLabels labels;
    Handle<Button> vipInfoBtn;
};

class VipInfoPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Draw();

    VipLabels labels;
    Handle<Label> adsProcessTxt;
    Handle<Image> fillProgressIm;
    Handle<Button> closeBtn;
    Handle<Button> bgCloseBtn;
};
