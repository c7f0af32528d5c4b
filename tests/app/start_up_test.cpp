/*
 * Runs the start-up service under a Driver and checks that a registered asset begins after the
 * save is read and ends with the run, and that UiSounds reaches Audio. Witness notes its calls as
 * words in a vector that the test owns.
 */
#include "app/start_up.h"

#include <gmock/gmock.h>

#include "config/base_auto_invoke_so.h"
#include "config/so_container.h"
#include "engine/audio/audio.h"
#include "engine/platform/prefs.h"
#include "engine/scene/template.h"
#include "framework/constants.h"
#include "framework/ui/ui_sounds.h"
#include "playtest/driver.h"

namespace {

struct Witness : BaseAutoInvokeSO {
    explicit Witness(std::vector<std::string>& seen) : seen(seen) {}
    void OnBegin() override {
        // The key's presence is the sign that the save has been read.
        seen.emplace_back(Prefs::Has(DataConstance::CURRENT_DATA_KEY) ? "begun on the save" : "begun too early");
    }
    void OnEnd() override { seen.emplace_back("ended"); }

    std::vector<std::string>& seen;
};

}  // namespace

TEST(StartUp, BeginsTheAssetsOnceAfterTheSaveIsReadAndEndsThemWithTheRun) {
    // Stands outside the block because OnEnd still writes to it while the driver is being
    // destroyed.
    std::vector<std::string> seen;
    {
        Driver driver({.prepare = [&] { SOContainer::Container().push_back(std::make_unique<Witness>(seen)); }});
        Template<StartUp>("services/start_up").Create();
        driver.Frame();
    }
    EXPECT_THAT(seen, testing::ElementsAre("begun on the save", "ended"));
}

TEST(StartUp, TheKitsSoundsReachTheSoundService) {
    const Driver driver;
    UiSounds::Play(TagType::Close);
    EXPECT_THAT(Audio::TakeStartedClips(), testing::Contains("close"));
}
