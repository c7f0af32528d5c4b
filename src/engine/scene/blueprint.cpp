#include "engine/scene/blueprint.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

void Put(DataNode& map, DataNode item) {
    const auto place = std::ranges::find(map.items, item.key, &DataNode::key);
    if (place == map.items.end()) {
        map.items.push_back(std::move(item));
    } else {
        *place = std::move(item);
    }
}

const std::vector<DataNode>& MapItems(const DataNode& node) {
    if (!node.IsMap()) node.Expected("a map");
    return node.items;
}

}  // namespace

void Blueprint::Apply(const DataNode& node, const Lookup& lookup) {
    if (!node.IsMap()) node.Expected("an object's fields");
    if (const DataNode* base = node.Find("extends")) {
        std::string ownName = std::move(name);
        *this = lookup(*base);
        name = std::move(ownName);
    }
    // A missing field is reported where the object was last written.
    fields.file = node.file;
    fields.line = node.line;
    fields.key = name;

    for (const DataNode& item : node.items) {
        if (item.key == "components") {
            ApplyComponents(item, true);
        } else if (item.key == "children") {
            for (const DataNode& child : MapItems(item)) ApplyChild(child.key, child, lookup);
        } else if (item.key == "forwards") {
            for (const DataNode& forward : MapItems(item)) Put(forwards, forward);
        } else if (item.key != "extends" && item.key != "abstract" && item.key != "before" && item.key != "disabled") {
            Put(fields, item);
        }
    }
    if (const DataNode* disabled = node.Find("disabled")) ApplyComponents(*disabled, false);
}

void Blueprint::ApplyChild(std::string_view path, const DataNode& node, const Lookup& lookup) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    auto child = std::ranges::find(children, first, &Blueprint::name);
    const bool isNew = child == children.end();
    if (isNew && (node.IsNull() || slash != std::string_view::npos)) {
        node.Fail("expected an inherited child called \"" + std::string(first) + "\"");
    }
    if (slash != std::string_view::npos) return child->ApplyChild(path.substr(slash + 1), node, lookup);
    if (node.IsNull()) {
        children.erase(child);
        return;
    }

    if (isNew) child = children.insert(children.end(), Blueprint{.name = std::string(first)});
    child->Apply(node, lookup);
    if (const DataNode* before = node.Find("before")) {
        Blueprint moved = std::move(*child);
        children.erase(child);
        const auto place = std::ranges::find(children, before->text, &Blueprint::name);
        if (place == children.end()) before->Expected("the name of an earlier sibling");
        children.insert(place, std::move(moved));
    }
}

void Blueprint::ApplyComponents(const DataNode& list, bool enabled) {
    if (!list.IsList()) list.Expected("a list of components");
    for (const DataNode& item : list.items) {
        const ComponentType* type = ComponentType::Find(item.text);
        if (!type) item.Expected("the name of a component");
        auto part = std::ranges::find(components, type, &Part::type);
        if (part == components.end()) part = components.insert(part, {type});
        part->enabled = enabled;
    }
}

// "text: label" hands the field to the descendant called label; "icon: image.sprite" also renames it.
void Blueprint::Forward() {
    for (const DataNode& forward : forwards.items) {
        const auto field = std::ranges::find(fields.items, forward.key, &DataNode::key);
        if (field == fields.items.end()) continue;
        for (const DataNode& address : forward.IsList() ? forward.items : std::vector{forward}) {
            const std::size_t dot = address.text.find('.');
            Blueprint* receiver = FindDescendant(std::string_view(address.text).substr(0, dot));
            if (!receiver) address.Expected("the name of a descendant");
            DataNode value = *field;
            if (dot != std::string::npos) value.key = address.text.substr(dot + 1);
            Put(receiver->fields, std::move(value));
        }
        fields.items.erase(field);
    }
    for (Blueprint& child : children) child.Forward();
}

Blueprint* Blueprint::FindDescendant(std::string_view wanted) {
    std::vector<Blueprint*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (Blueprint& child : queue[next]->children) {
            if (child.name == wanted) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Object& Blueprint::Instantiate(Object* parent, const std::function<void(Object&)>& prepare) const {
    Object& object = (parent ? *parent : World::Get().ActiveScene()).AddChild(name);
    AddParts(object);
    ReadFields(object);
    if (prepare) prepare(object);
    object.RefreshActive();
    return object;
}

void Blueprint::BuildInert(std::unique_ptr<Object>& root) const {
    root.reset(new Object(name));
    AddParts(*root);
    ReadFields(*root);
}

std::unique_ptr<Object> Blueprint::BuildInert() const {
    std::unique_ptr<Object> root;
    BuildInert(root);
    return root;
}

void Blueprint::AddParts(Object& object) const {
    object.blueprint = this;
    for (const Part& part : components) object.Attach(part.type->create()).enabled = part.enabled;
    for (const Blueprint& child : children) child.AddParts(object.AddChild(child.name));
}

// The object and all its components read from one map, and what none of them knows is refused.
void Blueprint::ReadFields(Object& object) {
    Fields fields(object.blueprint->fields, &object);
    object.Declare(fields);
    for (const auto& component : object.components) component->Declare(fields);
    fields.RejectUnknown();
    for (const auto& child : object.children) ReadFields(*child);
}
