#pragma once

#include <CLI/CLI.hpp>

#include "app/app.h"

// The options that every program hosting the game takes. For main files only: the library is slow to compile.
inline void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("--save-dir", options.saveDir, "The folder that holds the save")->type_name("DIR");
    commandLine.add_option("--data-dir", options.dataDir, "Another folder of authored data")->type_name("DIR");
    commandLine.add_option("--set", options.settings, "Overrides one entry of settings.yaml")->type_name("KEY=VALUE");
}
