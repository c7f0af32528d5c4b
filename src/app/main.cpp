#include <iostream>
#include <random>

#include "app/command_line.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"

namespace {

void RunFrame(Window& window, float seconds) {
    const std::vector<InputEvent> input = window.PollEvents();
    if (!window.IsMinimized()) Screen::SetPixelSize(window.PixelSize());
    Engine::SetPaused(window.IsMinimized() || !window.HasFocus());
    Engine::RunFrame(seconds, input);
    window.SetTextInput(Input::Focused() != nullptr);
    window.SetScreenSleep(!Engine::Host().screenNeverSleeps);
    if (window.IsMinimized()) return;
    Engine::Draw(window.GetRenderer());
    window.Present();
}

void Play(const LaunchOptions& options) {
    Window window("Crownmarch");
    window.SetIcon(Sprites::Find("icons/app"));
    Audio::Start(true);
    Random::Seed(std::random_device()());
    App::Start(options);

    FramePacer pacer;
    RunFrame(window, 0);
    Log::Message("The first frame is shown");
    while (!window.WantsToQuit()) RunFrame(window, pacer.WaitForNextFrame(Engine::Host().targetFrameRate));
    // While the window still catches signals, so that a second one cannot cut the save short.
    Engine::ShutDown();
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    bool checkOnly = false;
    CLI::App commandLine("Crownmarch: raise an army and march on the crown.", "crownmarch");
    AddLaunchOptions(commandLine, options);
    commandLine.add_flag("--check-data", checkOnly, "Only checks the authored data");
    CLI11_PARSE(commandLine, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        App::LoadData(options);
        if (checkOnly) {
            std::cout << "The data is sound.\n";
        } else {
            Play(options);
        }
    } catch (const std::exception& error) {
        std::cerr << "crownmarch: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    Engine::ShutDown();
    return status;
}
