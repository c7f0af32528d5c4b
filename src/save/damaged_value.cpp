/*
 * Renames a stored value to the first free numbered key, and does nothing when the key is missing.
 */
#include "save/damaged_value.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

void SetAsideDamagedValue(std::string_view key) {
    const std::optional<std::string> text = Prefs::Get(key);
    if (!text) return;

    std::string aside;
    for (int number = 1; aside.empty() || Prefs::Has(aside); ++number) {
        aside = fmt::format("{} damaged {}", key, number);
    }
    // Copied before the delete, so the text is never absent from the store between the two steps.
    Prefs::Set(aside, *text);
    Prefs::Delete(key);
    Log::Warning(R"(The saved value "{}" is damaged; its text is kept under "{}")", key, aside);
}
