/*
 * Opens the ranking and fills it from two leaderboard requests, one for the podium and one for the
 * players around the local one. Each answer replaces its own waiting signs, so the two may arrive
 * in either order. The second answer also feeds the separate row that shows the local player.
 */
#include "home/ranking/ranking_popup.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/popup_manager.h"
#include "home/ranking/rank_views.h"
#include "home/ranking/set_profile_popup.h"
#include "save/session_player.h"
#include "services/leaderboard/leaderboard_manager.h"

REGISTER_COMPONENT(RankingPopup);

void OpenRanking() {
    // The profile popup opens the ranking itself once the name is accepted, so both branches can
    // end there.
    if (SessionPref::IsSetProfile()) {
        PopupManager::ShowPopup<RankingPopup>();
    } else {
        PopupManager::ShowPopup<SetProfilePopup>();
    }
}

void RankingPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("close", close);
    fields.Required("loadingTop3UI", loadingTop3UI);
    fields.Required("topsUI", topsUI);
    fields.Required("tops", tops);
    fields.Required("loadingRankScrollUI", loadingRankScrollUI);
    fields.Required("unrankedUI", unrankedUI);
    fields.Required("rankTagContainer", rankTagContainer);
    fields.Required("rankTagTemplate", rankTagTemplate);
    fields.Required("loadingRankPlayerUI", loadingRankPlayerUI);
    fields.Required("rankPlayerUI", rankPlayerUI);
    fields.Required("rankTagPlayer", rankTagPlayer);
}

void RankingPopup::OnStart() {
    using namespace LeaderboardManager;
    PlayOpening();
    GetLeaderboardTop3(CAMPAIGN_BOARD, Callback(&RankingPopup::ShowTop3));
    GetLeaderboardAroundPlayer(CAMPAIGN_BOARD, Callback(&RankingPopup::ShowAroundPlayer));
}

void RankingPopup::ShowTop3(const std::vector<LeaderboardEntry>& entries) {
    // Stops at the shorter of the two lists. Two entries fill two places and leave the third
    // untouched, and entries beyond the third are ignored.
    for (std::size_t place = 0; place < std::min(entries.size(), tops.size()); ++place) {
        tops[place]->InitUI(entries[place]);
    }
    SetActive(loadingTop3UI, false);
    SetActive(topsUI, true);
}

void RankingPopup::ShowAroundPlayer(const std::vector<LeaderboardEntry>& entries) {
    // Stays null when the local player is not among the entries, and the list is then not centred.
    const RankTag* own = nullptr;
    for (const LeaderboardEntry& entry : entries) {
        RankTag& row = rankTagTemplate.Create(rankTagContainer);
        row.InitUI(entry);
        // The local player is recognised by the id from the login, as names need not be unique.
        // Other rows are complete at this point.
        if (entry.playerId != LeaderboardManager::PlayerLoginResult().playerId) continue;
        own = &row;
        row.MarkAsOwn();
        ShowOwnRow(entry);
    }
    SetActive(loadingRankScrollUI, false);
    SetActive(unrankedUI, entries.empty());
    // Runs after the loop, when all rows exist, because rows added later would shift the one being
    // centred.
    if (auto* list = rankTagContainer->GetInParents<ScrollView>(); list && own) list->CenterOn(*own);
}

void RankingPopup::ShowOwnRow(const LeaderboardEntry& entry) {
    // The same entry is shown a second time here, in a fixed row apart from the scrolling list.
    rankTagPlayer->InitUI(entry);
    SetActive(loadingRankPlayerUI, false);
    SetActive(rankPlayerUI, true);
}
