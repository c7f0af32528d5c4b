/*
 * Brings a run up in two steps: LoadData fills the settings, engine data and tables from one
 * folder, then Start opens the save and queues the first scene. The main program runs LoadData on
 * a second thread while it opens the window, and calls Start only after both are done.
 */
#include "app/app.h"

#include "config/so_container.h"
#include "daily/quests/daily_quest_data_so.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_library.h"
#include "save/encrypt_utils.h"
#include "services/ads/ad_settings.h"
#include "services/analytics/analytics_utils.h"
#include "services/leaderboard/country_data.h"

std::string App::DataFolder(const LaunchOptions& options) {
    // The path is joined without a separator, so ProgramFolder has to end in one.
    return options.dataDir.empty() ? Device::ProgramFolder() + "../data" : options.dataDir;
}

void App::LoadData(const LaunchOptions& options) {
    const std::filesystem::path folder = DataFolder(options);
    Settings::Load(folder / "settings.yaml", options.settings);
    Engine::LoadData(folder);
    EncryptUtils::CheckKey();
    AdSettings::Read();
    SOContainer::Load(folder / "tables");
    SOContainer::Add<CountryData>("countries.yaml");
    SOContainer::Add<DailyQuestDataSO>("quests.yaml");
    TemplateLibrary::CheckAll();
}

void App::Start(const LaunchOptions& options, const std::string& firstScene) {
    // An empty saveDir selects the default folder.
    Prefs::Open(options.saveDir.empty() ? Prefs::DefaultFolder() : options.saveDir);
    // Made before the first frame, so that it can be ready for that frame's events.
    AnalyticsUtils::Instance();
    Scenes::LoadAsync(firstScene, LoadSceneMode::Single);
}
