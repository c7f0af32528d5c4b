#pragma once

#include <string>

#include "engine/core/run_state.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scenes.h"

// A manager that is found in the loaded scenes, or else made on first use. A second copy lives on, unregistered.
// A derived class that overrides Declare or OnCreate calls these first.
template <class T>
class BehaviourSingleton : public Component {
public:
    static T& Instance() {
        if (!_Instance) _Instance = Scenes::Find<T>(true);
        if (!_Instance) _Instance = Object::Create(std::string(TypeName<T>()) + " Singleton").Add<T>();
        return *_Instance;
    }

    void Declare(Fields& fields) override { fields.Optional("keepAcrossScenes", keepAcrossScenes); }

protected:
    void OnCreate() override {
        if (!_Instance) _Instance = static_cast<T*>(this);
        if (keepAcrossScenes) object().KeepAcrossScenes();
    }

private:
    static inline Handle<T> _Instance;
    bool keepAcrossScenes = true;
};

// A manager that is always made on first use; a copy placed in a scene is not the instance.
template <class T>
class PersistentSingleton : public Component {
public:
    static T& Instance() {
        if (!instance) {
            instance = Object::Create("").Add<T>();
            instance->object().KeepAcrossScenes();
        }
        return *instance;
    }

private:
    static inline Handle<T> instance;
};

// A plain object, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return RunState<T>(); }
};
