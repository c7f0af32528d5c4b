/*
 * Drives a debug panel with a page of records and a page for ads. OnCreate wires the buttons,
 * GetData takes pointers to the session's records, and OnUpdate turns them into rich text through
 * Describe while the records page is active. Section renders a listing of names and values;
 * Record::List supplies it for the saved records, and ListRun and ListBuffs build it for the run
 * and its buffs.
 */
#include "app/data_view.h"

#include <fmt/core.h>

#include "engine/platform/settings.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/persistent_instance.h"
#include "save/record.h"
#include "save/session_records.h"
#include "save/session_run.h"
#include "services/leaderboard/leaderboard_manager.h"
#include "services/leaderboard/leaderboard_utils.h"

REGISTER_COMPONENT(DataView);

namespace {

// An empty listing still gives its title, so a record without members shows up as such.
std::string Section(std::string_view title, const Record::Listing& members) {
    std::string text = fmt::format("<size=130%><color=gold>{}</color></size>\n", title);
    for (const auto& [name, value] : members) text += fmt::format("<color=mist>{}:</color> {}\n", name, value);
    return text + "\n";
}

// The members are picked by hand, so a new member of InGameData appears on the page only once it
// is added here.
Record::Listing ListRun(const InGameData& run) {
    Record::Listing members;
    // The generic parameter lets numbers and bools share one path; a bool is written as "true" or
    // "false".
    const auto add = [&](std::string_view name, auto value) { members.emplace_back(name, fmt::format("{}", value)); };
    add("currentStage", run.currentStage);
    add("currentLevel", run.currentLevel);
    add("currentMoney", run.currentMoney);
    add("currentGameSpeed", run.currentGameSpeed);
    // Only the number of allies is listed, not the allies themselves.
    add("allyObjects", run.allyObjects.size());
    // The key alone is shown, one line for each kind in the map.
    for (const auto& [kind, statistic] : run.staticBattles) add(EnumName(kind), "in the army");
    add("totalArcherAlly", run.totalArcherAlly);
    add("totalCrownArchie", run.totalCrownArchie);
    add("isDungeon", run.isDungeon);
    add("dungeonIndex", run.dungeonIndex);
    add("potionRewardDungeonCache", run.potionRewardDungeonCache);
    add("gemRewardDungeonCache", run.gemRewardDungeonCache);
    add("waveDungeonCache", run.waveDungeonCache);
    return members;
}

Record::Listing ListBuffs(const BuffInGame& buffs) {
    Record::Listing members;
    for (const auto& buff : buffs.Stats) members.emplace_back(EnumName(buff.Type), fmt::format("{}", buff.Value));
    return members;
}

}  // namespace

void DataView::Clear() { SessionPref::ClearData(); }

void DataView::Login() { LeaderboardManager::Login(); }

void DataView::UpdateDisplayName() {
    LeaderboardManager::UpdatePlayerDisplayName(LeaderboardUtils::GetDisplayName("Tester", 1));
}

void DataView::UpdateLeaderBoard() { LeaderboardManager::UpdateCampaignStatistic(1, 20); }

void DataView::Declare(Fields& fields) {
    fields.Required("debugBtn", debugBtn);
    fields.Required("debugPanel", debugPanel);
    fields.Required("recordsTabBtn", recordsTabBtn);
    fields.Required("recordsPage", recordsPage);
    fields.Required("adsTabBtn", adsTabBtn);
    fields.Required("adsPage", adsPage);
    fields.Required("recordsTxt", recordsTxt);
    fields.Required("clearBtn", clearBtn);
    fields.Required("loginBtn", loginBtn);
    fields.Required("displayNameBtn", displayNameBtn);
    fields.Required("leaderboardBtn", leaderboardBtn);
}

// Keeps addresses and copies nothing, so the page follows later changes to the records. This
// relies on each record staying where it is for as long as the view uses it.
void DataView::GetData() {
    currentData = &SessionPref::GetCurrentData();
    _dungeonData = &SessionPref::GetDungeonData();
    _cardShopPref = &SessionPref::GetCardShopData();
    _rewardProgressPref = &SessionPref::GetRewardProgressData();
    _unlockFeatureState = &SessionPref::GetUnlockFeatureData();
    _blessingFreeState = &SessionPref::GetBlessingFreeState();
    gameData = &SessionPref::GetInGameData();
    buffInGame = &SessionPref::GetBuffInGame();
}

void DataView::OnCreate() {
    // Tested before the view can become the persistent instance, so that a run without debug tools
    // never holds one.
    if (!Settings::Get<bool>("debugTools")) {
        object().SetActive(false);
        object().Destroy();
        return;
    }
    // A view that is refused as the instance gets no handlers.
    if (!BecomePersistentInstance(*this)) return;
    debugBtn->OnClick([this] { SetActive(debugPanel, !debugPanel->IsActiveSelf()); });
    recordsTabBtn->OnClick([this] { ShowPage(recordsPage); });
    adsTabBtn->OnClick([this] { ShowPage(adsPage); });
    clearBtn->OnClick(Clear);
    loginBtn->OnClick(Login);
    displayNameBtn->OnClick(UpdateDisplayName);
    leaderboardBtn->OnClick(UpdateLeaderBoard);
}

void DataView::OnUpdate() {
    // The text is rebuilt on every update, so that work is spent only while the page is active.
    if (recordsPage->IsActive()) recordsTxt->SetText(Describe());
}

// Sets both pages from one comparison, so showing one always hides the other.
void DataView::ShowPage(const Handle<Object>& page) const {
    SetActive(recordsPage, page == recordsPage);
    SetActive(adsPage, page == adsPage);
}

// Dereferences every record pointer, so GetData must have run; OnStart sees to that.
std::string DataView::Describe() const {
    return Section("Player", Record::List(*currentData)) + Section("Dungeons", Record::List(*_dungeonData)) +
           Section("Card shop", Record::List(*_cardShopPref)) +
           Section("Reward track", Record::List(*_rewardProgressPref)) +
           Section("Features", Record::List(*_unlockFeatureState)) +
           Section("Free blessings", Record::List(*_blessingFreeState)) + Section("Run", ListRun(*gameData)) +
           Section("Battle buffs", ListBuffs(*buffInGame));
}
