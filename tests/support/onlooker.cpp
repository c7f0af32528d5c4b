#include "support/onlooker.h"

#include <algorithm>

#include "engine/core/names.h"
#include "engine/core/run_state.h"
#include "playtest/sight.h"
#include "save/session_pref.h"

std::vector<SentEvent> TakeEvents() { return RunState<AnalyticsService>().TakeSentEvents(); }

std::string SpotlightedName() {
    const Object* control = Spotlighted();
    return control ? control->Name() : "";
}

int CardCopies() {
    int copies = 0;
    for (const CardType type : EnumValues<CardType>()) copies += SessionPref::GetCardQuantity(type);
    return copies;
}

bool HasTakenABuff() {
    return std::ranges::any_of(SessionPref::GetBuffInGame().Stats, [](const auto& buff) { return buff.Value > 0; });
}
