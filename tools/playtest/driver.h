#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/core/action.h"
#include "engine/platform/input_event.h"

class Control;
class Object;
class TempFolder;
class Window;

// The game did not let the player do what was asked.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // Without a save folder the driver uses a temporary one.
    LaunchOptions launch;
    std::uint64_t seed = 1;
    std::string clock = "2026-03-01T09:00:00Z";
    Vec2 size{1080, 1920};
    int fps = 60;
    std::string firstScene = App::FIRST_SCENE;
    // Runs on the first start only, with the data loaded and the save open, before the first frame.
    Action prepare;
    // The caller has run App::LoadData for the first start.
    bool isDataLoaded = false;
    // Runs what other threads do between frames only, so that a run does not depend on their speed.
    bool waitsForThreads = true;
};

// The whole game without a window, on simulated time, played through the same input path as a finger.
// There can be one at a time. Targets are explained in sight.h, and raw points are pixels from the top left.
class Driver {
public:
    static constexpr float PATIENCE = 30;

    explicit Driver(DriverOptions chosen = {});
    ~Driver();

    // Quits as the game does, and starts it again on the same save after that much time.
    void Restart(std::int64_t secondsLater = 0);

    void Frame(std::vector<InputEvent> input = {});
    void Wait(float seconds);
    // Whether the condition came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = PATIENCE);
    // Until the control is enabled, within reach and at rest.
    void Await(std::string_view target, float seconds = PATIENCE);

    void Tap(std::string_view target);
    void Tap(const Control& control);
    // Gives false for what is no control, is disabled or is covered.
    bool TryTap(const Object& object);
    void AwaitAndTap(std::string_view target, float seconds = PATIENCE);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel);
    void Type(std::string text);

    // Of the label, as the game set it.
    static std::string Text(std::string_view target);
    // Draws the frame, and opens the offscreen window the first time.
    Window& Draw();
    void Shot(const std::string& file);

    const DriverOptions& Options() const { return options; }

private:
    void Start();
    void Stop();

    DriverOptions options;
    std::unique_ptr<TempFolder> temporarySave;
    std::unique_ptr<Window> window;
};
