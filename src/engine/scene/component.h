#pragma once

#include <concepts>
#include <functional>

#include "engine/core/action.h"
#include "engine/core/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

class Fields;

// One behaviour of an object. A class that templates can name also needs REGISTER_COMPONENT (authoring.h).
class Component : public Tracked {
public:
    // Names the authored fields. It also runs on inert copies when the data is checked, so it does nothing else.
    virtual void Declare(Fields& /*fields*/) {}

    Object& object() const { return *owner; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an active object.
    bool IsRunning() const { return running; }
    // Takes this component alone off its object, at the end of the frame.
    void Remove();

    // Routines and delayed calls go on while the object is inactive, and end when the component is destroyed.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() const { Routines::StopAll(*this); }
    // Calls the member after that much game time.
    template <class Self>
    RoutineHandle Invoke(void (Self::*member)(), float seconds) {
        return StartRoutine(After(seconds, Callback(member)));
    }

    // A member, or a lambda that captures `this`, made safe to keep: once the component is gone a call does nothing.
    template <class Self, class... Args>
    std::function<void(Args...)> Callback(void (Self::*member)(Args...)) {
        return Callback(
            [self = static_cast<Self*>(this), member](Args... args) { (self->*member)(std::forward<Args>(args)...); });
    }
    template <class Self, class... Args>
    std::function<void(Args...)> Callback(void (Self::*member)(Args...) const) {
        return Callback(
            [self = static_cast<Self*>(this), member](Args... args) { (self->*member)(std::forward<Args>(args)...); });
    }
    template <class Lambda>
    auto Callback(Lambda lambda) {
        return [alive = Handle<Component>(this), lambda = std::move(lambda)](auto&&... args) {
            if (alive) lambda(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    // The first time the object is active, with all authored fields set, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first update and before the object is first drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after an OnCreate.
    virtual void OnDestroy() {}

private:
    friend struct Blueprint;
    friend class Object;
    friend class World;

    // A component that overrides neither is no longer visited after its first frame.
    virtual void OnUpdate() { updates = false; }
    virtual void OnFixedUpdate() { fixedUpdates = false; }

    static Routine After(float seconds, Action action);
    void CreateIfDue();
    void RefreshRunning();
    void RunHook(void (Component::*hook)());
    bool IsLive() const { return running && !removed && !owner->IsDestroyed(); }

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool removed = false;
    bool ended = false;
    bool updates = true;
    bool fixedUpdates = true;
};

// An argument that takes an object, one of its components, or a pointer or handle to either.
class ObjectRef {
public:
    ObjectRef(Object& object) : target(&object) {}
    ObjectRef(const Component& component) : target(&component.object()) {}
    template <std::derived_from<Tracked> T>
    ObjectRef(T* pointer) : ObjectRef(*Handle<T>(pointer)) {}
    template <class T>
    ObjectRef(const Handle<T>& handle) : ObjectRef(*handle) {}

    Object& operator*() const { return *target; }
    Object* operator->() const { return target; }
    Object* Get() const { return target; }

private:
    Object* target;
};

inline void SetActive(ObjectRef target, bool active) { target->SetActive(active); }
