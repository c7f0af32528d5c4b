/*
 * Lists the buffs of the current run, one row each with title, value and picture, or an empty view
 * when there are none. The rows are made first, and the popup is then shrunk to fit them.
 */
#include "battle_ui/popups/stat_buff_popup.h"

#include <fmt/core.h>

#include "config/so_buff_battle.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "home/cards/stat_info.h"
#include "save/session_run.h"

REGISTER_COMPONENT(StatBuffPopup);

void StatBuffPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("cointainer", cointainer);
    fields.Required("statInfoTemplate", statInfoTemplate);
    fields.Required("closeBtn", closeBtn);
    fields.Required("emptyStatUI", emptyStatUI);
}

void StatBuffPopup::OnStart() {
    PlayOpening(0.25f);
    Init();
}

void StatBuffPopup::Init() const {
    for (const auto& [type, value] : SessionPref::GetBuffInGame().Stats) {
        // A buff without a positive value gets no row, so the empty view can show even if the
        // stats hold entries.
        if (value <= 0) continue;
        const auto& config = SOContainer::GetSO<SOBuffBattle>()->GetBuffBattleConfig(type);
        statInfoTemplate.Create(cointainer)
            .Init(config.Title, fmt::format("{} {}", value, config.UnitText), config.Avatar);
    }
    emptyStatUI->SetActive(cointainer->Children().empty());
    FitToRows();
}

// The list is as long as its rows, up to the popup's authored height, which the empty view keeps.
void StatBuffPopup::FitToRows() const {
    if (cointainer->Children().empty()) return;
    // The rows were only just created, so the layout is rebuilt before the container's height is
    // read.
    RebuildLayout(*cointainer);
    const Object& list = *cointainer->Parent();
    // What the popup needs besides the list. A popup of 900 with a list of 600 has a frame of 300:
    // rows of 250 make it 550 high, while rows of 800 would need 1100 and leave it at 900.
    const float frame = mainUI->Size().y - list.Size().y;
    mainUI->SetSize({mainUI->Size().x, std::min(mainUI->Size().y, frame + cointainer->Size().y)});
}
