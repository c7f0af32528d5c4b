#include "support/save_fixture.h"

#include "engine/core/run_state.h"
#include "engine/platform/calendar.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"

namespace {

void BeginRun(std::string_view utcTime) {
    EndRun();
    // The bytes 0 to 15.
    Settings::Load(
        DataNode::Parse("{cipherKey: AAECAwQFBgcICQoLDA0ODw==, leaderboardUrl: '', debugTools: false, "
                        "editor: false}",
                        "settings.yaml"));
    Calendar::Simulate(DateTime::ParseIso(utcTime).value());
}

}  // namespace

SaveFixture::SaveFixture() {
    setenv("TZ", "UTC0", 1);
    BeginRun("2026-03-01T09:00:00Z");
}

SaveFixture::~SaveFixture() {
    EndRun();
    setenv("TZ", "UTC0", 1);
}

void SaveFixture::Restart(std::string_view utcTime) {
    BeginRun(utcTime);
    Prefs::Open(folder.Path());
}
