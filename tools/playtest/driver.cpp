/*
 * Runs the game without a player: it owns the simulated clock, feeds in input and advances the
 * engine frame by frame. Waits, taps, drags and typing all go through Frame, so game time moves
 * only when a command asks for it. Start and Stop bracket a run, and Restart repeats them on the
 * same save folder. Pictures are drawn only on demand.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/engine.h"
#include "engine/platform/calendar.h"
#include "engine/platform/settings.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/window.h"
#include "engine/platform/worker.h"
#include "engine/ui/screen.h"
#include "playtest/sight.h"
#include "services/analytics/analytics_service.h"

Driver::Driver(DriverOptions chosen) : options(std::move(chosen)) {
    if (options.launch.saveDir.empty()) {
        temporarySave = std::make_unique<TempFolder>();
        options.launch.saveDir = temporarySave->Path();
    }
    Start();
}

Driver::~Driver() { Stop(); }

void Driver::Restart(std::int64_t secondsLater) {
    // Taken before Stop, while the simulated clock still holds the run's time. Start parses it
    // back from the text.
    options.clock = Calendar::UtcNow().AddSeconds(secondsLater).FormatIso();
    // Another seed, so the new run does not repeat the random numbers of the last.
    ++options.seed;
    Stop();
    Start();
}

void Driver::Start() {
    const std::optional<DateTime> clock = DateTime::ParseIso(options.clock);
    if (!clock) throw PlaytestError("expected a clock such as 2026-03-01T09:00:00Z");
    try {
        // Clock, seed and worker mode are set before the data and the app start, so that these
        // already run under them.
        Calendar::Simulate(*clock);
        Random::Seed(options.seed);
        Worker::HoldJobs(options.waitsForThreads);
        Screen::SetPixelSize(options.size);
        // The exchange clears the flag, so data loaded beforehand serves the first start only and
        // a restart loads it again.
        if (!std::exchange(options.isDataLoaded, false)) App::LoadData(options.launch);
        App::Start(options.launch, options.firstScene);
        Audio::Record(true);
        RunState<AnalyticsService>().Record(true);
        // Taken out of the options, so it runs once and not again on a restart.
        if (const Action prepare = std::exchange(options.prepare, nullptr)) prepare();
        Frame();
    } catch (...) {
        // If the constructor throws, the destructor does not run, so what was begun is shut down
        // here.
        Stop();
        throw;
    }
}

// The window goes first, since it remembers the run's pictures.
void Driver::Stop() {
    window.reset();
    Engine::ShutDown();
    Worker::HoldJobs(false);
}

void Driver::Frame(std::vector<InputEvent> input) {
    // Finishes the background jobs first, so that their results arrive in the same frame on each
    // run.
    if (options.waitsForThreads) Worker::SettleAll();
    Calendar::Advance(1.0 / options.fps);
    Engine::RunFrame(1 / static_cast<float>(options.fps), input);
}

void Driver::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after the last: 2 s at 50 frames a
    // second is up to 100 frames and 101 checks. With 0 s it is checked once and no frame runs.
    for (int frames = RoundToInt(static_cast<double>(seconds) * options.fps); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Await(std::string_view target, float seconds) {
    std::optional<Vec2> lastCenter;
    const auto isReady = [&] {
        const Control* control = FindControl(target);
        const bool canTap = control && control->IsInteractable() && BringWithinReach(*control);
        const auto center = canTap ? std::optional(control->object().WorldPosition()) : std::nullopt;
        const bool atRest = center && lastCenter && glm::distance(*center, *lastCenter) < 2;
        // Also cleared when the control cannot be tapped, so after a timeout it tells whether the
        // last look found it within reach.
        lastCenter = center;
        return atRest;
    };
    // It takes two looks to see that something is at rest. What never rests can still be tapped.
    if (WaitUntil(isReady, std::max(seconds, 1 / static_cast<float>(options.fps))) || lastCenter) return;
    throw PlaytestError(fmt::format("{} could not be tapped within {} s", target, seconds));
}

void Driver::Tap(std::string_view target) {
    const Control* control = FindControl(target);
    if (!control) throw PlaytestError(fmt::format("no control matches {}", target));
    Tap(*control);
}

void Driver::Tap(const Control& control) {
    if (!BringWithinReach(control)) throw PlaytestError(control.object().Path() + " is covered");
    TapAt(Screen::CanvasToPixels() * control.object().WorldPosition());
}

// For callers that can do without the tap: where Tap throws, this gives false and sends no input.
bool Driver::TryTap(const Object& object) {
    const Control* control = object.Get<Control>();
    if (!control || !control->IsInteractable() || !BringWithinReach(*control)) return false;
    Tap(*control);
    return true;
}

void Driver::AwaitAndTap(std::string_view target, float seconds) {
    Await(target, seconds);
    Tap(target);
}

void Driver::TapAt(Vec2 pixel) {
    // Press and release need a frame each to be seen as two events. The last frame lets the game
    // react before the caller looks.
    Frame({{InputEvent::Kind::Press, pixel}});
    Frame({{InputEvent::Kind::Release, pixel}});
    Frame();
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    // The move lasts about a third of a second: 20 steps at 60 frames a second. At least one step
    // keeps the division below valid.
    const int steps = std::max(options.fps / 3, 1);
    Frame({{InputEvent::Kind::Press, fromPixel}});
    for (int step = 1; step <= steps; ++step) {
        Frame(
            {{InputEvent::Kind::Move, Lerp(fromPixel, toPixel, static_cast<float>(step) / static_cast<float>(steps))}});
    }
    Frame({{InputEvent::Kind::Release, toPixel}});
}

void Driver::Type(std::string text) { Frame({{.kind = InputEvent::Kind::Text, .text = std::move(text)}}); }

std::string Driver::Text(std::string_view target) {
    const Label* label = FindLabel(target);
    if (!label) throw PlaytestError(fmt::format("no text matches {}", target));
    return label->Text();
}

Window& Driver::Draw() {
    // Made at the first picture and kept until Stop, so a run without pictures never needs a
    // window.
    if (!window) {
        window = Window::Offscreen(options.size);
        window->GetRenderer().SetRedraw(Settings::Get<Redraw>("render.redraw"));
    }
    Engine::Draw(window->GetRenderer());
    return *window;
}

void Driver::Shot(const std::string& file) { Draw().GetRenderer().SavePng(file); }
