/*
 * Turns an event of the save into one sentence for the player and a flag that says whether it is
 * bad news.
 */
#include "framework/ui/save_notices.h"

#include <fmt/core.h>

SaveNotice WordSaveEvent(const PrefsEvent& event) {
    // Entries that give no flag take the struct's default, trouble; just the mended save and the
    // resumed saving pass false.
    switch (event.kind) {
        case PrefsEvent::Kind::Mended:
            return {fmt::format("The save was damaged and is mended. The original is {}", event.original), false};
        case PrefsEvent::Kind::Unreadable:
            return {fmt::format("The save could not be read. A new game begins; the original is {}", event.original)};
        case PrefsEvent::Kind::KeptDamaged: return {"The damaged save cannot be set aside, so nothing is being saved"};
        case PrefsEvent::Kind::OutOfReach: return {"The save cannot be reached, so nothing is being saved"};
        case PrefsEvent::Kind::FoundAnother:
            return {"A save was found. Start the game again to load it; until then nothing is saved"};
        case PrefsEvent::Kind::NotRead:
            return {"The save cannot be read just now. It is kept, and nothing is being saved"};
        case PrefsEvent::Kind::NotSaving: return {"Your progress is not being saved"};
        case PrefsEvent::Kind::SavingAgain: return {"Your progress is being saved again", false};
    }
    // Reached by a kind without a case above; it too counts as trouble.
    return {"Something happened to the save"};
}
