#pragma once

#include "framework/singletons.h"
#include "save/setting_var.h"

class ConsentLibrary;

// Asks for the player's consent to ads where the law wants it.
class CmpWrapper : public Singleton<CmpWrapper> {
public:
    // The callback runs once the check is passed, which a form dismissed with an error never is.
    void ShowConsentPopup(Action onConsentCheckPassed);
    bool IsCheckPassed() const { return isCheckPassed; }

    BooleanVar IsGdprShown{"CMDShown", true};

private:
    void OnConsentUpdated(int errorCode);
    void OnFormLoaded(int errorCode);
    void OnFormDismissed(int errorCode);
    void Pass(std::string_view reason);
    std::function<void(int)> Step(void (CmpWrapper::*step)(int));

    Handle<ConsentLibrary> library;
    Action onPassed;
    bool isCheckPassed = false;
};

// The request to track the player, which no platform of this game has.
class AttPermistsionRequest : public Component {
public:
    void RequestAttPopup() {}
};
