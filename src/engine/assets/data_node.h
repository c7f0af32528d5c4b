#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A mistake in authored data. The message names file, line, field and what was expected.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One value of a YAML file, which remembers where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    // `name` is what error messages call the file.
    static DataNode Load(const std::filesystem::path& path, std::string name);
    static DataNode Parse(const std::string& yaml, std::string name);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const DataNode* Find(std::string_view name) const;

    // Throw "file:line: key: problem" and "file:line: key: expected ..., found ...".
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Expected(std::string_view what) const;

    Kind kind = Kind::Null;
    // The field this is the value of; the entries of a list carry the list's.
    std::string key;
    std::string text;
    std::optional<double> number;
    // A list's entries, or a map's values in written order.
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 1;
};
