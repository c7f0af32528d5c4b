/*
 * Runs the ad services inside a driven game and checks what callers, loggers and analytics are
 * told, and at which second. A test calls Start with settings that make chosen loads or shows
 * fail, lets time pass with Wait, and then acts through the manager, the direct network or the
 * consent wrapper. Callback answers and the reward signal gather in order in heard, while the
 * logger keeps the time of each message. Start has to come first, because the game and the logger
 * don't exist before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/calendar.h"
#include "engine/scene/faults.h"
#include "engine/scene/time.h"
#include "framework/game_signals.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "save/session_rewards.h"
#include "services/ads/ads_manager.h"
#include "services/ads/consent.h"
#include "services/ads/direct_network_ads.h"
#include "services/ads/libraries/consent_library.h"
#include "services/ads/libraries/mediation_library.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/ui_cache.h"
#include "support/watch_ad.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The number is far above the loads a test gets to, so the network named stays without an ad
// throughout.
constexpr const char* DIRECT_IS_DOWN = "ads.failDirect.loads=999";
constexpr const char* MEDIATED_IS_DOWN = "ads.failMediated.loads=999";
constexpr const char* WITH_BANNERS = "ads.mediated.showBannerAfterLoaded=true";

// Files each message under the second it came, rounded to the nearest, so that tests can compare
// whole numbers. A multimap keeps repeats of one message in the order they were added, which is
// why TimesOf returns rising times. Parameters are dropped.
struct TimedLogger : IAdsLogger {
    void Log(std::string_view message) override { seconds.emplace(message, RoundToInt(Time::RealNow())); }
    void Log(std::string_view message, const std::vector<EventParam>& /*mParams*/) override { Log(message); }

    std::multimap<std::string, int> seconds;
};

class Ads : public testing::Test {
protected:
    // Runs while the last game is still alive, so a fault raised at any point of the test fails it
    // even if its own checks passed.
    void TearDown() override { EXPECT_EQ(Faults::Count(), 0); }

    // May be called repeatedly within a test. The old game ends before heard is cleared, so
    // nothing it reports on its way out is counted for the new one. The logger is set once the
    // game stands, so messages logged while the Driver is being built are not in its list.
    void Start(std::vector<std::string> settings = {}) {
        game.reset();
        game.emplace(DriverOptions{.launch = {.settings = std::move(settings)}});
        heard.clear();
        logger = std::make_shared<TimedLogger>();
        Manager().SetLogger(logger);
        GameSignals::OnWatchAdsComplete.AddListener([this] { heard.emplace_back("signal"); });
    }

    static AdsManager& Manager() { return AdsManager::Instance(); }
    static DirectNetworkAds& Direct() { return *Scenes::Find<DirectNetworkAds>(); }

    void AskForVideo() {
        Manager().ShowRewardedVideo([this](bool earned) { heard.emplace_back(earned ? "earned" : "failed"); });
    }

    // The whole seconds since the start at which the adapters reported it.
    std::vector<int> TimesOf(const std::string& message) const {
        std::vector<int> times;
        for (const auto& [name, second] : logger->seconds) {
            if (name == message) times.push_back(second);
        }
        return times;
    }

    static std::vector<SentEvent> SentEvents() { return RunState<AnalyticsService>().TakeSentEvents(); }

    // Declared before the game and therefore destroyed after it, so the capture covers the game's
    // whole life.
    Log::Capture log;
    std::optional<Driver> game;
    std::shared_ptr<TimedLogger> logger;
    std::vector<std::string> heard;
};

