/*
 * Lists the event names that gameplay and screens pass to AnalyticsUtils::LogEventsAPI, which
 * takes them as string views and copies them into the event. Most names begin with the screen or
 * feature they belong to, so events can be grouped by prefix.
 */
#pragma once

// The names of gameplay and screen events. Reports are keyed on them, so odd spellings stay.
namespace EventKey {

inline constexpr const char* START_LOADING = "start_loading";
inline constexpr const char* COMPLETE_LOADING = "comple_loading";
inline constexpr const char* PLAY_BUTTON_CLICK = "play_button_click";
// Only the beginning of a name: with 3 appended the event is start_level_map_3. The underscore at
// the end keeps the number apart, so it has to stay.
inline constexpr const char* START_LEVEL = "start_level_map_";  // + chapter
inline constexpr const char* GAME_UPGRADE_BUTTON_CLICK = "game_upgrade_button_click";
inline constexpr const char* GAME_UNLOCK_NEW_UNIT = "game_unlock_new_unit";
inline constexpr const char* GAME_UP_SPEED_CLICK = "game_up_speed_click";
// The shop has a separate event, SHOP_ADS_REWARD_CLICK, so clicks on rewarded ads are spread over
// several names.
inline constexpr const char* GAME_ADS_REWARD_CLICK = "game_ads_reward_click";
inline constexpr const char* GAME_CLAIM_CASH_REWARD_ADS = "game_claim_cash_reward_ads";
inline constexpr const char* GAME_CLAIM_GEM_REWARD_ADS = "game_claim_gem_reward_ads";
// Completed like START_LEVEL, so each chapter gets its own win event and its own lose event.
inline constexpr const char* COMPLETE_WIN_BATTLE = "complete_win_battle_map_";    // + chapter
inline constexpr const char* COMPLETE_LOSE_BATTLE = "complete_lose_battle_map_";  // + chapter
inline constexpr const char* X2_REWARD_CLICK = "x2_reward_click";
inline constexpr const char* HOME_LAB_BUTTON_CLICK = "home_lab_button_click";
inline constexpr const char* HOME_SHOP_BUTTON_CLICK = "home_shop_button_click";
inline constexpr const char* HOME_CARD_BUTTON_CLICK = "home_card_button_click";
// Begins with home_, so a filter on daily_reward_ finds the claims further down but not this
// click.
inline constexpr const char* HOME_DAILY_REWARD_BUTTON_CLICK = "home_daily_reward_button_click";
inline constexpr const char* HOME_QUEST_BUTTON_CLICK = "home_quest_button_click";
inline constexpr const char* LAB_UPGRADE_STATS = "lab_upgrade_stats";
inline constexpr const char* LAB_UNLOCK_NEW_TIER = "lab_unlock_new_tier";
inline constexpr const char* SHOP_ADS_REWARD_CLICK = "shop_ads_reward_click";
inline constexpr const char* CARD_GACHA_ADS = "card_gacha_ads";
// The size of the draw is part of the name here and in the next one, so a total over all draws has
// to add up several events.
inline constexpr const char* CARD_GACHA_X1 = "card_gacha_x1";
inline constexpr const char* CARD_GACHA_X10 = "card_gacha_x10";
inline constexpr const char* CARD_UNLOCK_NEW_EQUIP_POS = "card_unlock_new_equip_pos";
inline constexpr const char* CARD_INFO_BUTTON_CLICK = "card_info_button_click";
// Spelled ads_reward_, while the events in AnalyticsEvent::Ads begin with ads_rewarded_. The two
// sets are separate, and a filter on the shorter ads_reward matches both.
inline constexpr const char* ADS_REWARD_VIDEO_SUCCESS = "ads_reward_video_success";
inline constexpr const char* ADS_REWARD_VIDEO_FAIL = "ads_reward_video_fail";
// Spelled chess in both the constant and the text, unlike GAME_CLICK_CHEST, so a search for one
// misses the other.
inline constexpr const char* HOME_CLAIM_PROGRESS_CHESS = "home_claim_progress_chess";
inline constexpr const char* HOME_BLESSING_CLICK = "home_blessing_click";
// Kept apart from BLESSING_WATCH_ADS, so the two ways can be counted separately.
inline constexpr const char* BLESSING_WATCH_FREE = "blessing_watch_free";
inline constexpr const char* BLESSING_WATCH_ADS = "blessing_watch_ads";
inline constexpr const char* DAILY_REWARD_CLAIM_DAY = "daily_reward_claim_day";
inline constexpr const char* DAILY_REWARD_CLAIM_PROGRESS = "daily_reward_claim_progress";
inline constexpr const char* QUEST_CLAIM_NORMAL_QUEST = "quest_claim_normal_quest";
inline constexpr const char* QUEST_CLAIM_BONUS_QUEST = "quest_claim_bonus_quest";
inline constexpr const char* BUFF_WATCH_ADS_REROLL = "buff_watch_ads_reroll";
inline constexpr const char* BUFF_SELECT_CARD = "buff_select_card";
// The factor is written without a decimal point or any other separator, so the name stays within
// lowercase letters, digits and underscores like the rest.
inline constexpr const char* SPEED_UP_X15 = "speed_up_x15";
inline constexpr const char* SPEED_UP_X2 = "speed_up_x2";
inline constexpr const char* GAME_CLICK_CHEST = "game_click_chest";
// This and the next three share the prefix game_over_click_, which makes the choices on that
// screen easy to compare.
inline constexpr const char* GAME_OVER_CLICK_GET_EXTRA = "game_over_click_get_extra";
inline constexpr const char* GAME_OVER_CLICK_NORMAL_GET = "game_over_click_normal_get";
inline constexpr const char* GAME_OVER_CLICK_GOTO_LAB = "game_over_click_goto_lab";
inline constexpr const char* GAME_OVER_CLICK_GOTO_CARD = "game_over_click_goto_card";
inline constexpr const char* BUFF_STATS_OPEN = "buff_stats_open";
inline constexpr const char* DUNGEON_START_FIGHT = "dungeon_start_fight";
inline constexpr const char* DUNGEON_WIN_LEVEL = "dungeon_win_level";
inline constexpr const char* DUNGEON_CLICK_UPGRADE_TAB = "dungeon_click_upgrade_tab";
inline constexpr const char* DUNGEON_UPGRADE_STAT = "dungeon_upgrade_stat";

}  // namespace EventKey
