#include "engine/scene/component.h"

#include "engine/scene/faults.h"
#include "engine/scene/world.h"

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    owner->RequestLayout();
    RefreshRunning();
}

void Component::Remove() {
    if (std::exchange(removed, true)) return;
    World::Get().RemoveLater(*this);
}

Routine Component::After(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

void Component::CreateIfDue() {
    if (created || ended || !owner->IsActive()) return;
    created = true;
    RunHook(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool value = created && enabled && !ended && owner->IsActive();
    if (running == value) return;
    running = value;
    if (running && !started) World::Get().StartLater(*this);
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
    Faults::Guard(owner, [&] { (this->*hook)(); });
}
