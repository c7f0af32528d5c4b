#pragma once

#include <string>

#include "engine/scene/template.h"

// An empty world for a test of a few components: the shipped pictures and templates, no scene, and a save in memory.
// Its end shuts the engine down, and fails the test if game code threw more often than expected.
class Stage {
public:
    Stage();
    ~Stage();

    // Adds a template under that name, or replaces a shipped one that nothing has used yet.
    static void Define(const std::string& name, const std::string& yaml);

    template <class T = Object>
    T& Spawn(const std::string& yaml, Object* parent = nullptr) {
        const std::string name = "fixture" + std::to_string(spawned++);
        Define(name, yaml);
        return Template<T>(name).Create(parent);
    }

    // Real seconds.
    void Run(float seconds) const;
    void Frame() const;
    void Tap(ObjectRef target) const;

    int fps = 60;
    int expectedFaults = 0;

private:
    int spawned = 0;
};
