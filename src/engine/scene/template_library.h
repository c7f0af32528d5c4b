#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/data_node.h"

struct Blueprint;

// The files below data/templates and data/scenes. Each is parsed once and merged when first needed.
namespace TemplateLibrary {

void Load(const std::filesystem::path& dataFolder);
// Adds or replaces one file that nothing has used yet, named by its path without the ending: "templates/ui/popup".
void Add(const std::string& path, DataNode contents);
// Builds everything once, inert, which throws DataError at the first mistake.
void CheckAll();

const Blueprint* FindScene(std::string_view name);

}  // namespace TemplateLibrary
