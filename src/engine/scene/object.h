#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

struct Blueprint;
class Component;
class Fields;

// Where a rectangle hangs in its parent, in shares of the parent's size from the lower left.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    // The point of the rectangle itself that Position places.
    Vec2 pivot{0.5f};

    bool operator==(const Anchors&) const = default;
};

// A named place in a scene, which owns its components and children.
//
// Below a canvas an object is a rectangle in canvas units; it turns and scales about its centre, which is also its
// world position. On the battlefield positions are world units and the size is only that of its picture.
class Object final : public Tracked {
public:
    // An empty object under the parent, or at the root of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the root down, joined by "/".
    std::string Path() const;

    // None for a root.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    // The parent, or the scene of a root.
    Object* Container() const { return parent; }
    // Creating a child may move this list: walk it by index wherever game code runs in between.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    // The nearest descendant of that name, or with "a/b" the nearest b below the nearest a.
    Object* Find(std::string_view path) const;
    bool IsWithin(const Object& ancestor) const;
    // Keeps the local placement. With no parent the object becomes a root of the active scene.
    void SetParent(Object* newParent);
    int SiblingIndex() const;
    // Later siblings are drawn over earlier ones and come after them in a layout.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent->children.size())); }

    bool IsActiveSelf() const { return activeSelf; }
    // Whether it and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    // Takes effect at the end of the frame. Until then handles still reach it, but it is no longer updated.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }
    // Makes it a root that outlives every scene.
    void KeepAcrossScenes();
    // A fresh copy of it as it was authored.
    Object& Clone(Object* newParent) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T* Get() const;
    // These look at the object itself first.
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T& Add() {
        return static_cast<T&>(Adopt(std::make_unique<T>()));
    }

    // Of the pivot, from the anchors.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value);
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale(Vec2(value)); }
    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(const Anchors& value);
    // What the rectangle measures beyond the span of its anchors: its whole size unless it stretches.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    // How far each edge lies inside its anchor.
    Insets GetInsets() const;
    void SetInsets(const Insets& insets);

    const Affine& WorldTransform() const { return Placed().transform; }
    Vec2 WorldPosition() const { return Placed().transform.origin; }
    void SetWorldPosition(Vec2 value);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    // The way it faces, of length 1 even when it is scaled to nothing.
    Vec2 Up() const;
    // Where its centre lies from its parent's.
    Vec2 LocalCenter() const { return CenterAtRest() + position; }
    Rect LocalRect() const { return Rect::Around(Vec2(0), Size()); }
    Rect WorldRect() const { return WorldTransform() * LocalRect(); }

    // Has the layouts around it arranged again before the next draw.
    void RequestLayout();
    // Whether that was asked of it or of a descendant since the last call.
    bool TakeLayoutRequest() { return std::exchange(layoutRequested, false); }

private:
    friend struct Blueprint;
    friend class World;

    struct Placement {
        Affine transform;
        Vec2 size{0};
    };

    explicit Object(std::string name);

    Object& AddChild(std::string childName);
    Component& Attach(std::unique_ptr<Component> component);
    Component& Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void MarkDestroyed();
    void RefreshActive();
    void SpreadActive(std::vector<Handle<Component>>& affected);
    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const;

    void Declare(Fields& fields);
    const Placement& Placed() const {
        if (!isPlaced) Place();
        return placement;
    }
    void Place() const;
    void Unplace();
    Affine ParentSpace() const;
    Vec2 AnchorSpan() const;
    Vec2 CenterAtRest() const;

    std::string name;
    // A root's parent is its scene, the one kind of object without a parent.
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    const Blueprint* blueprint = nullptr;

    Anchors anchors;
    Vec2 position{0};
    Vec2 sizeDelta{0};
    Vec2 scale{1};
    float rotation = 0;
    mutable Placement placement;
    mutable bool isPlaced = false;
    // Follows its parent without turning with it, as a health label does.
    bool upright = false;

    bool activeSelf = true;
    bool active = false;
    bool destroyed = false;
    bool layoutRequested = true;
};

template <class T>
T* Object::Get() const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    for (const Object* object = this; object; object = object->parent) {
        if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : children) {
        if (!includeInactive && !child->activeSelf) continue;
        if (T* match = child->GetInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive);
    return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found, bool includeInactive) const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children) {
        if (includeInactive || child->activeSelf) child->Collect(found, includeInactive);
    }
}
