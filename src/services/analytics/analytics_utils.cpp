/*
 * Passes events and errors on to AnalyticsService once its check has succeeded. The check ends on
 * the service's thread and leaves its result in an atomic that both sides share; a routine on this
 * component waits for it and then tells onInitialized.
 */
#include "services/analytics/analytics_utils.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/authoring.h"
#include "framework/utils.h"
#include "services/analytics/analytics_service.h"

REGISTER_COMPONENT(AnalyticsUtils);

void AnalyticsUtils::LogEventsAPI(std::string_view eventId, const std::vector<EventParam>& param) {
    // Dropped, not queued: an event sent during the check is lost.
    if (!Instance().CanSend()) return;
    SentEvent event{std::string(eventId)};
    for (const auto& [name, text] : param) event.params.emplace_back(name, text);
    RunState<AnalyticsService>().LogEvent(event);
}

void AnalyticsUtils::LogError(const std::string& error) {
    if (Instance().CanSend()) RunState<AnalyticsService>().AddCrashLog(error);
}

void AnalyticsUtils::LogException(const std::exception& e) {
    if (Instance().CanSend()) RunState<AnalyticsService>().RecordException(e);
}

void AnalyticsUtils::OnCreate() {
    BehaviourSingleton::OnCreate();
    auto& service = RunState<AnalyticsService>();
    // Captures the shared readiness and not this, so the result has somewhere to go even if the
    // component is gone by then.
    service.CheckDependencies([&service, readiness = _initialize](int status) {
        if (status != AnalyticsService::AVAILABLE) {
            Log::Error("The analytics dependency check failed with status {}: {}", status,
                       std::generic_category().message(status));
            *readiness = Readiness::Failed;
            return;
        }
        // Both go on before readiness is published; otherwise an event could pass CanSend and
        // still be dropped by the service.
        service.SetAnalyticsCollectionEnabled(true);
        service.SetCrashCollectionEnabled(true);
        *readiness = Readiness::Ready;
    });
    StartRoutine(AnnounceReadiness());
}

// Looks once a frame, which brings the result from the service's thread to the thread that runs
// routines.
Routine AnalyticsUtils::AnnounceReadiness() {
    while (CurrentReadiness() == Readiness::Checking) co_await NextFrame();
    if (onInitialized) onInitialized(CurrentReadiness() == Readiness::Ready);
}

AnalyticsUtils::Readiness AnalyticsUtils::CurrentReadiness() const { return _initialize->load(); }

// In the editor the readiness can still become Ready, and onInitialized hears true, though nothing
// is sent.
bool AnalyticsUtils::CanSend() const { return CurrentReadiness() == Readiness::Ready && !Utils::IsEditor(); }
