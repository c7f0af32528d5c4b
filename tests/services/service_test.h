#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/engine.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/platform/temp_folder.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_utils.h"

// Runs of the engine with nothing in them but the services.
class ServiceTest : public testing::Test {
protected:
    ~ServiceTest() override { Engine::ShutDown(); }

    // Ends the run before it, if there is one.
    static void Start(const TempFolder& save, const std::vector<std::string>& overrides = {}) {
        Engine::ShutDown();
        const char* settings = "{cipherKey: AAECAwQFBgcICQoLDA0ODw==, leaderboardUrl: '', editor: false}";
        Settings::Load(DataNode::Parse(settings, "settings"), overrides);
        Prefs::Open(save.Path());
        RunState<AnalyticsService>().Record(true);
        AnalyticsUtils::Instance();
    }

    static void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Worker::SettleAll();
            Engine::RunFrame(1 / 60.f);
        }
    }

    static std::vector<SentEvent> Events() { return RunState<AnalyticsService>().TakeSentEvents(); }

    Log::Capture log;
    TempFolder folder;
};
