#pragma once

// What a component's source file needs to be used from templates: Fields, REGISTER_COMPONENT and references.

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

// The object that a written reference names: "." is the owner, and any other name or path is looked for below the
// owner, then below each of its ancestors in turn. ~ is none.
Object* ResolveReference(const DataNode& node, Object* owner);

template <class T>
T* ReferencedPart(Object* object) {
    if constexpr (std::same_as<T, Object>) {
        return object;
    } else {
        return object ? object->Get<T>() : nullptr;
    }
}

template <class T>
void ReadField(const DataNode& node, Handle<T>& value, Object* owner) {
    Object* object = ResolveReference(node, owner);
    value = ReferencedPart<T>(object);
    if (object && !value) node.Expected("an object with a " + std::string(TypeName<T>()));
}

// A reference that is not written binds to the descendant of its own name; a required component, failing that, to the
// one on the same object.
template <class T>
bool BindByName(std::string_view name, Handle<T>& value, Object* owner, bool required) {
    Object* object = owner->Find(name);
    if (!object && required && !std::same_as<T, Object>) object = owner;
    value = ReferencedPart<T>(object);
    return static_cast<bool>(value);
}
