/*
 * Drives a run of the game: loading, frames, drawing, sleep and shutdown. RunFrame moves the
 * clock, hands out input, catches up on fixed physics steps and then runs the once-a-frame
 * updates, while Draw is a separate call that advances nothing. The pause flag and the fixed clock
 * live in RunState, so ShutDown drops them and another run starts afresh.
 */
#include "engine/engine.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/prefs.h"
#include "engine/render/renderer.h"
#include "engine/scene/faults.h"
#include "engine/scene/pause_listener.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_library.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace {

struct Attention {
    bool paused = false;
};

struct FixedClock {
    // The game time that fixed steps have covered so far, which never passes Time::Now() by
    // stepping.
    double stepped = 0;
};

void RunFixedSteps(World& world) {
    double& stepped = RunState<FixedClock>().stepped;
    // A long frame takes several steps and a short one perhaps none. If the step were 0.02 s, 0.05
    // s of game time would give two steps and leave 0.01 s, so bodies would be interpolated at
    // 0.5.
    while (stepped + Time::FIXED_STEP <= Time::Now()) {
        stepped += Time::FIXED_STEP;
        world.RunFixedUpdates();
        Physics::Step();
    }
    Physics::Interpolate(static_cast<float>(Time::Now() - stepped) / Time::FIXED_STEP);
}

}  // namespace

Engine::HostSettings& Engine::Host() { return RunState<HostSettings>(); }

bool Engine::IsWorldMoving() { return Time::RunningScale() > 0 && RigidBody::AnyRunning(); }

void Engine::LoadData(const std::filesystem::path& dataFolder) {
    Sprites::Load(dataFolder / "art");
    const std::filesystem::path layers = dataFolder / "physics.yaml";
    // The layer file is optional. It is read before the templates because a layer's name can be
    // looked up only once the table holds it.
    if (std::filesystem::exists(layers)) Layers::Load(DataNode::Load(layers, layers.filename()));
    ClipSet::LoadAll(dataFolder);
    TemplateLibrary::Load(dataFolder);
}

void Engine::RunFrame(float realSeconds, std::span<const InputEvent> input) {
    World& world = World::Get();
    Time::BeginFrame(realSeconds);
    Scenes::ActivateLoaded();
    // Input goes out before the fixed steps and updates, so they can answer it in the same frame.
    Input::Dispatch(input);
    RunFixedSteps(world);
    world.RunUpdates();
    Routines::Update();
    Tween::UpdateAll();
    ClipPlayer::UpdateAll();
    ParticleSystem::UpdateAll();
    // Starts and destruction wait until the updates, tweens, clips and particles have run, and
    // layout comes last to see what they leave.
    world.RunStarts();
    world.RunDestruction();
    Prefs::Commit();
    Canvas::LayOutAll();
}

void Engine::SetPaused(bool paused) {
    // The new value is stored before the listeners hear of it, so a listener that sets the same
    // value again returns here.
    if (std::exchange(RunState<Attention>().paused, paused) == paused) return;
    for (const Object* root : Scenes::Roots()) {
        for (PauseListener* listener : root->GetAllInChildren<PauseListener>()) {
            Faults::Guard(root, [&] { listener->OnApplicationPause(paused); });
        }
    }
}

void Engine::Sleep(const std::function<double()>& sleep) {
    // Pausing comes before the flush, so what the listeners save on pause can still reach the
    // disk. A failed flush is only logged, and the sleep goes ahead.
    SetPaused(true);
    if (!Prefs::Flush()) Log::Warning("The save could not reach the disk before the game went to sleep");
    Audio::SetAsleep(true);
    Log::Message("The game sleeps while it cannot be seen");
    const double seconds = sleep();
    Log::Message("The game wakes after {:.1f} s", seconds);
    Time::Skip(seconds);
    Audio::SetAsleep(false);
    SetPaused(false);
}

void Engine::Draw(Renderer& renderer) {
    const Camera* camera = Camera::Main();
    renderer.BeginFrame(camera ? camera->background : Palette::INK);
    if (camera) camera->Draw(renderer);
    // Canvases are drawn after the camera's view, and also when there is no camera.
    Canvas::DrawAll(renderer);
    renderer.EndFrame();
}

void Engine::ShutDown() {
    World::Get().DestroyEverything();
    Prefs::Commit();
    // Comes last, since destroying objects and committing the save may still use the run's state.
    EndRun();
}
