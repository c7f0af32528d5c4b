#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : World::Get().ActiveScene()).AddChild(std::move(name));
    object.RefreshActive();
    return object;
}

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == first && child->destroyed == destroyed) {
                return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
            }
            if (!child->children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetParent(Object* newParent) {
    if (!newParent) newParent = &World::Get().ActiveScene();
    if (newParent == parent) return;
    if (newParent->IsWithin(*this)) throw std::logic_error("an object cannot be put inside itself");
    newParent->children.push_back(Detach());
    parent = newParent;
    // It escapes no destruction by leaving a doomed parent, and shares the fate of one that it joins.
    if (destroyed) World::Get().DestroyLater(*this);
    if (parent->destroyed) MarkDestroyed();
    Unplace();
    RequestLayout();
    RefreshActive();
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RequestLayout();
    RefreshActive();
}

void Object::Destroy() {
    if (destroyed) return;
    MarkDestroyed();
    RequestLayout();
    World::Get().DestroyLater(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void Object::KeepAcrossScenes() { SetParent(&World::Get().KeptScene()); }

Object& Object::Clone(Object* newParent) const {
    if (!blueprint) throw std::logic_error("only an authored object can be cloned");
    return blueprint->Instantiate(newParent);
}

void Object::RequestLayout() {
    for (Object* object = this; object; object = object->parent) object->layoutRequested = true;
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.destroyed = destroyed;
    RequestLayout();
    return child;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    return *components.emplace_back(std::move(component));
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    RequestLayout();
    added.CreateIfDue();
    added.RefreshRunning();
    return added;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent->RequestLayout();
    return self;
}

void Object::MarkDestroyed() {
    destroyed = true;
    for (const auto& child : children) child->MarkDestroyed();
}

// The whole tree changes state before any hook runs, and every OnCreate comes before the first OnEnable.
void Object::RefreshActive() {
    std::vector<Handle<Component>> affected;
    SpreadActive(affected);
    for (const Handle<Component>& component : affected) component->CreateIfDue();
    for (const Handle<Component>& component : affected) component->RefreshRunning();
}

void Object::SpreadActive(std::vector<Handle<Component>>& affected) {
    const bool value = activeSelf && (!parent || parent->active);
    if (active == value) return;
    active = value;
    for (const auto& component : components) affected.emplace_back(*component);
    for (const auto& child : children) child->SpreadActive(affected);
}
