#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/names.h"
#include "framework/singletons.h"
#include "services/analytics/event_key.h"

// One parameter of an event, with its value in text form.
struct EventParam {
    template <class T>
    EventParam(std::string name, const T& value) : name(std::move(name)) {
        if constexpr (std::is_same_v<T, bool>) {
            text = value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            text = EnumName(value);
        } else if constexpr (std::is_integral_v<T>) {
            text = std::to_string(value);
        } else {
            text = std::string_view(value);
        }
    }

    std::string name;
    std::string text;
};

// Sends events to the analytics service. Until that is ready, and in the editor, they are dropped.
class AnalyticsUtils : public BehaviourSingleton<AnalyticsUtils> {
public:
    // LogEventsAPI(EventKey::PLAY_BUTTON_CLICK, {{"map", chapter}})
    static void LogEventsAPI(std::string_view eventId, const std::vector<EventParam>& param = {});
    static void LogError(const std::string& error);
    static void LogException(const std::exception& e);

    // Told on the main thread whether the service became ready.
    std::function<void(bool)> onInitialized;

protected:
    void OnCreate() override;

private:
    enum class Readiness { Checking, Ready, Failed };

    Routine AnnounceReadiness();
    Readiness CurrentReadiness() const;
    bool CanSend() const;

    // Shared with the service's thread, whose check may outlast this component.
    std::shared_ptr<std::atomic<Readiness>> _initialize = std::make_shared<std::atomic<Readiness>>();
};
