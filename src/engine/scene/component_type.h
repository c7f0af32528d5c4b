#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

class Component;

// A component class that templates can name.
struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, const std::type_info& info, Factory create);
    static const ComponentType* Find(std::string_view name);
    // The registered name of the component's class, or nothing.
    static std::string_view NameOf(const Component& component);

    const std::type_info* info;
    Factory create;
};

// Write it once in the class's source file, outside any function.
#define REGISTER_COMPONENT(Class)                                                       \
    [[maybe_unused]] static const bool IS_REGISTERED_##Class = ComponentType::Register( \
        #Class, typeid(Class), [] { return std::unique_ptr<Component>(std::make_unique<Class>()); })
