/*
 * Runs the consent check as a chain of steps, each started by the library's answer to the one
 * before: update the state, load the form, show it, take the dismissal. Pass is the common way
 * out, also when no form is needed or none can be had, and it runs the stored callback.
 */
#include "services/ads/consent.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/time.h"
#include "framework/utils.h"
#include "services/ads/libraries/consent_library.h"

REGISTER_COMPONENT(AttPermistsionRequest);

using Status = ConsentLibrary::Status;

void CmpWrapper::ShowConsentPopup(Action onConsentCheckPassed) {
    onPassed = std::move(onConsentCheckPassed);
    if (IsGdprShown.Value()) return Pass("it was asked before");
    Log::Message("Consent: asking for its state.");
    library = Scenes::Find<ConsentLibrary>();
    // Step dereferences the handle, so this test has to come before the first use of it.
    if (!library) return Pass("there is no consent service");
    library->Update({.tagForUnderAge = false, .isInEuropeanArea = true}, Step(&CmpWrapper::OnConsentUpdated));
}

void CmpWrapper::OnConsentUpdated(int errorCode) {
    if (errorCode == ConsentLibrary::INTERNET_ERROR || errorCode == ConsentLibrary::INVALID_OPERATION) {
        return Pass("the service is out of reach");
    }
    if (library->GetStatus() == Status::NotRequired) return Pass("no form is needed");
    if (library->GetStatus() == Status::Obtained) return Pass("it was given before");
    if (Utils::IsIOS() && Prefs::Get("allow_att") != "1") return Pass("tracking is not allowed");

    Log::Message("Consent: loading the form.");
    // Time stands still from here while the form loads and shows; Pass sets the scale back to 1.
    Time::SetScale(0);
    library->LoadForm(Step(&CmpWrapper::OnFormLoaded));
}

void CmpWrapper::OnFormLoaded(int errorCode) {
    if (errorCode != ConsentLibrary::NO_ERROR) return Pass("the form did not load");
    Log::Message("Consent: showing the form.");
    library->ShowForm(Step(&CmpWrapper::OnFormDismissed));
}

void CmpWrapper::OnFormDismissed(int errorCode) {
    if (errorCode == ConsentLibrary::NO_ERROR) return Pass("the form was answered");
    Log::Error("Consent: the form was dismissed with error {}.", errorCode);
}

void CmpWrapper::Pass(std::string_view reason) {
    Log::Message("Consent: passed, since {}.", reason);
    Time::SetScale(1);
    isCheckPassed = true;
    // The callback leaves the member before it runs, so it runs once, and a new one stored
    // meanwhile is not lost.
    if (const Action action = std::exchange(onPassed, nullptr)) action();
    IsGdprShown.Value(true);
}

std::function<void(int)> CmpWrapper::Step(void (CmpWrapper::*step)(int)) {
    // The step is bound to the library's life, so an answer that arrives after the library is gone
    // is dropped.
    return OnMainThread(*library, [this, step](int errorCode) { (this->*step)(errorCode); });
}
