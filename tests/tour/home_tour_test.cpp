/*
 * Walks through the screens outside battle, from the first launch and its tutorial to the tabs,
 * the popups and the ranking, and takes a named look at each state. What a player would need long
 * to earn is set before the start, through the fixture's fields or a function that changes the
 * save. Within a test each press builds on the screen that the last one left, so a step put in
 * between can change every look after it.
 */
#include <fmt/core.h>

#include "config/so_progress.h"
#include "config/so_shop.h"
#include "config/vip_data_so.h"
#include "daily/quests/daily_quest_data_so.h"
#include "engine/audio/audio.h"
#include "engine/core/names.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/worker.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen.h"
#include "framework/ui/noti_manager.h"
#include "framework/ui/popup_manager.h"
#include "home/cards/reward_card_popup.h"
#include "home/settings/rating_popup.h"
#include "playtest/sight.h"
#include "playtest/tutorial_player.h"
#include "progression/shop/shop_menu_ui.h"
#include "save/session_pref.h"
#include "services/leaderboard/backend_transport.h"
#include "services/leaderboard/leaderboard_manager.h"
#include "support/watch_ad.h"
#include "tour/tour.h"

namespace {

// Fills the board with eight players whose scores fall from 10030 in steps of 1002 down to 3016.
// The last one has no country, so that the list shows such a row too.
void EnterRivals(const std::string& boardFile) {
    const std::pair<const char*, const char*> rivals[] = {
        {"Guinevere_6", "GB"}, {"Maximilian the Magnificent of Wales_5", "DE"},
        {"Bo_8", "VN"},        {"Zoé_2", "FR"},
        {"Kenji_3", "JP"},     {"Ana Clara_4", "BR"},
        {"Ragnar_7", "NO"},    {"Nobody_1", ""}};
    int score = 10'030;
    for (const auto& [name, country] : rivals) {
        // Each rival logs in with a client of its own, so no login carries over to the next.
        BackendClient client(MakeEmbeddedTransport(boardFile));
        const auto fail = [](const BackendError& error) { ADD_FAILURE() << error.message; };
        bool isDone = false;
        // Clears the flag and then lets workers finish and replies arrive until a callback sets
        // it. It is called after the request is made, and so relies on replies that come through
        // Poll and not during the request itself.
        const auto finish = [&] {
            for (isDone = false; !isDone; client.Poll()) Worker::SettleAll();
        };
        // The score, padded with zeros to 32 digits, serves as the device's id. As no two scores
        // are equal, each rival gets an account of its own.
        client.LoginWithDevice(
            {fmt::format("{:032}", score), "phone", "os", country}, [&](auto&) { isDone = true; }, fail);
        finish();
        // Its callback leaves the flag alone. Only the reply to the score below ends the wait.
        client.UpdateDisplayName(
            name, [] {}, fail);
        client.UpdateStatistics(
            {{LeaderboardManager::CAMPAIGN_BOARD, score}}, [&] { isDone = true; }, fail);
        finish();
        score -= 1002;
    }
}

// The top of the highest heading of the shop's list, which should not move from tab to tab.
float ShopHeadingTop() {
    // World y grows upwards, so the highest heading has the largest top edge.
    float top = -1e9f;
    for (const TitleGroupShop* heading : Scenes::FindAll<TitleGroupShop>()) {
        top = std::max(top, heading->object().WorldRect().max.y);
    }
    return top;
}

}  // namespace

