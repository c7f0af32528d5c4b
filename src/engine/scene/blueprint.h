#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/scene/component_type.h"

class Object;

// An authored tree of objects, with all that it inherits merged in.
struct Blueprint {
    // Gives the template that an `extends` field names.
    using Lookup = std::function<const Blueprint&(const DataNode& name)>;

    // Lays a written node over what the blueprint holds so far.
    void Apply(const DataNode& node, const Lookup& lookup);
    // Hands forwarded fields down to their receivers. Comes last: what extends a template needs them still in place.
    void Forward();

    // `prepare` runs with the authored fields set, before any hook.
    Object& Instantiate(Object* parent, const std::function<void(Object&)>& prepare = {}) const;
    // The same tree outside the world, on which no hook runs. It is stored before its fields are read, since they may
    // lead back to it.
    void BuildInert(std::unique_ptr<Object>& root) const;
    std::unique_ptr<Object> BuildInert() const;

    struct Part {
        const ComponentType* type;
        bool enabled = true;
    };

    std::string name;
    DataNode fields{.kind = DataNode::Kind::Map};
    DataNode forwards{.kind = DataNode::Kind::Map};
    std::vector<Part> components;
    std::vector<Blueprint> children;

private:
    void ApplyChild(std::string_view path, const DataNode& node, const Lookup& lookup);
    void ApplyComponents(const DataNode& list, bool enabled);
    Blueprint* FindDescendant(std::string_view wanted);
    void AddParts(Object& object) const;
    static void ReadFields(Object& object);
};
