#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"

// The settings file with the command line's overrides laid over it. Keys are dotted: "ads.logger". Main thread only.
namespace Settings {

// Each override is KEY=VALUE and must name a setting that the file has. Throws DataError.
void Load(const std::filesystem::path& file, const std::vector<std::string>& overrides = {});
void Load(DataNode settings, const std::vector<std::string>& overrides = {});

const DataNode& Node(std::string_view key);

// T is anything a data file can hold, a record with Declare included.
template <class T>
T Get(std::string_view key) {
    return ReadAs<T>(Node(key));
}

}  // namespace Settings
