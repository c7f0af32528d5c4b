/*
 * Passes payloads to handlers grouped under text keys, with the lists held in run state. Adding a
 * handler first clears out those that have gone empty.
 */
#include "framework/observer.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace Observer {
namespace {

struct Bus {
    std::map<std::string, std::vector<Handler>> observer;
};

}  // namespace

// Asking for an unknown key creates an empty list, even from Notify.
std::vector<Handler>& GetActionList(std::string_view key) { return RunState<Bus>().observer[std::string(key)]; }

void AddEvent(std::string_view key, Handler listener) {
    std::vector<Handler>& listeners = GetActionList(key);
    std::erase_if(listeners, std::mem_fn(&Handler::IsEmpty));
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(std::move(listener));
}

void RemoveActionEvent(std::string_view key, const Handler& listener) { std::erase(GetActionList(key), listener); }

void RemoveEvent(std::string_view key) {
    if (RunState<Bus>().observer.erase(std::string(key)) == 0) Log::Warning("Không tồn tại sự kiện {}", key);
}

void Notify(std::string_view key, const std::any& payload) {
    // Iterates over a copy, because a handler may add or remove handlers under this key and
    // invalidate the list.
    const std::vector<Handler> snapshot = GetActionList(key);
    for (const Handler& listener : snapshot) listener(payload);
}

}  // namespace Observer