TEST_F(Ads, EitherNetworkPaysOnlyForAVideoWatchedToItsEnd) {
    // The name in the loop is the network that is down, so each round tests the other one.
    for (const char* other : {MEDIATED_IS_DOWN, DIRECT_IS_DOWN}) {
        SCOPED_TRACE(other);
        Start({other});
        game->Wait(5);
        AskForVideo();
        // The countdown still shows 1 here, so the ad is closed before its end.
        game->Wait(4.5f);
        EXPECT_EQ(game->Text("HouseAd/countdownTxt"), "1");
        CloseAdEarly(*game);
        // Long enough for the ad to have run out had it not been closed. Closing early calls
        // nothing back, not even with false.
        game->Wait(4);
        EXPECT_THAT(heard, IsEmpty());

        // The success event must carry the screen that is current when the video is asked for, so
        // the name is set first.
        UICache::CurrentScreen() = "Shop";
        AskForVideo();
        game->AwaitAndTap("HouseAd/actionBtn");
        WatchAd(*game);
        EXPECT_THAT(heard, ElementsAre("earned", "signal"));
        EXPECT_THAT(SentEvents(), Contains(SentEvent{"ads_reward_video_success", {{"where", "Shop"}}}));
        // Two videos were shown in this round but only the second was tapped, so showing or
        // closing an ad must not count as a click.
        EXPECT_EQ(TimesOf("ads_rewarded_click").size(), 1);
    }
}

TEST_F(Ads, TheDirectNetworkIsAskedFirstAndTheMediatedFillsItsGaps) {
    Start({"ads.failDirect.shows=1"});
    game->Wait(5);
    AskForVideo();
    // The direct network's failed show is answered with false right away; the request isn't handed
    // on to the mediated network.
    game->Wait(0.2f);
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_THAT(SentEvents(), Contains(SentEvent{"ads_reward_video_fail", {{"where", "Battle"}}}));

    for (int video = 0; video < 4; ++video) {
        AskForVideo();
        WatchAd(*game);
    }
    // Only "earned" is counted, because heard also holds the first "failed" and the reward
    // signals.
    EXPECT_EQ(std::ranges::count(heard, "earned"), 4);
}

TEST_F(Ads, AFailedMediatedShowAnswersFalseOnce) {
    Start({DIRECT_IS_DOWN, "ads.failMediated.shows=1"});
    AskForVideo();
    // The wait gives a second answer time to arrive, and the network time to have another video
    // ready after the failed show.
    game->Wait(6);
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_TRUE(Manager().IsRewardedVideoAvailable());
}

TEST_F(Ads, WithNoVideoReadyNothingIsCalledBackAndEveryLoggerHearsOfIt) {
    Start({DIRECT_IS_DOWN, MEDIATED_IS_DOWN, "ads.loggerType=All"});
    game->Wait(1);
    AskForVideo();
    game->Wait(6);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(log.Contains("ads: ads_not_available"));
    EXPECT_THAT(SentEvents(), Contains(SentEvent{"ads_not_available", {}}));
    // The cast makes a value the factory has no logger for; it must throw instead of returning an
    // empty pointer.
    EXPECT_THROW(LoggerFactory::CreateLogger(static_cast<LoggerType>(4)), std::out_of_range);
}

TEST_F(Ads, RemovedAdsAndTheEditorPayAtOnce) {
    for (const bool inEditor : {false, true}) {
        Start({inEditor ? "editor=true" : "editor=false"});
        // Outside the editor it is the purchase that skips the ad, inside it the editor alone
        // does.
        if (!inEditor) SessionPref::ActiveRemoveAds();
        AskForVideo();
        // There is no Wait before this check, so the callback and the signal have to come from
        // within the call itself.
        EXPECT_THAT(heard, ElementsAre("earned", "signal"));
        EXPECT_FALSE(IsAdShowing());
    }
}

