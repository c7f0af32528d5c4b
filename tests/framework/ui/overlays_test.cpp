/*
 * Checks what lies over the game: popups, the curtain at a change of scene, toasts, and icons that
 * fly to a target, along with the pools behind them. The fixture spawns the managers, records the
 * interface sounds and sets the time scale to 0, so animations must run on real time unless a test
 * turns game time on again. The helpers read the state back from the live objects, so tests see
 * what is there and not what was asked for.
 */
#include <gmock/gmock.h>

#include "engine/scene/authoring.h"
#include "engine/scene/template_library.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "framework/game_util_scenes.h"
#include "framework/pool_manager.h"
#include "framework/ui/effect_get_reward.h"
#include "framework/ui/noti_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/ui_sounds.h"
#include "support/stage.h"

using testing::ElementsAre;

namespace {

class PlainPopup : public PopupUI {
    void OnCreate() override {
        PlayOpening();
        CloseOnClick(object().GetInChildren<Button>());
    }
};
// Adds nothing but a type of its own, which is what ShowPopup uses to choose between the
// templates.
class FancyPopup : public PlainPopup {};
// Appears in no template, so the manager has nothing to show for it.
class UnlistedPopup : public PopupUI {};

REGISTER_COMPONENT(PlainPopup);
REGISTER_COMPONENT(FancyPopup);

// All of it must work during a pause.
class Overlays : public testing::Test {
protected:
    Overlays() {
        // The templates have to be defined before the manager below is spawned with their names.
        Stage::Define("plain", "{extends: ui/popup_closable, components: [PlainPopup]}");
        Stage::Define("fancy", "{extends: ui/popup_closable, components: [FancyPopup]}");
        TemplateLibrary::Add("scenes/Next", DataNode::Parse("children: {}", "Next.yaml"));
        stage.Spawn("{components: [PopupManager], popupTemplate: [plain, fancy, popups/change_scene_effect]}");
        stage.Spawn("extends: services/noti_manager");
        stage.Spawn("extends: services/reward_flights");
        UiSounds::Connect([this](TagType sound) { sounds.push_back(sound); });
        Time::SetScale(0);
        stage.Frame();
    }

    static std::vector<std::string> OpenNames() {
        std::vector<std::string> names;
        // An open popup goes by the name of its type, "PlainPopup", not by that of its template.
        for (const PopupUI* popup : PopupManager::OpenPopups()) names.push_back(popup->object().Name());
        return names;
    }

    static std::vector<float> ToastHeights() {
        std::vector<float> heights;
        for (const NotiItem* toast : Scenes::FindAll<NotiItem>()) heights.push_back(toast->object().Position().y);
        return heights;
    }

    static int IconsInFlight() {
        int count = 0;
        for (const PoolManager* pool : Scenes::FindAll<PoolManager>()) {
            // Pooled icons stay children of their pool after landing and are only switched off, so
            // the active ones are those in flight.
            for (const auto& icon : pool->object().Children()) count += icon->IsActive() ? 1 : 0;
        }
        return count;
    }

    Stage stage;
    std::vector<TagType> sounds;
};

}  // namespace

TEST_F(Overlays, APopupPopsInAndItsButtonClosesIt) {
    const Object& popup = PopupManager::ShowPopup<PlainPopup>().object();
    // The opening starts from nothing at once, not from full size for a first frame.
    EXPECT_EQ(popup.Find("mainUI")->Scale(), Vec2(0));
    stage.Run(0.5f);
    EXPECT_EQ(popup.Find("mainUI")->Scale(), Vec2(1));
    stage.Tap(popup.Find("closeBtn"));
    EXPECT_THAT(OpenNames(), ElementsAre());
    // The click and the closing each have a sound, and their order is left open.
    EXPECT_THAT(sounds, testing::UnorderedElementsAre(TagType::Click, TagType::Close));
}

