/*
 * Holds the event names for ads and for the ranking, each group in its own namespace. The text is
 * what ends up in a report, so changing it separates new events from those already logged, while a
 * constant can be renamed freely. Each constant points to a literal that lives as long as the
 * program, which lets NetworkAdapter::Reporter keep the bare pointer for a later event.
 */
#pragma once

namespace AnalyticsEvent::Ads {

inline constexpr const char* ADS_REWARDED_START_LOAD = "ads_rewarded_start_load";
// The text says load_success where the constant says LOADED_SUCCESS, as it does for interstitials
// and banners.
inline constexpr const char* ADS_REWARDED_LOADED_SUCCESS = "ads_rewarded_load_success";
inline constexpr const char* ADS_REWARDED_LOAD_FAIL = "ads_rewarded_load_fail";
inline constexpr const char* ADS_REWARDED_START_SHOW = "ads_rewarded_start_show";
inline constexpr const char* ADS_REWARDED_SHOW_SUCCESS = "ads_rewarded_show_success";
inline constexpr const char* ADS_REWARDED_SHOW_FAIL = "ads_rewarded_show_fail";
inline constexpr const char* ADS_REWARDED_COMPLETE = "ads_rewarded_complete";
inline constexpr const char* ADS_REWARDED_CLICK = "ads_rewarded_click";
inline constexpr const char* ADS_INTER_START_LOAD = "ads_inter_start_load";
inline constexpr const char* ADS_INTER_LOADED_SUCCESS = "ads_inter_load_success";
inline constexpr const char* ADS_INTER_LOAD_FAIL = "ads_inter_load_fail";
// The text lacks the start_ that its rewarded and banner counterparts have.
inline constexpr const char* ADS_INTER_START_SHOW = "ads_inter_show";
inline constexpr const char* ADS_INTER_SHOW_DONE = "ads_inter_show_done";
inline constexpr const char* ADS_INTER_CLICK = "ads_inter_click";
inline constexpr const char* ADS_BANNER_START_LOAD = "ads_banner_start_load";
inline constexpr const char* ADS_BANNER_LOADED_SUCCESS = "ads_banner_load_success";
inline constexpr const char* ADS_BANNER_LOAD_FAIL = "ads_banner_load_fail";
inline constexpr const char* ADS_BANNER_START_SHOW = "ads_banner_start_show";
inline constexpr const char* ADS_BANNER_SHOW_DONE = "ads_banner_show_done";
inline constexpr const char* ADS_BANNER_CLICK = "ads_banner_click";
inline constexpr const char* ADS_SHOW_AD_BREAK = "ads_show_ad_break";

}  // namespace AnalyticsEvent::Ads

namespace AnalyticsEvent::Ranking {

// The prefix ranking_ stands in the text only; in code the namespace takes its place.
inline constexpr const char* LOGIN_SUCCESS = "ranking_login_success";
inline constexpr const char* LOGIN_FAIL = "ranking_login_fail";
inline constexpr const char* UPDATE_PLAYER_NAME_SUCCESS = "ranking_update_player_name_success";
inline constexpr const char* UPDATE_PLAYER_NAME_FAIL = "ranking_update_player_name_fail";
inline constexpr const char* OPEN_RANKING = "ranking_open_view";

}  // namespace AnalyticsEvent::Ranking
