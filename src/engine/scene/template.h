#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/data_node.h"
#include "engine/core/names.h"
#include "engine/scene/component.h"

struct TemplateFile;

// The part of Template<T> that does not depend on T.
class AnyTemplate {
public:
    AnyTemplate() = default;
    // Throws when there is no such template. Game code gets its templates from authored fields instead.
    explicit AnyTemplate(std::string_view name);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AnyTemplate&) const = default;
    // Its path below data/templates, as in "ui/popup".
    const std::string& Name() const;
    const Object& PrototypeObject() const;
    // A field of the root as it is written or inherited, or null; for code that cannot name the component.
    const DataNode* AuthoredField(std::string_view name) const;
    void Read(const DataNode& node);

protected:
    Object& CreateObject(Object* parent, const std::function<void(Object&)>& prepare) const;

private:
    TemplateFile& File() const;

    TemplateFile* file = nullptr;
};

// A file of data/templates whose root is, or carries, a T. Cheap to copy, and valid until the run ends.
template <class T = Object>
class Template : public AnyTemplate {
public:
    using AnyTemplate::AnyTemplate;
    // For a template known to carry a T under another type; see Has.
    explicit Template(const AnyTemplate& other) : AnyTemplate(other) {}

    // With no parent the copy is a root of the active scene. `prepare` runs on it before any of its hooks.
    T& Create(Object* parent = nullptr, const std::function<void(Object&)>& prepare = {}) const {
        return Pick(CreateObject(parent, prepare));
    }
    T& Create(const Handle<Object>& parent) const { return Create(&*parent); }
    T& CreateAt(Vec2 worldPosition, float worldRotation = 0, Object* parent = nullptr) const {
        return Create(parent, [&](Object& object) {
            object.SetWorldPosition(worldPosition);
            object.SetWorldRotation(worldRotation);
        });
    }

    // An inert copy, to read the authored fields from.
    const T& Prototype() const { return Pick(PrototypeObject()); }
    template <class Other>
    bool Has() const {
        return PrototypeObject().template Get<Other>() != nullptr;
    }

private:
    template <class Root>
    static auto& Pick(Root& root) {
        if constexpr (std::same_as<T, Object>) {
            return root;
        } else {
            return *Handle<T>(root.template Get<T>());
        }
    }
};

// A template's name, or ~ for none.
template <class T>
void ReadField(const DataNode& node, Template<T>& value, Object* /*owner*/) {
    value.Read(node);
    if constexpr (!std::same_as<T, Object>) {
        if (value && !value.template Has<T>()) node.Expected("a template with a " + std::string(TypeName<T>()));
    }
}
