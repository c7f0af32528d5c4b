#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

// A handler of an event, known by its owner and method, so that an equal one can be built again to unsubscribe.
// It falls silent once its owner is destroyed. Copies are cheap.
template <class... Args>
class Listener {
public:
    using Function = std::function<void(Args...)>;

    template <class Method>
    Listener(Tracked* owner, Method method, Function call)
        : target(std::make_shared<Target>(Target{std::move(call), true, owner, method, &SameMethod<Method>})) {}
    // Without an owner it equals no other and lasts for the run.
    explicit Listener(Function call) : target(std::make_shared<Target>(Target{std::move(call)})) {}

    bool IsEmpty() const { return !target->call || (target->owned && !target->owner); }

    void operator()(Args... args) const {
        if (!IsEmpty()) target->call(args...);
    }

    bool operator==(const Listener& other) const {
        return target->owner && target->owner == other.target->owner &&
               target->sameMethod(target->method, other.target->method);
    }

private:
    struct Target {
        Function call;
        bool owned = false;
        Handle<Tracked> owner;
        std::any method;
        bool (*sameMethod)(const std::any&, const std::any&) = nullptr;
    };

    template <class Method>
    static bool SameMethod(const std::any& mine, const std::any& other) {
        const auto* method = std::any_cast<Method>(&other);
        return method && *method == std::any_cast<Method>(mine);
    }

    std::shared_ptr<const Target> target;
};
