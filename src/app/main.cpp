#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <random>

#include "app/command_line.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"

namespace {

void RunFrame(Window& window, float seconds, RestingPace& pace) {
    const std::vector<InputEvent> input = window.PollEvents();
    if (!window.IsHidden()) Screen::SetPixelSize(window.PixelSize());
    Engine::RunFrame(seconds, input);
    window.SetTextInput(Input::Focused() != nullptr);
    window.SetScreenSleep(!Engine::Host().screenNeverSleeps);
    if (window.IsHidden()) return;
    Engine::Draw(window.GetRenderer());
    pace.Note(seconds, !input.empty(), Engine::IsWorldMoving(), window.GetRenderer().RedrawnShare());
    window.Present();
}

// As an app on a phone, the game stops while it cannot be seen: no game time, no countdown, no drawing. A window that
// only lost the focus plays on.
void SleepWhileHidden(Window& window, FramePacer& pacer) {
    if (!window.IsHidden()) return;
    Engine::Sleep([&] {
        window.WaitWhileHidden();
        return pacer.Restart();
    });
}

// Each takes a good part of the start. A window knows nothing of the game's state, so that has one user at a time.
std::unique_ptr<Window> OpenWhileLoadingData(const LaunchOptions& options) {
    std::future<void> loading = std::async(std::launch::async, App::LoadData, options);
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("Crownmarch");
    } catch (const std::exception&) {
        // A mistake in the data is reported even where there is no display.
        loading.get();
        throw;
    }
    loading.get();
    return window;
}

void Play(Window& window, const LaunchOptions& options) {
    window.SetIcon(Sprites::Find("icons/app"));
    window.GetRenderer().SetRedraw(Settings::Get<Redraw>("render.redraw"));
    Audio::Start(true);
    Random::Seed(std::random_device()());
    App::Start(options);

    FramePacer pacer;
    RestingPace pace;
    RunFrame(window, 0, pace);
    Log::Message("The first frame is shown");
    while (!window.WantsToQuit()) {
        SleepWhileHidden(window, pacer);
        if (window.WantsToQuit()) break;
        const Engine::HostSettings& host = Engine::Host();
        RunFrame(window, pacer.WaitForNextFrame(pace.FrameRate(host.targetFrameRate, host.restingFrameRate)), pace);
    }
    // While the window still catches signals, so that a second one cannot cut the save short.
    Engine::ShutDown();
}

// Set as main returns. An exit() before that comes from a library that gives up, as the windowing library does when
// the display goes away, and destroying the static objects that background threads still wait on would never end.
bool isReturning = false;

void EndAtOnceUnlessReturning(int status, void* /*unused*/) {
    if (isReturning) return;
    // As after a kill: what the writer has not committed is lost.
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    bool checkOnly = false;
    CLI::App commandLine("Crownmarch: raise an army and march on the crown.", "crownmarch");
    AddLaunchOptions(commandLine, options);
    commandLine.add_flag("--check-data", checkOnly, "Only checks the authored data");
    CLI11_PARSE(commandLine, argc, argv);
    on_exit(EndAtOnceUnlessReturning, nullptr);

    int status = EXIT_SUCCESS;
    std::string refusal;
    try {
        if (checkOnly) {
            App::LoadData(options);
            std::cout << "The data is sound.\n";
        } else {
            Play(*OpenWhileLoadingData(options), options);
        }
    } catch (const std::exception& error) {
        std::cerr << "crownmarch: " << error.what() << '\n';
        status = EXIT_FAILURE;
        if (!checkOnly) refusal = error.what();
    }
    Engine::ShutDown();
    // Once nothing is left to save.
    if (!refusal.empty()) Window::ShowError("Crownmarch has stopped", refusal);
    isReturning = true;
    return status;
}
