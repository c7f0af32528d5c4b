/*
 * Converts YAML text into a tree of DataNodes that know their file and line. Load reads the file
 * and passes its text to Parse, which has Convert build the tree recursively. Unreadable files,
 * bad syntax, repeated keys and excessive depth all surface as DataError.
 */
#include "engine/assets/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// An alias may contain itself, which would otherwise unfold for ever.
constexpr int MAX_DEPTH = 64;

// Yields a number only if the entire text is one and it is finite, so "12px" and "inf" remain mere
// text.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Convert(const YAML::Node& source, DataNode& node, int depth) {
    if (depth > MAX_DEPTH) node.Fail("nested too deeply");
    const auto addItem = [&](const std::string& key, const YAML::Node& place, const YAML::Node& value) {
        DataNode item{.key = key, .file = node.file, .line = std::max(place.Mark().line, 0) + 1};
        // Applies to maps alone, since the entries of a list all carry the same key. Failing on
        // the item reports the second occurrence.
        if (node.IsMap() && node.Find(key)) item.Fail("written twice");
        Convert(value, item, depth + 1);
        node.items.push_back(std::move(item));
    };

    // A null value matches none of the branches and keeps Kind::Null, as does the root of an empty
    // file.
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
        node.number = ParseNumber(node.text);
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) addItem(node.key, item, item);
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) addItem(entry.first.Scalar(), entry.first, entry.second);
    }
}

std::string Describe(const DataNode& node) {
    if (node.IsScalar()) return fmt::format("\"{}\"", node.text);
    if (node.IsList()) return fmt::format("a list of {}", node.items.size());
    return node.IsMap() ? "a map" : "nothing";
}

}  // namespace

DataNode DataNode::Load(const std::filesystem::path& path, std::string name) {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}:1: expected a readable file at {}", name, path.string()));
    std::ostringstream contents;
    contents << stream.rdbuf();
    return Parse(contents.str(), std::move(name));
}

DataNode DataNode::Parse(const std::string& yaml, std::string name) {
    // The nodes share one copy of the name, which lives as long as any of them, so a node copied
    // out of the tree can still report its file.
    DataNode root{.file = std::make_shared<const std::string>(std::move(name))};
    try {
        // A DataError thrown by Convert is no YAML::Exception and passes the handler with its own
        // line intact.
        Convert(YAML::Load(yaml), root, 0);
    } catch (const YAML::Exception& error) {
        root.line = std::max(error.mark.line, 0) + 1;
        root.Fail("expected valid YAML: " + error.msg);
    }
    return root;
}

const DataNode* DataNode::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    for (const DataNode& item : items) {
        // Most keys differ in their length or their first letter, which spares the comparison of the rest.
        if (item.key.size() == name.size() && (name.empty() || item.key.front() == name.front()) && item.key == name) {
            return &item;
        }
    }
    return nullptr;
}

void DataNode::Fail(std::string_view problem) const {
    // A node without a key, such as the root, leaves out the key and its colon.
    throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "", line, key, key.empty() ? "" : ": ", problem));
}

void DataNode::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Describe(*this)));
}
