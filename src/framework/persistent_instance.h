#pragma once

#include "engine/scene/component.h"

// For the OnCreate of a manager that is placed in the first scene and has a `static inline Handle<T> Instance`.
// The first copy becomes the instance and outlives every scene; a later one is destroyed, and gets false.
template <class T>
bool BecomePersistentInstance(T& manager) {
    if (T::Instance) {
        manager.object().Destroy();
        return false;
    }
    T::Instance = manager;
    manager.object().KeepAcrossScenes();
    return true;
}
