/*
 * Declares the two VIP views, which each hold a VipLabels as a member for the lines they share and
 * keep a pointer to the same VIP data.
 */
#pragma once

#include <vector>

#include "config/vip_data_so.h"
#include "framework/ui/popup_ui.h"

class Image;
class Label;

// The level and the bonus lines, which both views show.
struct VipLabels {
    void Declare(Fields& fields);
    void Draw(VipDataSO& vipData) const;

    Handle<Label> vipLevelTxt;
    // Label i shows entry i of vipStatus, so this list must not be the longer one.
    std::vector<Handle<Label>> vipStatusTxt;
};

// The strip on the battle tab, which opens the popup.
class VipBoxView : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Draw() { labels.Draw(*vipData); }

    // Not owned, and null until OnCreate, so Draw must not run before that.
    VipDataSO* vipData = nullptr;
    VipLabels labels;
    Handle<Button> vipInfoBtn;
};

// Adds the ads progress to the shared lines, as a text and as a bar.
class VipInfoPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Draw();

    VipDataSO* vipData = nullptr;
    VipLabels labels;
    Handle<Label> adsProcessTxt;
    Handle<Image> fillProgressIm;
    Handle<Button> closeBtn;
    Handle<Button> bgCloseBtn;
};
