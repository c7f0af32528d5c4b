/*
 * Runs component hooks from rosters of waiting work. Components queued by StartLater get OnStart
 * and then join both update rosters, and each round of updates or fixed updates begins with the
 * starts still due. Destruction is only queued when asked for; RunDestruction later runs OnDestroy
 * and then frees what was queued.
 */
#include "engine/scene/world.h"

#include "engine/core/run_state.h"

World& World::Get() { return RunState<World>(); }

World::World() { Wake(AddScene(std::unique_ptr<Object>(new Object("")))); }

Object& World::ActiveScene() const {
    if (activeScene && !activeScene->IsDestroyed()) return *activeScene;
    // Index 0 is the kept scene, which serves only when no other scene is left.
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        if (!scenes[i]->IsDestroyed()) return *scenes[i];
    }
    return KeptScene();
}

void World::RunStarts() {
    // An OnStart hook may queue further components, so this goes round until none is left.
    while (!starting.IsEmpty()) {
        starting.Filter([this](Component& component) {
            // A component that is not live is dropped here, and needs another StartLater to get
            // its start.
            if (component.started || !component.IsLive()) return false;
            // Set before the hook runs, so that a component queued twice starts once and joins
            // each roster once.
            component.started = true;
            updating.Add(component);
            fixedUpdating.Add(component);
            component.RunHook(&Component::OnStart);
            return false;
        });
    }
}

void World::RunFixedUpdates() {
    RunStarts();
    fixedUpdating.Filter([](Component& component) {
        if (component.IsLive()) component.RunHook(&Component::OnFixedUpdate);
        // A component that is merely not live is skipped but stays; one whose flag is off leaves
        // the roster.
        return component.fixedUpdates;
    });
}

void World::RunUpdates() {
    RunStarts();
    updating.Filter([](Component& component) {
        if (component.IsLive()) component.RunHook(&Component::OnUpdate);
        return component.updates;
    });
}

void World::RunDestruction() {
    // OnDestroy hooks may doom more objects or components, even of the kind already handled in
    // this pass.
    while (!doomedComponents.IsEmpty() || !doomedObjects.IsEmpty()) {
        doomedComponents.Filter([](Component& component) {
            End({&component});
            std::erase_if(component.owner->components, [&](const auto& entry) { return entry.get() == &component; });
            return false;
        });
        doomedObjects.Filter([this](Object& object) {
            EndTree(object);
            Delete(object);
            return false;
        });
    }
}

// Scenes go before the kept objects, whose services their hooks may still call.
void World::DestroyEverything() {
    for (std::size_t i = scenes.size() - 1; i > 0; --i) scenes[i]->Destroy();
    RunDestruction();
    KeptScene().DestroyChildren();
    RunDestruction();
}

void World::End(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->ended = true;
        component->RefreshRunning();
    }
    // The whole batch is marked as ended before the first hook, so no OnDestroy finds a neighbour
    // from the batch still unmarked.
    for (Component* component : components) {
        if (component->created) component->RunHook(&Component::OnDestroy);
    }
}

// The hooks may create more below it, which must not be deleted while still running.
void World::EndTree(const Object& object) {
    while (true) {
        std::vector<Component*> living = object.GetAllInChildren<Component>(true);
        std::erase_if(living, [](const Component* component) { return component->ended; });
        if (living.empty()) return;
        End(living);
    }
}

void World::Delete(Object& object) {
    if (object.parent) {
        object.Detach();
    } else {
        std::erase_if(scenes, [&](const auto& scene) { return scene.get() == &object; });
    }
}
