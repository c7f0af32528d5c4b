#pragma once

#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/popup_ui.h"
#include "services/leaderboard/leaderboard_entry.h"

class RankTag;
class TopRankUI;

// The campaign's best three, and the players around the local one. What has no answer yet shows as waiting.
class RankingPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override { CloseOnClick(close); }
    void OnStart() override;
    void ShowTop3(const std::vector<LeaderboardEntry>& entries);
    void ShowAroundPlayer(const std::vector<LeaderboardEntry>& entries);
    void ShowOwnRow(const LeaderboardEntry& entry);

    Handle<Button> close;
    Handle<Object> loadingTop3UI;
    Handle<Object> topsUI;
    std::array<Handle<TopRankUI>, 3> tops;
    Handle<Object> loadingRankScrollUI;
    Handle<Object> unrankedUI;
    Handle<Object> rankTagContainer;
    Template<RankTag> rankTagTemplate;
    Handle<Object> loadingRankPlayerUI;
    Handle<Object> rankPlayerUI;
    Handle<RankTag> rankTagPlayer;
};

// Opens the ranking, or first the profile popup for a player who has set no profile.
void OpenRanking();
