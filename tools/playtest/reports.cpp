/*
 * Turns the state of the running game into JSON objects for the command replies. Screen gathers
 * what Sight sees and converts it from canvas space to pixels, State sums up scene, popups, time
 * and faults and nests the battle in it, and Events and Sounds pass on what the analytics and
 * audio services hand over. Lists are created as arrays up front, so that an empty one reads as []
 * and not as null.
 */
#include "playtest/reports.h"

#include "engine/audio/audio.h"
#include "engine/core/run_state.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/screen.h"
#include "framework/ui/popup_manager.h"
#include "playtest/sight.h"
#include "services/analytics/analytics_service.h"

namespace {

// Gives x, y, width and height, rounded one by one. An x of 10.4 and a width of 20.4 become 10 and
// 20, though the right edge at 30.8 would round to 31.
Json InPixels(const Rect& rect) {
    const Rect pixels = Screen::CanvasToPixels() * rect;
    return {RoundToInt(pixels.min.x), RoundToInt(pixels.min.y), RoundToInt(pixels.Size().x),
            RoundToInt(pixels.Size().y)};
}

}  // namespace

Json Reports::Screen() {
    Sight sight = Sight::Now();
    // These rectangles are in canvas space too, so InPixels below serves both kinds of text.
    std::ranges::copy(Sight::BattlefieldTexts(), std::back_inserter(sight.texts));
    Json report = {{"texts", Json::array()}, {"controls", Json::array()}};
    for (const auto& [label, rect] : sight.texts) {
        Json text = {{"path", label->object().Path()}, {"text", label->Text()}, {"rect", InPixels(rect)}};
        // The key is there only when true, so a reader has to take its absence as false.
        if (label->LaidOut().overflows) text["overflows"] = true;
        report["texts"].push_back(std::move(text));
    }
    for (const auto& [control, rect, enabled] : sight.controls) {
        report["controls"].push_back({{"path", control->object().Path()},
                                      {"rect", InPixels(rect)},
                                      {"enabled", enabled},
                                      {"reachable", IsReachable(*control)}});
    }
    return report;
}

Json Reports::State() {
    Json popups = Json::array();
    for (const PopupUI* popup : PopupManager::OpenPopups()) popups.push_back(popup->object().Name());
    return {{"scene", Scenes::ActiveName()},
            {"popups", std::move(popups)},
            {"timeScale", Time::RunningScale()},
            {"errors", Faults::Count()},
            {"battle", Battle()}};
}

Json Reports::Events() {
    Json events = Json::array();
    for (const SentEvent& event : RunState<AnalyticsService>().TakeSentEvents()) {
        // An explicit object, so that an event without parameters gives {} and not null.
        Json params = Json::object();
        for (const auto& [name, value] : event.params) params[name] = value;
        events.push_back({{"name", event.name}, {"params", std::move(params)}});
    }
    return {{"events", std::move(events)}};
}

Json Reports::Sounds() { return {{"sounds", Audio::TakeStartedClips()}}; }
