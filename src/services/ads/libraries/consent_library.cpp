/*
 * Answers consent requests from the settings and the saved preferences. Update and LoadForm settle
 * their result at once and raise it as an event, while ShowForm waits for a press of the form's
 * button. A form answered without error saves the consent, so later updates can give Obtained.
 */
#include "services/ads/libraries/consent_library.h"

#include "engine/platform/prefs.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "services/ads/ad_settings.h"

REGISTER_COMPONENT(ConsentLibrary);

namespace {

constexpr const char* OBTAINED_KEY = "consent_obtained";

}  // namespace

void ConsentLibrary::Declare(Fields& fields) {
    fields.Required("formTemplate", formTemplate);
    // ShowForm uses the button without a test, and a form lacking one could not be dismissed.
    fields.Check(formTemplate.PrototypeObject().GetInChildren<Button>(), "formTemplate", "a form with a button");
}

void ConsentLibrary::Update(Request request, const OnDone& onUpdated) {
    const int error = AdSettings::Read().failConsent.update;
    if (error != NO_ERROR) {
        status = Status::Unknown;
    } else if (request.tagForUnderAge || !request.isInEuropeanArea) {
        status = Status::NotRequired;
    } else {
        status = Prefs::Has(OBTAINED_KEY) ? Status::Obtained : Status::Required;
    }
    // Raised last, so that GetStatus already gives the new status when the handler asks.
    Raise(onUpdated, error);
}

void ConsentLibrary::LoadForm(const OnDone& onLoaded) { Raise(onLoaded, AdSettings::Read().failConsent.load); }

void ConsentLibrary::ShowForm(const OnDone& onDismissed) {
    Object& form = formTemplate.Create(&object());
    form.GetInChildren<Button>()->OnClick([this, &form, onDismissed] {
        const int error = AdSettings::Read().failConsent.dismissal;
        if (error == NO_ERROR) {
            status = Status::Obtained;
            Prefs::Set(OBTAINED_KEY, "1");
        }
        form.Destroy();
        Raise(onDismissed, error);
    });
}
