/*
 * Reads the popup's two closing buttons and, at start, plays the opening and lets either of them
 * close it.
 */
#include "daily/blessings/blessing_popup.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(BlessingPopup);

void BlessingPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("bgClose", bgClose);
    fields.Required("btnClose", btnClose);
}

void BlessingPopup::OnStart() {
    PausingPopup::OnStart();
    PlayOpening();
    CloseOnClick(bgClose);
    CloseOnClick(btnClose);
}