TEST_F(Ads, TheCardHoldsTheGameAndLeavesItTheScaleItWants) {
    // Each case is the scale before the ad and the one the reward callback sets, if it does.
    // Expected afterwards are 1.5, 0 and 2: a paused game stays paused, and a scale chosen by the
    // callback wins over the one from before.
    const std::pair<float, std::optional<float>> cases[] = {{1.5f, {}}, {0, {}}, {0, 2}};
    for (const auto& [before, setByReward] : cases) {
        Start();
        game->Wait(8);
        Time::SetScale(before);
        const double gameTime = Time::Now();
        Manager().ShowRewardedVideo([scale = setByReward](bool /*earned*/) {
            if (scale) Time::SetScale(*scale);
        });
        game->Wait(1);
        for (const Sight::Tappable& tappable : Sight::Now().controls) {
            const std::string path = tappable.control->object().Path();
            // Checks both directions: controls on the card can be reached, and all other controls
            // listed cannot.
            EXPECT_EQ(IsReachable(*tappable.control), path.find("HouseAd") != std::string::npos) << path;
        }
        WatchAd(*game);
        // An exact comparison works because the game clock must not advance at all while the card
        // is up.
        EXPECT_EQ(Time::Now(), gameTime);
        EXPECT_EQ(Time::RunningScale(), setByReward.value_or(before));
    }
}

TEST_F(Ads, DirectLoadsBackOffUntilAVideoIsClosed) {
    Start({"ads.failDirect.loads=3", "ads.failDirect.shows=1"});
    game->Wait(1);
    // Drops what the first second logged, which may come from the other network under the same
    // message names. The clock isn't reset, so later times still count from the start.
    logger->seconds.clear();
    game->Wait(19);
    // The first load ends at 2 + 1 = 3 s, and the wait then doubles: 3 + 2 = 5, 5 + 4 = 9, and 9 +
    // 8 = 17, which is the first success expected below.
    EXPECT_THAT(TimesOf("ads_rewarded_load_fail"), ElementsAre(3, 5, 9));

    AskForVideo();
    game->Wait(20);
    AskForVideo();
    game->Wait(10);
    // After the failed show at 20 s the back-off goes on with 2 + 16 s; after the video that ends at 45 s, 2 + 1 s.
    EXPECT_THAT(TimesOf("ads_rewarded_load_success"), ElementsAre(17, 38, 48));
}

TEST_F(Ads, InterstitialsBackOffAndKeepTheirDistance) {
    // The first load is the rewarded video's, and so is the one at 5 s.
    Start({"ads.failMediated.loads=4", "ads.failMediated.shows=1"});
    game->Wait(89);
    // Of the four failures set, two fall to the rewarded video. The interstitial fails at 0 and 2
    // s and loads after 4 s more, at 6 s. It is thus ready long before 89 s, and only the required
    // distance of about 90 s keeps it unavailable.
    EXPECT_THAT(TimesOf("ads_inter_load_fail"), ElementsAre(0, 2));
    EXPECT_FALSE(Manager().IsInterstitialAvailable());

    int completed = 0;
    game->Wait(2);
    // This is the one show set to fail, at 91 s. It must not run the callback, and the next load
    // succeeds 2 s later, at 93 s.
    Manager().ShowInterstitial([&] { ++completed; });
    game->Wait(3);
    EXPECT_EQ(completed, 0);
    EXPECT_THAT(TimesOf("ads_inter_load_success"), ElementsAre(6, 93));

    // Works at once, so a failed show doesn't start the 90 s again; the video watched here does.
    Manager().ShowInterstitial([&] { ++completed; });
    WatchAd(*game);
    EXPECT_EQ(completed, 1);
    game->Wait(89);
    EXPECT_FALSE(Manager().IsInterstitialAvailable());
    game->Wait(2);
    EXPECT_TRUE(Manager().IsInterstitialAvailable());
    // Interstitials pay nothing, so the reward signal must stay silent as well.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ads, BannersAreGivenUpAfterThreeFailuresInARow) {
    Start({WITH_BANNERS, MEDIATED_IS_DOWN});
    game->Wait(40);
    EXPECT_EQ(TimesOf("ads_banner_load_fail").size(), 3);
    EXPECT_FALSE(Manager().IsBannerAvailable());
}

