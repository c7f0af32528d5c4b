#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// With float as its number type it writes 0.1f as 0.1.
using RecordJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// One value of a stored record text, with what this build made of it.
struct StoredValue {
    const StoredValue* Member(const std::string& name) const;
    StoredValue* Member(const std::string& name);

    // Where the value and, in an object, its member name lie in the stored text.
    std::size_t begin = 0, end = 0, nameBegin = 0, nameEnd = 0;
    std::string name;
    bool isObject = false, isList = false;
    // Members in their stored order, or entries.
    std::vector<StoredValue> children;

    // A member that this build reads, or an entry that play holds.
    bool known = false;
    // A value that this build's tables do not reach, or an entry kept away from play.
    bool unknown = false;
    // The value as this build read it, and then as play began with it.
    std::optional<RecordJson> read, loaded;
    // Of an entry: the member that says what the entry is about.
    std::string keyName;
    // Of a list: whether its entries are known by their place, and the member that counts its room.
    bool positional = false;
    std::string roomName;
    // Something in it has to be written as it was stored.
    bool needed = false;
};

// A record's text as another build stored it. Writing the record through it gives back what this build does not know
// (members, list entries and values beyond its tables, each in its place) and the stored text of each value that play
// has left as it was, so that moving between builds changes nothing that play did not change.
class StoredText {
public:
    // `text` must be valid JSON.
    explicit StoredText(std::string text);

    StoredValue& Root() { return root; }

    // After reading: `loaded` is the record as play begins with it. False when nothing is to be kept.
    bool Settle(const RecordJson& loaded);

    std::string Write(const RecordJson& written) const;

private:
    std::string Text(const StoredValue& value) const;
    std::string Name(const StoredValue& value) const;
    void Write(const RecordJson& written, const StoredValue* stored, std::size_t room, std::string& out) const;
    void WriteList(const RecordJson& written, const StoredValue& stored, std::size_t room, std::string& out) const;

    std::string text;
    StoredValue root;
};