TEST_F(Overlays, ClosingTakesTheNewestPopupThatStillLives) {
    PopupManager::ShowPopup<FancyPopup>();
    PopupManager::ShowPopup<PlainPopup>();
    EXPECT_THAT(OpenNames(), ElementsAre("FancyPopup", "PlainPopup"));
    // This opens a second PlainPopup and destroys it. It exists until the frame ends, but closing
    // has to pass over it and take the first one.
    PopupManager::ShowPopup<PlainPopup>().object().Destroy();
    PopupManager::HidePopup();
    EXPECT_THAT(OpenNames(), ElementsAre("FancyPopup"));
    PopupManager::HidePopup();
    // Nothing is open any more, so this third call does nothing and makes no sound: two popups,
    // two sounds.
    PopupManager::HidePopup();
    EXPECT_THAT(sounds, ElementsAre(TagType::Close, TagType::Close));
}

TEST_F(Overlays, APopupWithoutATemplateIsRefused) {
    EXPECT_THAT([] { PopupManager::ShowPopup<UnlistedPopup>(); },
                testing::ThrowsMessage<std::exception>("Ko tim thay popup"));
    // The refusal must not leave a half-made popup in the list.
    EXPECT_THAT(OpenNames(), ElementsAre());
}

TEST_F(Overlays, ADoubleTapChangesSceneOnceAndOnlyBehindTheCurtain) {
    Screen::SetPixelSize({1080, 2400});
    Object& screen = stage.Spawn("{components: [Canvas], children: {play: {extends: ui/button, anchor: bottom}}}");
    std::vector<Rect> curtainAtChange;
    screen.GetInChildren<Button>()->OnClick([&] {
        // The callback runs when the curtain is down but before the scene is loaded. It notes
        // where the curtain is, so the list also counts how often the change took place.
        GameUtil::ChangeScene("Next", LoadSceneMode::Single, [&] {
            EXPECT_FALSE(Scenes::IsLoaded("Next"));
            curtainAtChange.push_back(Scenes::Find<PopupUI>()->object().Find("curtain")->WorldRect());
        });
    });
    stage.Tap(screen.Find("play"));
    // The second tap comes while the first change is under way and must not start another.
    stage.Tap(screen.Find("play"));
    stage.Run(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    // The curtain's popup has outlived the old scene, which it must do to rise over the new one.
    EXPECT_THAT(OpenNames(), ElementsAre("ChangeSceneEffectPopup"));
    stage.Run(1);
    // Exactly one entry, equal to the whole screen: one change, and nothing left uncovered on a
    // tall display.
    EXPECT_THAT(curtainAtChange, ElementsAre(Screen::Bounds()));
    EXPECT_THAT(OpenNames(), ElementsAre());
}

TEST_F(Overlays, TheCurtainRisesEvenWhenTheChangeFails) {
    stage.expectedFaults = 1;
    // The exception is thrown at the moment of the change. It counts as the one expected fault,
    // and the popup must still go, or the screen would stay covered.
    GameUtil::ChangeSceneEffect([] { throw std::runtime_error("no way home"); });
    stage.Run(1.5f);
    EXPECT_THAT(OpenNames(), ElementsAre());
}

TEST_F(Overlays, ToastsStackDownwardsAndKeepTheirPlacesWhenOneEnds) {
    for (const char* text : {"one", "two", "three"}) {
        NotiManager::AddNoti(text);
        stage.Run(0.2f);
    }
    stage.Run(2.3f);
    // At 2.9 seconds all three are there, oldest first: newer toasts push the older ones down by
    // 100 each, so the newest is at 0.
    EXPECT_THAT(ToastHeights(), ElementsAre(-200, -100, 0));
    stage.Run(0.2f);
    // At 3.1 the first has had its time. The other two stay at -100 and 0 and do not close ranks.
    EXPECT_THAT(ToastHeights(), ElementsAre(-100, 0));
    stage.Run(0.5f);
    EXPECT_THAT(ToastHeights(), ElementsAre());
}

// The stack keeps clear of what the screen shows while a toast settles in, yet looks again only when that moves.
TEST_F(Overlays, AToastSearchesForItsPlaceOnlyWhenTheScreenOrTheStackChanges) {
    const auto searches = [] { return NotiManager::Instance->Searches(); };
    NotiManager::AddNoti("one");
    const int first = searches();
    stage.Run(0.2f);
    EXPECT_EQ(searches(), first);

    PopupManager::ShowPopup<PlainPopup>();
    stage.Run(0.2f);
    const int followed = searches();
    // The popup grows over several frames, and the stack follows it with more than one search.
    EXPECT_GT(followed, first + 1);
    NotiManager::AddNoti("two");
    // A new toast changes the stack once and costs exactly one search, as the popup has come to
    // rest.
    EXPECT_EQ(searches(), followed + 1);
}

TEST_F(Overlays, AFlightHasAtMostTwentyIconsAndCallsBackForEach) {
    // Tag, amount and expected icons: nothing for 0, a cap of 20 for 35, and none for a tag
    // without a flight of its own.
    const std::tuple<TagType, int, int> cases[] = {
        {TagType::Crown, 0, 0}, {TagType::Crown, 1, 1}, {TagType::Gem, 35, 20}, {TagType::Click, 5, 0}};
    for (const auto& [tag, quantity, icons] : cases) {
        int arrived = 0;
        EffectGetReward::ShowEffect(tag, quantity, {0, 0}, {400, 800}, [&] { ++arrived; });
        // Late enough for all icons to have set out and too early for one to have landed. The next
        // 0.6 seconds bring in the last, so that the following case starts with none in the air.
        stage.Run(0.95f);
        EXPECT_EQ(IconsInFlight(), icons) << quantity;
        stage.Run(0.6f);
        EXPECT_EQ(IconsInFlight(), 0) << quantity;
        EXPECT_EQ(arrived, icons) << quantity;
    }
}

TEST_F(Overlays, AGemFlightWaitsOutAPauseAndLandsOnItsTarget) {
    EffectGetReward::StartGemEffect(1, {-100, 50}, {400, 800});
    // The icon belongs to a pool and is switched off after landing, not destroyed, so the
    // reference still holds at the end.
    const Object& gem = *EffectGetReward::Instance->object().Find("gems")->Children().front();
    stage.Run(2);
    // Unlike the flights above, this one follows game time and stays at its start while the scale
    // is 0.
    EXPECT_EQ(gem.WorldPosition(), Vec2(-100, 50));
    Time::SetScale(1);
    stage.Run(1.6f);
    EXPECT_EQ(gem.WorldPosition(), Vec2(400, 800));
    EXPECT_FALSE(gem.IsActive());
}

TEST_F(Overlays, APoolGoesRoundAndIsFilledAgainOnlyOnceItsObjectsAreGone) {
    const std::string pool = "{components: [PoolManager], tagType: BlockDMG, template: ui/image, quantity: 2}";
    Object& first = stage.Spawn(pool);
    const Object& second = stage.Spawn(pool);
    stage.Frame();
    // The first pool already serves this tag, so the second one makes no objects of its own.
    EXPECT_TRUE(second.Children().empty());
    // With two objects the third request gets the first one again, even though nobody gave it
    // back.
    for (const int index : {0, 1, 0}) {
        EXPECT_EQ(PoolManager::GetObject(TagType::BlockDMG), first.Children()[index].get());
    }

    first.Destroy();
    stage.Frame();
    // The second pool does not step in when the first is gone. Only a pool spawned afterwards
    // fills itself and serves the tag.
    EXPECT_EQ(PoolManager::GetObject(TagType::BlockDMG), nullptr);
    const Object& third = stage.Spawn(pool);
    stage.Frame();
    EXPECT_EQ(PoolManager::GetObject(TagType::BlockDMG), third.Children().front().get());
}
