#pragma once

#include <algorithm>

#include "engine/core/run_state.h"
#include "framework/listener.h"

// A typed event. Its handlers belong to the run, so a signal may be a global and still starts each run empty.
template <class... Args>
class GameSignal {
public:
    // The method takes the signal's arguments, or none. Added twice, it runs twice.
    template <class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        Add(Bind(owner, method));
    }
    void AddListener(std::function<void(Args...)> handler) { Add(Handler(std::move(handler))); }

    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        const std::shared_ptr<List> list = handlers.lock();
        if (!list) return;
        const auto last = std::find(list->rbegin(), list->rend(), Bind(owner, method));
        if (last != list->rend()) list->erase(std::next(last).base());
    }

    // Those of destroyed owners count too, until the next handler is added.
    std::size_t ListenerCount() const {
        const std::shared_ptr<List> list = handlers.lock();
        return list ? list->size() : 0;
    }

    // Handlers added or removed meanwhile count from the next dispatch.
    void Dispatch(Args... args) const {
        const std::shared_ptr<List> list = handlers.lock();
        if (!list) return;
        for (const Handler& handler : List(*list)) handler(args...);
    }

private:
    using Handler = Listener<Args...>;
    using List = std::vector<Handler>;

    template <class Owner, class Method>
    static Handler Bind(Owner* owner, Method method) {
        return Handler(owner, method, [=]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    void Add(Handler handler) {
        std::shared_ptr<List> list = handlers.lock();
        if (!list) {
            handlers = list = std::make_shared<List>();
            AtEndOfRun([list] { list->clear(); });
        }
        std::erase_if(*list, std::mem_fn(&Handler::IsEmpty));
        list->push_back(std::move(handler));
    }

    std::weak_ptr<List> handlers;
};
