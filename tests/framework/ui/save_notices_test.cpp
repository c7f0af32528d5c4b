/*
 * Feeds a table of save events to WordSaveEvent and compares each notice's text and trouble flag
 * exactly, so a changed word in a message fails here too.
 */
#include "framework/ui/save_notices.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveNotices, EachEventOfTheSaveIsToldInItsOwnWords) {
    using Kind = PrefsEvent::Kind;
    // Only the mended save and the return to saving count as no trouble; an unreadable save does
    // count, although a new game begins. The 15 given to two of the events does not appear in
    // their texts.
    const struct {
        PrefsEvent event;
        const char* text;
        bool isTrouble;
    } cases[] = {
        {{Kind::Mended, "save.db.damaged-2", 15},
         "The save was damaged and is mended. The original is save.db.damaged-2",
         false},
        {{Kind::Unreadable, "save.db.damaged-1"},
         "The save could not be read. A new game begins; the original is save.db.damaged-1",
         true},
        {{Kind::KeptDamaged, {}, 15}, "The damaged save cannot be set aside, so nothing is being saved", true},
        {{Kind::OutOfReach}, "The save cannot be reached, so nothing is being saved", true},
        {{Kind::FoundAnother}, "A save was found. Start the game again to load it; until then nothing is saved", true},
        {{Kind::NotRead}, "The save cannot be read just now. It is kept, and nothing is being saved", true},
        {{Kind::NotSaving}, "Your progress is not being saved", true},
        {{Kind::SavingAgain}, "Your progress is being saved again", false},
    };
    for (const auto& [event, text, isTrouble] : cases) {
        const SaveNotice notice = WordSaveEvent(event);
        EXPECT_EQ(notice.text, text);
        EXPECT_EQ(notice.isTrouble, isTrouble) << text;
    }
}

}  // namespace