TEST_P(LongTour, TheTutorialAndTheFirstHome) {
    Launch();
    Look("first_00_loading", 0.5f);
    int step = 0;
    // Called before each tap of the tutorial. The counter goes up first, so these looks begin at
    // 01, after the loading screen's 00.
    const auto look = [&](const Object& control) { Look(fmt::format("first_{:02}_{}", ++step, control.Name()), 0); };
    TutorialPlayer{.reaction = 1.5f, .beforeTap = look}.Play(*game);
    // A tutorial that ends early, or skips its steps, would otherwise pass with too few looks.
    EXPECT_GE(step, 7);
    RestartAtHome();
    Look("first_chest_pointer", 2);
    Press("readyOpenBtn", "gacha_open");
    Look("first_feature_pointer", 5);
    Press("cardTab");
    Press("drawNewCardFreeBtn", "gacha_normal");
    Press("claimButton", "close");
    Press("collection/POWER");
    Look("first_card_farewell");
    Press("battleTab");

    // Drops the clips started so far, so that the click heard next can only come from the tap
    // below.
    Audio::TakeStartedClips();
    // Taps a place and not a named control, so the position on the canvas has to be turned into
    // pixels first.
    game->TapAt(Screen::CanvasToPixels() * DestinationPoint::First(DestinationType::DungeonBtn)->WorldPosition());
    ExpectSound("click", "a locked tab");
    Look("first_locked_tab", 0.8f);
}

TEST_P(LongTour, TheTabsOfANewPlayer) {
    // Set before the start, like the save in the function below it.
    gems = 130;
    crowns = 140;
    StartAtHome(
        [] { SessionPref::SaveHighestLevel(0, SOContainer::GetSO<SOProgress>()->ProgressRewardDatas.at(1).level); });
    ExpectSound("home", "the home screen");
    Look("new_battle_tab", 2);
    Press("unOpenBtn");
    Look("new_chest_promise", 0.6f);
    Press("readyOpenBtn", "gacha_open");
    game->Wait(5);

    Press("shopTab");
    // The first tab sets the height, and every later one must keep to it within one unit.
    std::optional<float> headingTop;
    for (const SOShop::ShopItemTag& tab : SOContainer::GetSO<SOShop>()->ShopItemsTab) {
        Press("tabContainer/" + tab.Name);
        Look("new_shop_" + tab.Name);
        if (!headingTop) headingTop = ShopHeadingTop();
        EXPECT_NEAR(ShopHeadingTop(), *headingTop, 1) << "the heading of the shop's tab " << tab.Name << " moves";
    }
    Press("cardTab");
    Look("new_cards_pointer");
    Press("drawNewCardFreeBtn", "gacha_normal");
    Look("new_card_drawn", 3);
    Press("claimButton", "close");
    Look("new_cards_equip_pointer");
    // The save tells which card was drawn, so the test does not depend on the draw.
    Press("collection/" + std::string(EnumName(SessionPref::GetCurrentData().cardDataPrefs.front().CardType)));
    Look("new_cards_farewell");
    Press("battleTab");
    Press("cardTab");
    Look("new_cards");
    Press("infoBtn");
    Look("new_card_stats");
    Press("StatCardPopup/closeBtn", "close");

    Press("labTab");
    for (const std::string type : {"def", "interest", "attack"}) {
        Press(type + "TabBtn");
        Look("new_lab_" + type);
    }
    Press("dungeonTab");
    Look("new_dungeons");
    Press("upgradeTab");
    Look("new_dungeon_upgrades");
}

