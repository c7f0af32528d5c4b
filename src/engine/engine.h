#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "engine/platform/input_event.h"

class Renderer;

// One run of the game, from its data to its end, with or without a window.
namespace Engine {

// What the game asks of whatever hosts it.
struct HostSettings {
    int targetFrameRate = 60;
    // For a screen at rest, as RestingPace tells it. 0 or less keeps the target rate.
    int restingFrameRate = 0;
    bool screenNeverSleeps = false;
};
HostSettings& Host();
// Whether anything that plays out in game time can move: game time runs, and bodies with it.
bool IsWorldMoving();

// Reads the pictures, templates and scenes. Throws DataError.
void LoadData(const std::filesystem::path& dataFolder);
void RunFrame(float realSeconds, std::span<const InputEvent> input = {});
// Tells the components when the player has left the application, or come back. Saying the same again does nothing.
void SetPaused(bool paused);
// For while the application cannot be seen: the components hear that it is paused and the save reaches the disk.
// Then nothing runs until `sleep` returns the seconds that it slept, which real time skips, and the components hear
// that the player is back. The host's next frame should count only the time since.
void Sleep(const std::function<double()>& sleep);
void Draw(Renderer& renderer);
// Destroys every object, writes the save and drops all state. Another run may follow.
void ShutDown();

}  // namespace Engine
