/*
 * Sends random taps, drags, typing and waits to a Driver, and throws when game code has thrown or
 * no way onwards turns up. Play repeats Act and now and then hands over to FindWay, which taps
 * until a goal holds. Both choose controls through Aim, but Act shares one set of tap counts while
 * FindWay starts a new one per call. The choices draw on one generator, so a draw that is added or
 * moved changes the rest of the run.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include "battle/game_manager.h"
#include "engine/core/log.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "framework/ui/popup_manager.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "save/session_player.h"

namespace {

// How long it may potter about in popups before it has to show that there is a way out.
constexpr float WANDERING_SECONDS = 20;
constexpr float BETWEEN_TRIES = 0.4f;
constexpr std::string_view TYPED[] = {"Ann", " ", "<b>", "{}%s", "Żółć 王", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

Vec2 PixelOf(const Control& control) { return Screen::CanvasToPixels() * control.object().WorldPosition(); }

const Control* WithinReach(std::string_view target) {
    const Control* control = FindControl(target);
    return control && control->IsInteractable() && IsReachable(*control) ? control : nullptr;
}

// Time runs, and the player is free to go elsewhere.
bool IsMoving() {
    if (Time::RunningScale() <= 0 || !PopupManager::OpenPopups().empty()) return false;
    // Without a GameManager there is no battle, and a battleTab within reach is the sign that the
    // player is free.
    if (!GameManager::Instance) return WithinReach("battleTab");
    return GameManager::IsPlaying() && (SessionPref::IsTutorial() || WithinReach("pauseBtn"));
}

std::string Whereabouts() {
    std::string place = Scenes::ActiveName();
    for (const PopupUI* popup : PopupManager::OpenPopups()) place += ", " + popup->object().Name();
    return fmt::format("{}, time scale {}", place, Time::RunningScale());
}

}  // namespace

// The fault count at this point is the baseline, so exceptions from before the monkey existed do
// not end its run.
Monkey::Monkey(Driver& driver)
    : driver(driver),
      random(RandomGenerator(driver.Options().seed).Bits() + Time::Frame()),
      earlierExceptions(Faults::Count()) {}

void Monkey::Play(int actions) {
    double lastMoving = Time::RealNow();
    for (int action = 0; action < actions; ++action) {
        Act();
        CheckForExceptions();
        // Counts from the last time GetMoving succeeded. Moments in which the game happened to be
        // moving in between do not reset it.
        if (Time::RealNow() - lastMoving < WANDERING_SECONDS) continue;
        GetMoving();
        lastMoving = Time::RealNow();
    }
    GetMoving();
}

void Monkey::GetMoving() { FindWay("gets the game moving", IsMoving); }

void Monkey::FindWay(std::string_view what, const std::function<bool()>& goal,
                     std::span<const std::string_view> signposts) {
    const double deadline = Time::RealNow() + DEAD_END_SECONDS;
    TapCounts tries;
    while (!goal()) {
        if (Time::RealNow() > deadline) {
            throw PlaytestError(
                fmt::format("dead end: for {} s no control {} ({})", DEAD_END_SECONDS, what, Whereabouts()));
        }
        const auto signpost = std::ranges::find_if(signposts, WithinReach);
        // With its own counts and a whim of 0, Aim tries the least tapped controls first, whatever
        // Act has tapped before.
        driver.TapAt(signpost != signposts.end() ? PixelOf(*WithinReach(*signpost)) : Aim(tries, 0));
        driver.WaitUntil(goal, BETWEEN_TRIES);
        CheckForExceptions();
    }
}

void Monkey::Act() {
    if (Input::Focused() && random.Range(0, 2) == 0) driver.Type(std::string(random.Pick(TYPED)));
    const int roll = random.Range(0, 100);
    if (roll < 55) {
        driver.TapAt(Aim());
    } else if (roll < 67) {
        const Vec2 pixel = Aim();
        driver.TapAt(pixel);
        driver.TapAt(pixel);
    } else if (roll < 75) {
        const Vec2 first = Aim();
        // Rolls 67 to 70 tap one spot twice, 71 to 74 aim a second time. Both aims see the same
        // screen, as no frame runs between them.
        TapTwiceInOneFrame(first, roll < 71 ? first : Aim());
    } else if (roll < 83) {
        driver.TapAt(Anywhere());
    } else if (roll < 90) {
        // Drawn in a statement of its own, because C++ leaves the order in which arguments are
        // evaluated open, and the run must be repeatable.
        const Vec2 from = roll < 87 ? Aim() : Anywhere();
        driver.Drag(from, Anywhere());
    } else {
        // The long wait sees a video to its end.
        driver.Wait(roll < 99 ? random.Range(0.0f, 1.0f) : 6);
    }
}

// As after a slow frame.
void Monkey::TapTwiceInOneFrame(Vec2 first, Vec2 second) {
    using enum InputEvent::Kind;
    driver.Frame({{Press, first}, {Release, first}, {Press, second}, {Release, second}});
}

Vec2 Monkey::Aim() { return Aim(taps, 1); }

Vec2 Monkey::Aim(TapCounts& counts, float whim) {
    std::vector<std::pair<float, const Control*>> ranked;
    for (const Sight::Tappable& seen : Sight::Now().controls) {
        const float tapped = static_cast<float>(counts[seen.control->object().Path()]);
        // The lowest rank wins. With whim 0 it is the tap count plus a random fraction, which
        // settles ties. With whim 1 the random value is stretched by the count: after 3 taps a
        // draw of 0.2 ranks 0.8 and still beats an untapped control that drew 0.9.
        ranked.emplace_back(tapped * (1 - whim) + random.Value() * (1 + tapped * whim), seen.control);
    }
    // Compares ranks alone. Letting the pointers decide ties would make the order depend on memory
    // addresses.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [rank, control] : ranked) {
        // Passed over without being counted, so a covered control keeps its rank for when it is
        // uncovered.
        if (!IsReachable(*control)) continue;
        ++counts[control->object().Path()];
        Log::Message("The monkey aims at {} in frame {}", control->object().Path(), Time::Frame());
        return PixelOf(*control);
    }
    return Anywhere();
}

// Braces evaluate from left to right, so x gets the first draw and y the second. Parentheses would
// not promise that.
Vec2 Monkey::Anywhere() { return Screen::PixelSize() * Vec2{random.Value(), random.Value()}; }

void Monkey::CheckForExceptions() const {
    if (Faults::Count() == earlierExceptions) return;
    throw PlaytestError(fmt::format("game code threw; the log says where ({})", Whereabouts()));
}
