#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

// Owns every object and runs the hooks of their components. Game code goes through Scenes instead.
class World {
public:
    static World& Get();
    World();

    // A scene is an object without a parent, whose children are the roots. The first holds what is kept across loads.
    const std::vector<std::unique_ptr<Object>>& AllScenes() const { return scenes; }
    Object& KeptScene() const { return *scenes.front(); }
    Object& ActiveScene() const;
    void SetActiveScene(Object& scene) { activeScene = scene; }
    // Its objects stay inactive until it is woken.
    Object& AddScene(std::unique_ptr<Object> scene) { return *scenes.emplace_back(std::move(scene)); }
    static void Wake(Object& scene) { scene.RefreshActive(); }

    void StartLater(Component& component) { starting.Add(component); }
    void DestroyLater(Object& object) { doomedObjects.Add(object); }
    void RemoveLater(Component& component) { doomedComponents.Add(component); }

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunDestruction();
    void DestroyEverything();

private:
    static void End(const std::vector<Component*>& components);
    static void EndTree(const Object& object);
    void Delete(Object& object);

    std::vector<std::unique_ptr<Object>> scenes;
    Handle<Object> activeScene;
    Roster<Component> starting;
    Roster<Component> updating;
    Roster<Component> fixedUpdating;
    Roster<Component> doomedComponents;
    Roster<Object> doomedObjects;
};
