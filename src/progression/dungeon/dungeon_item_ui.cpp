/*
 * Shows one dungeon's tier, wave progress and ticket fee, and starts its battle. Init stores the
 * level data and index; each drawing then combines them with progress read afresh from the save. A
 * tap takes the fee, records which dungeon is to run and only then enters the battle.
 */
#include "progression/dungeon/dungeon_item_ui.h"

#include <fmt/core.h>

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/ui/price_tag.h"
#include "home/shell/main_menu_ui.h"
#include "save/session_dungeon.h"
#include "save/session_run.h"

REGISTER_COMPONENT(DungeonItemUI);

void DungeonItemUI::Declare(Fields& fields) {
    fields.Required("titleTxt", titleTxt);
    fields.Required("nameTxt", nameTxt);
    fields.Required("progressTxt", progressTxt);
    fields.Required("progressBar", progressBar);
    fields.Required("feeInfoTxt", feeInfoTxt);
    fields.Required("feeTxt", feeTxt);
    fields.Required("icon", icon);
    fields.Required("playBtn", playBtn);
}

void DungeonItemUI::Init(const SODungeon::DungeonLevel& data, int index) {
    // Data and index are both set before InitUI, which reads them.
    _data = data;
    _index = index;
    InitUI();
    playBtn->OnClick(this, &DungeonItemUI::OnClickPlay);
}

void DungeonItemUI::InitUI() {
    _dataPref = SessionPref::GetDungeonLevelPref(_index);
    // A dungeon without a saved record shows as wave 0.
    const int wave = _dataPref ? _dataPref->CurrentWave : 0;

    icon->sprite = _data.Icon;
    titleTxt->SetText(_data.Title);
    feeInfoTxt->SetText(_data.FeeInfo);
    // Saved tiers count from 0, so tier 0 is shown as Tier 1.
    nameTxt->SetText(fmt::format("Tier {}", SessionPref::GetTierDungeon(_index) + 1));
    titleTxt->color = nameTxt->color = feeInfoTxt->color = _data.MainColor;
    progressTxt->SetText(fmt::format("{}/{}", wave, _data.DungeonWaves.size()));
    // The casts keep the fraction: 3 of 10 waves gives 0.3, where integer division would give 0.
    progressBar->SetValue(static_cast<float>(wave) / static_cast<float>(_data.DungeonWaves.size()));
    // A fee of 0 reads Free, and CanPay then holds even with no tickets.
    PriceTag::Show(playBtn, feeTxt, _data.Fee > 0 ? fmt::format("<sprite index=0/> {}", _data.Fee) : "Free", CanPay());
}

// Drawn again whenever the tab opens. A battle moves the wave, the tier and the tickets while the entry is hidden,
// and an entry drawn only once would go on showing those of the first visit.
void DungeonItemUI::OnEnable() {
    // The wave list is empty until Init has stored the data, so an enabling before that draws
    // nothing.
    if (!_data.DungeonWaves.empty()) InitUI();
}

bool DungeonItemUI::CanPay() const { return SessionPref::GetTicket() >= _data.Fee; }

void DungeonItemUI::OnClickPlay() const {
    if (!CanPay()) return;
    SessionPref::SubTicket(_data.Fee);
    // The flag and the index are saved before the scene change, so they are in place when the
    // battle starts.
    SessionPref::ActiveDungeon(true);
    SessionPref::SetDungeonIndex(_index);
    MainMenuUI::EnterBattle();
}
