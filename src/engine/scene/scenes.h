#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

enum class LoadSceneMode { Single, Additive };

// A scene on its way. It comes alive at the start of a later frame, once its activation is allowed.
class SceneLoad {
public:
    struct State;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

    void AllowActivation(bool allowed) const;

private:
    std::shared_ptr<State> state;
};

// The scene "Home" is the file data/scenes/Home.yaml, whose children are its roots.
namespace Scenes {

// Throws for a scene that does not exist. A single scene replaces the loaded ones and becomes the active scene.
SceneLoad LoadAsync(std::string_view name, LoadSceneMode mode);
// At the end of the frame. Does nothing for a scene that is not loaded.
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);
// Objects made without a parent go to the active scene.
void SetActive(std::string_view name);
std::string ActiveName();

// The roots of every loaded scene, and the objects kept across loads.
std::vector<Object*> Roots();

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (const Object* root : Roots()) {
        if (!includeInactive && !root->IsActive()) continue;
        for (T* found : root->GetAllInChildren<T>(includeInactive)) {
            if (!found->object().IsDestroyed()) all.push_back(found);
        }
    }
    return all;
}

template <class T>
T* Find(bool includeInactive = false) {
    const std::vector<T*> all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

void ActivateLoaded();

}  // namespace Scenes
