/*
 * Loads scenes by name in two stages and answers questions about the loaded ones. LoadAsync queues
 * a blueprint, and ActivateLoaded later builds and wakes the queued scenes whose activation is
 * allowed. The queue and the caller's SceneLoad share one state, through which activation can be
 * held back.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"

struct SceneLoad::State {
    const Blueprint* scene;
    LoadSceneMode mode;
    bool allowed = true;
    bool done = false;
};

namespace {

struct PendingLoads {
    std::vector<std::shared_ptr<SceneLoad::State>> loads;
};

Object* FindScene(std::string_view name) {
    for (const auto& scene : World::Get().AllScenes()) {
        // A destroyed scene is passed over, so it counts as unloaded at once although it lasts
        // until destruction runs.
        if (!name.empty() && scene->Name() == name && !scene->IsDestroyed()) return scene.get();
    }
    return nullptr;
}

void Activate(SceneLoad::State& load) {
    World& world = World::Get();
    if (load.mode == LoadSceneMode::Single) {
        for (const auto& scene : world.AllScenes()) {
            if (scene.get() != &world.KeptScene()) scene->Destroy();
        }
        // Destroy alone would leave the old scenes until the end of the frame; this removes them
        // before the new one is built.
        world.RunDestruction();
    }
    Object& scene = world.AddScene(load.scene->BuildInert());
    // Must come before Wake, so that objects created without a parent while the scene wakes land
    // in the new scene.
    if (load.mode == LoadSceneMode::Single) world.SetActiveScene(scene);
    load.done = true;
    World::Wake(scene);
}

}  // namespace

void SceneLoad::AllowActivation(bool allowed) const {
    if (state) state->allowed = allowed;
}

SceneLoad Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    // The blueprint is finished here, so a wrong name fails at the call and not at activation.
    const Blueprint* scene = TemplateLibrary::FindScene(name);
    if (!scene) throw std::invalid_argument("there is no scene called " + std::string(name));
    auto& loads = RunState<PendingLoads>().loads;
    return SceneLoad(loads.emplace_back(std::make_shared<SceneLoad::State>(SceneLoad::State{scene, mode})));
}

void Scenes::Unload(std::string_view name) {
    if (Object* scene = FindScene(name)) scene->Destroy();
}

bool Scenes::IsLoaded(std::string_view name) { return FindScene(name) != nullptr; }

void Scenes::SetActive(std::string_view name) {
    if (Object* scene = FindScene(name)) World::Get().SetActiveScene(*scene);
}

std::string Scenes::ActiveName() { return World::Get().ActiveScene().Name(); }

std::vector<Object*> Scenes::Roots() {
    std::vector<Object*> roots;
    for (const auto& scene : World::Get().AllScenes()) {
        for (const auto& root : scene->Children()) roots.push_back(root.get());
    }
    return roots;
}

void Scenes::ActivateLoaded() {
    auto& loads = RunState<PendingLoads>().loads;
    // Waking a scene may request further loads. They join behind the count and wait for the next
    // call, and a load that is not allowed does not hold up later ones.
    for (std::size_t i = 0, count = loads.size(); i < count; ++i) {
        if (loads[i]->allowed) Activate(*loads[i]);
    }
    std::erase_if(loads, [](const auto& load) { return load->done; });
}
