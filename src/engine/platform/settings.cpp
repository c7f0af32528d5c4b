/*
 * Keeps one tree of settings in the run state and answers dotted keys from it. Load applies the
 * overrides in order to a tree of its own and stores it only once they have all succeeded, so a
 * throw leaves the earlier settings in place.
 */
#include "engine/platform/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/run_state.h"

namespace Settings {
namespace {

struct Loaded {
    DataNode root;
};

// With "ads.logger" it finds "ads" here, then "logger" below it. Null when a part is missing or a
// node on the way is no map.
DataNode* Find(DataNode& node, std::string_view key) {
    if (!node.IsMap()) return nullptr;
    const std::size_t dot = key.find('.');
    const auto item = std::ranges::find(node.items, key.substr(0, dot), &DataNode::key);
    if (item == node.items.end()) return nullptr;
    return dot == std::string_view::npos ? &*item : Find(*item, key.substr(dot + 1));
}

// A single value is taken letter for letter, so that no address or key needs YAML's quoting.
DataNode ParseScalar(const std::string& text) {
    std::string quoted = "'";
    // Inside single quotes YAML writes a quote as two: it's becomes 'it''s'.
    for (const char letter : text) quoted.append(letter == '\'' ? 2 : 1, letter);
    return DataNode::Parse(quoted + "'", "--set");
}

void Override(DataNode& root, const std::string& assignment) {
    // The first equals sign splits, so a=b=c sets a to b=c.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw DataError(fmt::format("--set {}: expected KEY=VALUE", assignment));
    const std::string key = assignment.substr(0, equals);
    DataNode* setting = Find(root, key);
    if (!setting) throw DataError(fmt::format("--set {}: there is no such setting", key));

    const std::string text = assignment.substr(equals + 1);
    DataNode value = setting->IsList() || setting->IsMap() ? DataNode::Parse(text, "--set") : ParseScalar(text);
    // Find matches by key, so without the old node's key the setting could not be found again.
    value.key = setting->key;
    *setting = std::move(value);
}

}  // namespace

void Load(const std::filesystem::path& file, const std::vector<std::string>& overrides) {
    Load(DataNode::Load(file, file.filename().string()), overrides);
}

void Load(DataNode settings, const std::vector<std::string>& overrides) {
    if (!settings.IsMap()) settings.Expected("a map of settings");
    for (const std::string& assignment : overrides) Override(settings, assignment);
    RunState<Loaded>().root = std::move(settings);
}

const DataNode& Node(std::string_view key) {
    DataNode& root = RunState<Loaded>().root;
    const DataNode* setting = Find(root, key);
    if (!setting) root.Fail(fmt::format("expected the setting \"{}\"", key));
    return *setting;
}

}  // namespace Settings
