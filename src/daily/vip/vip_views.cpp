/*
 * Draws the VIP level and bonus lines in a strip and in a popup. Both views fetch the shared data
 * in OnCreate, draw when enabled, and draw again at each onVipDataUpdate until they are disabled.
 * VipLabels does the part they have in common.
 */
#include "daily/vip/vip_views.h"

#include <fmt/core.h>

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/popup_manager.h"

REGISTER_COMPONENT(VipBoxView);
REGISTER_COMPONENT(VipInfoPopup);

void VipLabels::Declare(Fields& fields) {
    fields.Required("vipLevelTxt", vipLevelTxt);
    fields.Required("vipStatusTxt", vipStatusTxt);
}

void VipLabels::Draw(VipDataSO& vipData) const {
    vipLevelTxt->SetText(fmt::format("VIP {}", vipData.PlayerVipInfo().level));
    // Pairs label and status by position. There may be fewer labels than statuses, but one label
    // too many makes at() throw.
    for (std::size_t i = 0; i < vipStatusTxt.size(); ++i) {
        vipStatusTxt[i]->SetText(vipData.vipStatus.at(i).OwnedDescription());
    }
}

void VipBoxView::Declare(Fields& fields) {
    // Adds the label fields to the same set as the view's own, so their names must not clash.
    labels.Declare(fields);
    fields.Required("vipInfoBtn", vipInfoBtn);
}

void VipBoxView::OnCreate() { vipData = SOContainer::GetSO<VipDataSO>(); }

void VipBoxView::OnEnable() {
    vipData->onVipDataUpdate.AddListener(this, &VipBoxView::Draw);
    // Updates sent while the view was disabled were not heard, so it draws once now.
    Draw();
}

void VipBoxView::OnStart() {
    vipInfoBtn->OnClick([] { PopupManager::ShowPopup<VipInfoPopup>(); });
}

void VipBoxView::OnDisable() { vipData->onVipDataUpdate.RemoveListener(this, &VipBoxView::Draw); }

void VipInfoPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    labels.Declare(fields);
    fields.Required("adsProcessTxt", adsProcessTxt);
    fields.Required("fillProgressIm", fillProgressIm);
    fields.Required("closeBtn", closeBtn);
    fields.Required("bgCloseBtn", bgCloseBtn);
}

void VipInfoPopup::OnCreate() { vipData = SOContainer::GetSO<VipDataSO>(); }

void VipInfoPopup::OnEnable() {
    vipData->onVipDataUpdate.AddListener(this, &VipInfoPopup::Draw);
    Draw();
}

void VipInfoPopup::OnStart() {
    PlayOpening();
    CloseOnClick(closeBtn);
    CloseOnClick(bgCloseBtn);
}

void VipInfoPopup::OnDisable() { vipData->onVipDataUpdate.RemoveListener(this, &VipInfoPopup::Draw); }

void VipInfoPopup::Draw() {
    labels.Draw(*vipData);
    adsProcessTxt->SetText(vipData->AdsProcessStatus());
    // The status may pass the full mark: 1.2 fills the bar as 1, and 0.4 stays 0.4.
    fillProgressIm->fillAmount = std::min(vipData->AdsFillProcessStatus(), 1.0f);
}
