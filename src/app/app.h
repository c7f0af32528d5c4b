#pragma once

#include <string>
#include <vector>

struct LaunchOptions {
    std::string saveDir;
    // Empty for the data folder that the build puts beside its programs' folder.
    std::string dataDir;
    // KEY=VALUE, over data/settings.yaml.
    std::vector<std::string> settings;
};

// What every host of the game does to begin a run. Engine::ShutDown ends it.
namespace App {

inline constexpr const char* FIRST_SCENE = "Loading";

std::string DataFolder(const LaunchOptions& options);
// Reads and checks all authored data, and touches no save. Throws DataError.
void LoadData(const LaunchOptions& options);
// Opens the save. The first scene comes alive in the next frame.
void Start(const LaunchOptions& options, const std::string& firstScene = FIRST_SCENE);

}  // namespace App
