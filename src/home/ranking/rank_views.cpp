/*
 * Turns a leaderboard entry into a player's picture, flag, name and points. The row of the list
 * builds on the podium place: it runs the same filling first and then adds the position.
 */
#include "home/ranking/rank_views.h"

#include "config/so_avatar.h"
#include "engine/scene/authoring.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/convert_util.h"
#include "services/leaderboard/country_data.h"
#include "services/leaderboard/leaderboard_utils.h"

REGISTER_COMPONENT(TopRankUI);
REGISTER_COMPONENT(RankTag);

void TopRankUI::Declare(Fields& fields) {
    fields.Required("avt", avt);
    fields.Required("countryFlag", countryFlag);
    fields.Required("nameTxt", nameTxt);
    fields.Required("pointTxt", pointTxt);
}

void TopRankUI::InitUI(const LeaderboardEntry& entry) {
    const auto [name, avatarId] = LeaderboardUtils::GetPlayerNameByDisplayName(entry);
    const SOAvatar& avatars = *SOContainer::GetSO<SOAvatar>();
    // The id is unpacked from the display name, so it may not fit the list of avatars. With 8
    // avatars, 0 to 7 are used as they are, while -1 or 8 falls back to avatar 0.
    avt->sprite = avatars.GetAvatar(avatarId >= 0 && avatarId < std::ssize(avatars.Avatar) ? avatarId : 0);
    countryFlag->sprite = SOContainer::GetSO<CountryData>()->GetCountryFlag(entry.profile);
    nameTxt->SetText(name);
    pointTxt->SetText("<size=80%><sprite index=0/></size> " + ConvertUtil::PointToRankPoint(entry.statValue));
    // Filling a view also switches it on, so the popup needs no separate call to show a podium
    // place.
    object().SetActive(true);
}

void RankTag::Declare(Fields& fields) {
    TopRankUI::Declare(fields);
    fields.Required("positionTxt", positionTxt);
    fields.Required("ownFrame", ownFrame);
}

// The 1 added to the position is 64 bits wide, so the sum cannot overflow even for the largest
// 32-bit position.
void RankTag::InitUI(const LeaderboardEntry& entry) {
    TopRankUI::InitUI(entry);
    // The board counts places from 0, and a row that read 0 would tell the leader they were nowhere: players count
    // from 1.
    positionTxt->SetText(std::to_string(entry.position + std::int64_t{1}));
}
