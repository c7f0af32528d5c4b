/*
 * Holds compile-time numbers, colors and keys for battles, stored data, the tutorial and the
 * loading and reward screens, grouped by namespace. Nothing here runs or changes during play.
 * Several entries depend on one another, such as speed ids on the speed table and the tutorial's
 * steps on their maximum, so they have to be edited together.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/statistic_battle.h"

// Times are in seconds.

namespace GameplayConstance {

// The values are matched by position, so reordering the members of the type would silently give
// them other meanings.
inline constexpr StatisticNextUpgrade DEFAULT_UPGRADE_BATTLE{1, 3, 0, 1, 3, 0, 1, 3, 0, 1, 3};
inline constexpr StatisticAlly DEFAULT_STATISTIC_ALLY{1, 1, 1};

inline constexpr Vec2 SPAWN_POSITION{0, 2};
inline constexpr Vec2 DUNGEON_SPAWN_POSITION{0, 8.5f};
// Where the allies kept from the previous level line up, by AllyType.
inline constexpr std::array<Vec2, 5> RESPAWN_POSITION{{{0, 4}, {0, 1}, {0, 2}, {0, 3}, {0, 0}}};

inline constexpr float RANGE_AOE_DAMAGE_WIZARD = 1.5f;
inline constexpr float RANGE_AOE_DAMAGE_CANON = 2;
inline constexpr int DEFAULT_MAX_UNIT = 25;
inline constexpr float SECOND_TO_HP_REGEN = 1;
inline constexpr float LIMIT_DODGE_PERCENT = 80;
inline constexpr float TIME_STUN_BLADE = 1;

// By speed id.
inline constexpr std::array<float, 3> GAME_SPEED_BOOSTER{1, 1.5f, 2};
// An index into GAME_SPEED_BOOSTER, not a multiplier: id 1 gives 1.5. For id 2 the index and the
// multiplier happen to be equal.
inline constexpr int GAME_SPEED_15_ID = 1;
inline constexpr int GAME_SPEED_2_ID = 2;
// Ten minutes; the faster speed below gets twenty.
inline constexpr float TIMER_GAME_SPEED_1x5 = 600;
inline constexpr float TIMER_GAME_SPEED_2x = 1200;
// A multiplier, not an id, and equal to the fastest entry of the table.
inline constexpr float GAME_SPEED_BOOSTER_TUTORIAL = 2;

inline constexpr std::string_view BLOCK_PURCHASE_COLOR_HEX = "#E46262";
inline constexpr Color BLOCK_PURCHASE_COLOR_BINARY = Palette::BLOCKED;
// The same channels as the hex text above, in decimal: E4 is 228 and 62 is 98. A change to one has
// to be made in the other.
inline constexpr Color BLOCK_PURCHASE_COLOR_RGB{228, 98, 98, 1};

inline constexpr float LUCKY_OFFER_GEM_RATE = 0.2f;
inline constexpr float TOTAL_SECOND_SHOW_BONUS_CASH = 45;
inline constexpr float ALIVE_TIME_SHOW_BONUS_CASH = 15;

inline constexpr float CROWN_SCALE_DUNGEON = 5;
inline constexpr int CASH_SCALE_DUNGEON = 5;
inline constexpr float SIZE_SCALE_BOSS = 3;
inline constexpr float SCALE_STAT_DUNGEON_TIER = 0.2f;

}  // namespace GameplayConstance

namespace DataConstance {

// Keys match by their exact text, spaces and capitals included, so rewording one makes it a
// different key and whatever was stored under the old text is no longer found.
inline constexpr std::string_view CURRENT_DATA_KEY = "Current data key";
inline constexpr std::string_view DUNGEON_DATA_KEY = "Dungeon data key";
inline constexpr std::string_view CARD_SHOP_DATA_KEY = "Card shop data key";
inline constexpr std::string_view REWARD_PROGRESS_DATA_KEY = "Reward progress data key";
inline constexpr std::string_view UNLOCK_FEATURE_DATA_KEY = "Unlock Feature data key";
inline constexpr std::string_view BLESSING_FREE_DATA_KEY = "Blessing free data key";
inline constexpr std::string_view DAILY_QUEST_KEY = "dailyQuest";

inline constexpr int DEFAULT_CARD_ACTIVE_SLOT = 3;
// The card screen makes an entry for each slot, and sells none past this many: the next would cost about 100,000
// gems, and these together half a billion.
inline constexpr int MAX_CARD_SLOT = 10'000;
inline constexpr int PRICE_GEM_OPEN_SLOT = 10;
// Added to the price with each slot bought: 10, 20, 30, so three slots cost 60 together.
inline constexpr int STEP_NEXT_PRICE_OPEN_SLOT = 10;
inline constexpr int TURN_DRAW_CARD_FREE = 2;
inline constexpr int TURN_DRAW_CARD_FREE_NO_ADS = 1;
inline constexpr int TURN_FREE_GEM = 2;
inline constexpr int TICKETS_PER_DAY = 2;
inline constexpr int LOGIN_CYCLE_DAYS = 7;
// Equal to the last step in TutorialConstance::Step, so adding a step there means raising this
// too.
inline constexpr int MAX_STEP_TUTORIAL = 6;
inline constexpr float ACTIVE_TIME_BLESSING_ADS = 1200;
inline constexpr float ACTIVE_TIME_BLESSING_FREE = 600;

}  // namespace DataConstance

namespace TutorialConstance::Step {

inline constexpr int STEP_FIRST_CLICK_PLAY = 1;
inline constexpr int STEP_BUY_UNIT = 2;
inline constexpr int STEP_CLICK_X2 = 3;
inline constexpr int STEP_CLICK_WORK_SHOP = 4;
inline constexpr int STEP_CLICK_SHIELD_WORK_SHOP = 5;
inline constexpr int STEP_CLICK_UPGRADE_BLK_DMG = 6;

}  // namespace TutorialConstance::Step

namespace UIConstance::Loading {

inline constexpr float MAX_HEIGHT = 1;
inline constexpr float MAX_TIME_WAVE = 8;
inline constexpr float MAX_TIME = 4;

}  // namespace UIConstance::Loading

namespace UIConstance::RewardProgressUI {

inline constexpr float SPACE_REWARD = 175;

}  // namespace UIConstance::RewardProgressUI
