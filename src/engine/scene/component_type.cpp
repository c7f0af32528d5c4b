#include "engine/scene/component_type.h"

#include <map>

#include "engine/scene/component.h"

namespace {

std::map<std::string_view, ComponentType>& Types() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

bool ComponentType::Register(std::string_view name, const std::type_info& info, Factory create) {
    return Types().emplace(name, ComponentType{&info, create}).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

std::string_view ComponentType::NameOf(const Component& component) {
    for (const auto& [name, type] : Types()) {
        if (*type.info == typeid(component)) return name;
    }
    return {};
}
