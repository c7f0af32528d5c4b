/*
 * Keeps one player function in the run's state and passes sounds to it; connecting again replaces
 * it.
 */
#include "framework/ui/ui_sounds.h"

#include "engine/core/run_state.h"

namespace {

struct SoundHook {
    std::function<void(TagType)> player;
};

}  // namespace

void UiSounds::Connect(std::function<void(TagType)> player) { RunState<SoundHook>().player = std::move(player); }

void UiSounds::Play(TagType sound) {
    // An empty std::function throws when called, hence the test.
    if (const auto& player = RunState<SoundHook>().player) player(sound);
}