TEST_P(LongTour, TheTabsLateInTheGame) {
    StartLateInTheGame();
    VipDataSO& vip = *SOContainer::GetSO<VipDataSO>();
    // Stops one video short of the last upgrade: if that needs 10, this watches 9.
    for (int video = 1; video < vip.watchAdsToUpgrades.back(); ++video) vip.WatchAds();
    Look("late_battle_tab", 30);
    Press("vipInfoBtn");
    Look("late_vip");
    Press("VipInfoPopup/closeBtn");
    Press("preChapterBtn");
    Look("late_earlier_chapter");

    Press("shopTab");
    Press("tabContainer/" + SOContainer::GetSO<SOShop>()->ShopItemsTab.front().Name);
    // Buys until no pack has a button left. Some purchases open a popup, which has to be claimed
    // before the next button can be pressed.
    while (FindControl("pack/button")) {
        Press("pack/button", "upgrade");
        if (!PopupManager::OpenPopups().empty()) Press("claimButton");
        game->Wait(1);
    }
    Look("late_shop_emptied", 3);

    Press("cardTab");
    Look("late_cards");
    Press("draw10NewCardBtn", "gacha_open");
    Look("late_cards_drawn", 5);
    NotiManager::OnCompleteQuest("[Done] Draw 10 Cards");
    Look("late_cards_drawn_toast", 0.8f);
    Press("claimButton");
    // Shows every type of card in hands of ten, the last of which may be smaller: 23 types would
    // give 10, 10 and 3.
    std::vector<CardType> hand;
    for (const CardType type : EnumValues<CardType>()) {
        hand.push_back(type);
        if (hand.size() < 10 && type != EnumValues<CardType>().back()) continue;
        // The exchange hands the cards over and leaves an empty hand for the next round.
        PopupManager::ShowPopup<RewardCardPopup>().Init(std::exchange(hand, {}), {});
        Look(fmt::format("late_cards_up_to_{}", EnumName(type)), 3);
        Press("claimButton");
    }
    Press("infoBtn");
    Look("late_card_stats");
    Press("StatCardPopup/closeBtn");

    Press("labTab");
    for (const std::string type : {"def", "interest", "attack"}) {
        Press(type + "TabBtn");
        if (type != "attack") ScrollToEnd("labScreen/upgradeBtn");
        Look("late_lab_" + type);
    }
    Press("dungeonTab");
    Press("upgradeTab");
    for (const std::string kind : {"spear", "archer", "wizard", "blade", "healer"}) {
        Press(kind + "Tab");
        Look("late_dungeon_" + kind);
    }
    Press("upgrade/btn", "upgrade");
}

TEST_P(LongTour, ThePopupsOfTheHomeScreen) {
    crowns = 100'000;
    StartAtHome();
    Press("settingBtn");
    Look("popup_settings");
    Press("SettingPopup/closeBtn", "close");
    // Opened directly, with an empty action, and not through a button of the home screen.
    PopupManager::ShowPopup<RatingPopup>().AddAction({});
    Press("star4");
    Look("popup_rating");
    Press("rateBtn");

    Press("dailyRewardBtn");
    Look("popup_daily");
    Press("day1");
    game->Wait(3);
    Look("popup_daily_claimed");
    Press("cancelBtn", "close");

    Press("blessingBtn");
    Look("popup_blessings");
    Press("blockSlot/btnFree");
    Look("popup_blessings_active");
    Press("btnClose", "close");
    Press("vipInfoBtn");
    Look("popup_vip");
    Press("VipInfoPopup/closeBtn", "close");

    Press("shopTab");
    Press("tabContainer/Gem");
    // Asks for the video, which WatchAd below expects to find on the screen and then sees through
    // to its end.
    Press("pack/button");
    Look("popup_video", 2);
    WatchAd(*game);
    game->Wait(3);

    // Upgrades are bought until a daily quest can be claimed, however many that takes. The toast
    // and the claim further down depend on it.
    Press("labTab");
    while (!SOContainer::GetSO<DailyQuestDataSO>()->IsAvailableClaimQuest()) Press("labScreen/upgradeBtn");
    Look("popup_toast", 0.8f);
    Press("battleTab");
    Press("dailyQuestBtn");
    Look("popup_quests", 4);
    Press("completeBtn");
    ScrollToEnd("doingBtn");
    Look("popup_quests_claimed", 3);
    Press("doingBtn");
    Look("popup_quest_pointer");
}

TEST_P(LongTour, TheRanking) {
    const TempFolder save;
    // The game must save into this folder from its start, because the rivals are later written to
    // the board kept there.
    options.launch.saveDir = save.Path();
    StartAtHome();
    Press("rankingBtn");
    Look("ranking_profile");
    Press("nextBtn");
    Look("ranking_empty", 4);
    Press("RankingPopup/close", "close");

    // Entered only after the look at the empty ranking. The second visit goes straight to the
    // list, without the profile step.
    EnterRivals(save.Path() / "leaderboard.db");
    SessionPref::SaveHighestLevel(0, 12);
    Press("rankingBtn");
    Look("ranking_full");
    // The game outlives this function unless it is ended here, while the folder goes at the
    // closing brace. Ending it first lets it close its files while they still exist.
    game.reset();
}