TEST_F(Ads, ABannerRefreshesOnlyWhileItIsShownAndThePlayerIsThere) {
    Start({WITH_BANNERS});
    game->Wait(35);
    // The refresh due at 60 s falls into the pause and is skipped; it is made up for on resuming,
    // at 70 s. The banner is hidden from 71 s on, so there is no load at 100 s.
    Engine::SetPaused(true);
    game->Wait(35);
    Engine::SetPaused(false);
    game->Wait(1);
    Manager().HideBanner();
    game->Wait(35);
    EXPECT_EQ(FindControl("bannerBtn"), nullptr);
    EXPECT_THAT(TimesOf("ads_banner_load_success"), ElementsAre(0, 0, 30, 70));

    Manager().ShowBanner();
    game->AwaitAndTap("bannerBtn");
    game->Wait(0.1f);
    EXPECT_EQ(TimesOf("ads_banner_click").size(), 1);
}

TEST_F(Ads, TheMediationServiceIsToldOfConsentAndItsKey) {
    Start({"ads.mediated.useTestId=true"});
    const MediationLibrary::Setup& setup = Scenes::Find<MediationLibrary>()->GetSetup();
    EXPECT_EQ(setup.appKey, "not-supported");
    EXPECT_EQ(setup.metaData.at("is_child_directed"), "false");
    EXPECT_TRUE(setup.hasConsent && setup.tracksNetworkState);
}

TEST_F(Ads, AnAppOpenAdCoolsDownAndExpires) {
    Start({"ads.direct.isAutoRequestAdOpenApp=true"});
    Direct().RequestAppOpenAd();
    game->Wait(1);
    Direct().ShowAppOpenAd();
    WatchAd(*game);
    // The two waits enclose the end of the cool-down: 43 s after the ad it still holds, 47 s after
    // it is over.
    game->Wait(43);
    EXPECT_FALSE(Direct().IsAppOpenAdAvailable());
    game->Wait(4);
    EXPECT_TRUE(Direct().IsAppOpenAdAvailable());
    // Moves the calendar by four hours without letting game time pass, so the expiry has to be
    // measured by the calendar.
    Calendar::Advance(4 * 60 * 60);
    EXPECT_FALSE(Direct().IsAppOpenAdAvailable());
}

TEST_F(Ads, TheConsentCheckPassesUnlessItsFormIsDismissedWithAnError) {
    const struct {
        const char* fault;
        bool showsForm;
        bool passes;
    } cases[] = {{"update=0", true, true},  {"update=1", true, true}, {"update=2", false, true},
                 {"update=3", false, true}, {"load=1", false, true},  {"dismissal=1", true, false}};
    // A failed update or load still lets the player through; only a form dismissed with an error
    // does not.
    for (const auto& [fault, showsForm, passes] : cases) {
        SCOPED_TRACE(fault);
        Start({std::string("ads.failConsent.") + fault});
        CmpWrapper& consent = CmpWrapper::Instance();
        // Cleared so that a true value at the end can only come from this check.
        consent.IsGdprShown.Value(false);
        int passed = 0;
        consent.ShowConsentPopup([&] { ++passed; });
        game->Wait(0.5f);
        // An assertion that stops the test, since the tap below needs the button to be there.
        ASSERT_EQ(FindControl("acceptBtn") != nullptr, showsForm);
        if (showsForm) game->Tap("acceptBtn");
        game->Wait(0.5f);
        EXPECT_EQ(passed, passes ? 1 : 0);
        EXPECT_EQ(consent.IsGdprShown.Value(), passes);
        // The game stands still while consent is open and runs again only once the check has
        // passed.
        EXPECT_EQ(Time::Scale(), passes ? 1 : 0);
    }
}

TEST_F(Ads, WithoutAConsentServiceTheCheckPasses) {
    Start();
    Scenes::Find<ConsentLibrary>()->object().Destroy();
    // One frame lets the destruction take effect before the check looks for the service.
    game->Frame();
    CmpWrapper& consent = CmpWrapper::Instance();
    consent.IsGdprShown.Value(false);
    int passed = 0;
    consent.ShowConsentPopup([&] { ++passed; });
    // Nothing is waited for, so without the service the callback has to run inside the call.
    EXPECT_EQ(passed, 1);
}

}  // namespace
