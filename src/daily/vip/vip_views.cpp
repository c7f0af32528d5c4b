#include "daily/vip/vip_views.h"

#include <fmt/core.h>

#include "config/vip_data_so.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/popup_manager.h"

REGISTER_COMPONENT(VipBoxView);
REGISTER_COMPONENT(VipInfoPopup);

namespace {

VipDataSO& VipData() { return *SOContainer::GetSO<VipDataSO>(); }

}  // namespace

void VipLabels::Declare(Fields& fields) {
    fields.Required("vipLevelTxt", vipLevelTxt);
    fields.Required("vipStatusTxt", vipStatusTxt);
}

void VipLabels::Draw() const {
    vipLevelTxt->SetText(fmt::format("VIP {}", VipData().PlayerVipInfo().level));
    for (std::size_t i = 0; i < vipStatusTxt.size(); ++i) {
        vipStatusTxt[i]->SetText(VipData().vipStatus.at(i).OwnedDescription());
    }
}

void VipBoxView::Declare(Fields& fields) {
    labels.Declare(fields);
    fields.Required("vipInfoBtn", vipInfoBtn);
}

void VipBoxView::OnEnable() {
    VipData().onVipDataUpdate.AddListener(this, &VipBoxView::Draw);
    Draw();
}

void VipBoxView::OnStart() {
    vipInfoBtn->OnClick([] { PopupManager::ShowPopup<VipInfoPopup>(); });
}

void VipBoxView::OnDisable() { VipData().onVipDataUpdate.RemoveListener(this, &VipBoxView::Draw); }

void VipInfoPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    labels.Declare(fields);
    fields.Required("adsProcessTxt", adsProcessTxt);
    fields.Required("fillProgressIm", fillProgressIm);
    fields.Required("closeBtn", closeBtn);
    fields.Required("bgCloseBtn", bgCloseBtn);
}

void VipInfoPopup::OnEnable() {
    VipData().onVipDataUpdate.AddListener(this, &VipInfoPopup::Draw);
    Draw();
}

void VipInfoPopup::OnStart() {
    PlayOpening();
    CloseOnClick(closeBtn);
    CloseOnClick(bgCloseBtn);
}

void VipInfoPopup::OnDisable() { VipData().onVipDataUpdate.RemoveListener(this, &VipInfoPopup::Draw); }

void VipInfoPopup::Draw() {
    labels.Draw();
    adsProcessTxt->SetText(VipData().AdsProcessStatus());
    fillProgressIm->fillAmount = std::min(VipData().AdsFillProcessStatus(), 1.0f);
}
