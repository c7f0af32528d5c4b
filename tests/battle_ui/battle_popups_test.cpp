/*
 * Drives the running game through its controls to check the popups of a battle: the chest, the
 * lucky offer, the pause menu, the buff choice and the unit spin. Launch settings and buff levels
 * are set before StartBattle, which applies them. Tests then tap controls, play or break off ads,
 * and compare money, open popups, the clock's scale and the analytics events. Events empties its
 * list, so a bare call to it discards what came before the step under test.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "battle/game_manager.h"
#include "battle_screen.h"
#include "battle_ui/popups/lucky_offer_popup.h"
#include "battle_ui/popups/select_buff_popup.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/screen.h"
#include "framework/game_signals.h"
#include "framework/ui/popup_manager.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "support/watch_ad.h"

using BattlePopups = BattleScreen;

TEST_F(BattlePopups, TheChestComesAndGoesOnRealTime) {
    StartBattle();
    // A wait that runs into the limit returns about 60 seconds, outside both expected ranges, so
    // its result needs no check. The first call below only finds the start of a showing, and its
    // time is dropped.
    const auto secondsUntilChest = [&](bool shown) {
        const double start = Time::RealNow();
        game->WaitUntil([&] { return (FindControl("bonusCashBtn") != nullptr) == shown; }, 60);
        return Time::RealNow() - start;
    };
    game->Tap("pauseBtn");
    secondsUntilChest(true);
    EXPECT_NEAR(secondsUntilChest(false), 15.25, 0.1);
    EXPECT_NEAR(secondsUntilChest(true), 46, 1);

    game->Tap("resumeBtn");
    game->AwaitAndTap("bonusCashBtn");
    EXPECT_EQ(Events(), (Names{"game_ads_reward_click", "game_click_chest"}));
    EXPECT_NEAR(secondsUntilChest(true), 46, 1);
}

TEST_F(BattlePopups, TheLuckyOfferPaysWhatItShowsForAWatchedVideo) {
    StartBattle();
    SessionPref::SetCurrentStage(3);
    SessionPref::SetCurrentLevel(4);
    const std::pair<std::string, std::string> cases[] = {{"cash", "$ 4,000"},
                                                         {"gem", "<size=80%><sprite index=0/></size> 5\n$ 4,000"}};
    for (const auto& [type, text] : cases) {
        // The kind of offer varies, so it is cancelled and shown again until the wanted text
        // appears. The matching offer stays open, which ends the loop; the cap of 100 stops an
        // endless search.
        for (int tries = 0; Popups().empty(); ++tries) {
            ASSERT_LT(tries, 100);
            PopupManager::ShowPopup<LuckyOfferPopup>();
            game->Await("cancelBtn");
            if (game->Text("amountTxt") != text) game->Tap("cancelBtn");
        }
        SetMoney(0);
        game->AwaitAndTap("claimBtn");
        CloseAdEarly(*game);
        // Breaking off the video pays nothing and leaves the offer open with the clock stopped, so
        // it can be claimed again. That attempt adds no event to the list checked below.
        EXPECT_EQ(Money(), 0);
        EXPECT_EQ(Time::Scale(), 0);

        game->AwaitAndTap("claimBtn");
        WatchAd(*game);
        EXPECT_EQ(Money(), 4000);
        EXPECT_EQ(SessionPref::GetGem(), type == "gem" ? 5 : 0);
        EXPECT_TRUE(GameManager::IsPlaying());
        EXPECT_EQ(Events(), Names{"game_claim_" + type + "_reward_ads:True"});
    }
}

TEST_F(BattlePopups, AVideoThatFailsLeavesTheLuckyOfferOpenAndUnpaid) {
    options.launch.settings = {"ads.failDirect.shows=1", "ads.failMediated.shows=1"};
    StartBattle();
    SetMoney(0);
    PopupManager::ShowPopup<LuckyOfferPopup>();
    game->AwaitAndTap("claimBtn");
    game->Wait(1);
    // Only the ending is compared because the offer may be of either kind. Unlike a video closed
    // early, a failed one is reported, with False.
    EXPECT_THAT(Events(), testing::ElementsAre(testing::EndsWith("_reward_ads:False")));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Popups(), Names{"LuckyOfferPopup"});
}

TEST_F(BattlePopups, OnlyTestersCanCheat) {
    StartBattle();
    game->Tap("pauseBtn");
    EXPECT_EQ(FindControl("PausePopup/cheatBtn"), nullptr);

    options.launch.settings = {"debugTools=true"};
    StartBattle();
    game->Tap("pauseBtn");
    game->AwaitAndTap("PausePopup/cheatBtn");
    EXPECT_EQ(game->Text("battleMoneyTxt"), "$1,000,000");
    game->Tap("giveUpBtn");
    EXPECT_EQ(Popups(), Names{"GameOverPopup"});
}

TEST_F(BattlePopups, AChosenBuffIsAddedAndListedAtTheNextChoice) {
    buffLevels = {2, 3};
    StartBattle();
    WinLevel();
    game->AwaitAndTap("infoBtn");
    game->Await("closeBtn");
    EXPECT_NE(FindLabel("emptyStatUI"), nullptr);
    EXPECT_FALSE(IsReachable(*FindControl("buff_option")));
    game->Tap("closeBtn");
    // Closing the list returns to the buff choice, which still holds the clock.
    EXPECT_EQ(Time::Scale(), 0);

    const BuffBattle type = Scenes::Find<BuffOption>()->Type();
    const std::string name = game->Text("statNameTxt");
    const std::string offer = game->Text("statValueTxt");
    // What answers to the buff finds the battle playing again, though its clock waits for the popup to close.
    std::optional<std::pair<bool, float>> heard;
    GameSignals::OnUpgradeBuffBattle.AddListener(
        [&](BuffBattle, float) { heard.emplace(GameManager::IsPlaying(), Time::Scale()); });
    Events();
    game->Tap("buff_option");
    // An empty optional is unequal to the pair, so this also fails if the signal never came.
    EXPECT_EQ(heard, std::pair(true, 0.0f));
    EXPECT_TRUE(GameManager::IsPlaying());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SessionPref::GetBuffBattle(type), std::stof(offer.substr(2)));
    EXPECT_EQ(Events(), Names{"buff_select_card:" + std::string(EnumName(type))});

    WinLevel();
    game->AwaitAndTap("infoBtn");
    EXPECT_EQ(FindLabel("emptyStatUI"), nullptr);
    EXPECT_EQ(game->Text("StatBuffPopup/nameStatTxt"), name);
    EXPECT_EQ("+ " + game->Text("StatBuffPopup/statNumberTxt"), offer);
    EXPECT_EQ(FindLabel("StatBuffPopup/nameStatTxt#1"), nullptr);
}

TEST_F(BattlePopups, ARerollDealsOneNewHandHoweverOftenItIsTapped) {
    buffLevels = {2};
    StartBattle();
    WinLevel();
    const Handle<BuffOption> oldCard = Scenes::Find<BuffOption>();
    const std::size_t hand = Scenes::FindAll<BuffOption>().size();
    game->AwaitAndTap("changeBuffBtn");
    CloseAdEarly(*game);
    game->Wait(1);
    EXPECT_TRUE(oldCard);

    // Without ads the reward comes at once, while the button is still there to be tapped again.
    SessionPref::ActiveRemoveAds();
    game->Tap("changeBuffBtn");
    game->Tap("changeBuffBtn");
    game->Wait(1);
    EXPECT_FALSE(oldCard);
    EXPECT_EQ(FindControl("changeBuffBtn"), nullptr);
    std::set<BuffBattle> types;
    for (const BuffOption* card : Scenes::FindAll<BuffOption>()) EXPECT_TRUE(types.insert(card->Type()).second);
    // The insertions above prove the types distinct, and the equal size proves that the second tap
    // dealt no additional cards.
    EXPECT_EQ(types.size(), hand);
}

TEST_F(BattlePopups, TwoTapsInOneFramePayAndGrantOnce) {
    const auto tapTwice = [&](const char* target) {
        game->Await(target);
        // A failed assertion leaves only this lambda, not the test, and it requires the lambda to
        // return nothing.
        ASSERT_TRUE(BringWithinReach(*FindControl(target)));
        const Vec2 pixel = Screen::CanvasToPixels() * FindControl(target)->object().WorldPosition();
        using enum InputEvent::Kind;
        game->Frame({{Press, pixel}, {Release, pixel}, {Press, pixel}, {Release, pixel}});
    };
    buffLevels = {2};
    StartBattle(SessionPref::ActiveRemoveAds);
    // Enough for two purchases at 2500, so paying twice would leave 0 instead of being stopped by
    // a lack of money.
    SetMoney(5000);
    tapTwice("unlockNewUnitBtn");
    EXPECT_EQ(Money(), 2500);
    ASSERT_EQ(Popups(), Names{"LuckySpinUnitPopup"});
    tapTwice("spinBtn");
    tapTwice("unit_option");
    // The kind the battle started with and one won by the spin; a second grant could make it
    // three.
    EXPECT_EQ(SessionPref::GetAllUnlockUnitType().size(), 2U);

    SetMoney(0);
    PopupManager::ShowPopup<LuckyOfferPopup>();
    tapTwice("claimBtn");
    EXPECT_EQ(Money(), 400);

    WinLevel();
    Events();
    tapTwice("buff_option");
    EXPECT_THAT(Events(), testing::Contains(testing::StartsWith("buff_select_card")).Times(1));
}
