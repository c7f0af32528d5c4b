#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/layout.h"

class Painter;

// The root of a tree of interface rectangles. It fills the screen's column, wherever it hangs in its scene.
class Canvas : public Component {
public:
    // What an object inherits from the groups and clips above it.
    struct Context {
        const Canvas* canvas = nullptr;
        float alpha = 1;
        Rect clip;
        bool takesTouches = true;
        bool interactable = true;
    };
    using Visitor = std::function<void(Object&, const Context&)>;

    // Visits every active object on every canvas, from the back to the front. The visitor must change no tree.
    static void VisitAll(const Visitor& visit);
    static void LayOutAll();
    static void DrawAll(Painter& painter);

    void Declare(Fields& fields) override;

    // Higher is in front; among equals, the one shown last.
    int sortOrder = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen() const;
};

// Fades everything below it, and can keep touches from it.
class CanvasGroup : public Component {
public:
    void Declare(Fields& fields) override;

    float alpha = 1;
    // Off: touches go through to what lies beneath.
    bool blocksRaycasts = true;
    // Off: touches stop here and do nothing.
    bool interactable = true;
};

// Cuts everything below it to its rectangle, for drawing and for touches.
class Clip : public Component {};

// Fills its canvas up to the screen's safe insets.
class SafeArea : public Component, public Arranger {
    void Arrange() override;
};
