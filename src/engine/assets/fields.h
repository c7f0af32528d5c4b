#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/names.h"

class Object;

// Reads a YAML map into a component, a table or one of their rows, each of which names its authored fields once:
//
//     void Declare(Fields& fields) {
//         fields.Required("price", price);
//         fields.Optional("icon", icon);
//         fields.Check(price > 0, "price", "a price above 0");
//     }
//
// A new type of value needs only an overload of ReadField. `owner` is the object that references are relative to.
class Fields {
public:
    explicit Fields(const DataNode& map, Object* owner = nullptr);

    template <class T>
    void Required(std::string_view name, T& value) {
        if (!Read(name, value, true)) FailMissing(name);
    }

    // Leaves the value as it is when the field is not written.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Read(name, value, false);
    }

    // Refuses the field at its line unless the condition holds.
    void Check(bool condition, std::string_view name, std::string_view expected) const;
    // The field as written, for a reader of one's own; it counts as known from here on.
    const DataNode* Take(std::string_view name);
    void RejectUnknown() const;

    const DataNode& Node() const { return map; }
    Object* Owner() const { return owner; }

private:
    template <class T>
    bool Read(std::string_view name, T& value, bool required) {
        if (const DataNode* node = Take(name)) {
            ReadField(*node, value, owner);
            return true;
        }
        if constexpr (requires { BindByName(name, value, owner, required); }) {
            return owner && BindByName(name, value, owner, required);
        }
        return false;
    }

    [[noreturn]] void FailMissing(std::string_view name) const;

    const DataNode& map;
    Object* owner;
    std::vector<std::string_view> known;
    // Which of the map's first entries have been taken, so that only the others need looking for among the known.
    std::uint64_t taken = 0;
};

void ReadField(const DataNode& node, bool& value, Object* owner);
void ReadField(const DataNode& node, int& value, Object* owner);
void ReadField(const DataNode& node, std::int64_t& value, Object* owner);
void ReadField(const DataNode& node, float& value, Object* owner);
void ReadField(const DataNode& node, std::string& value, Object* owner);
// [x, y], or one number for both.
void ReadField(const DataNode& node, Vec2& value, Object* owner);
// [left, top, right, bottom], or one number for all.
void ReadField(const DataNode& node, Insets& value, Object* owner);
void ReadField(const DataNode& node, Color& value, Object* owner);

// The place of the node's text among the names.
std::size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names);

template <class E>
requires std::is_enum_v<E>
void ReadField(const DataNode& node, E& value, Object* /*owner*/) {
    value = static_cast<E>(ReadChoice(node, ENUM_NAMES<E>));
}

template <class T>
requires requires(T& value, Fields& fields) { value.Declare(fields); }
void ReadField(const DataNode& node, T& value, Object* owner) {
    Fields fields(node, owner);
    value.Declare(fields);
    fields.RejectUnknown();
}

template <class T>
void ReadField(const DataNode& node, std::optional<T>& value, Object* owner) {
    ReadField(node, value.emplace(), owner);
}

template <class T>
void ReadField(const DataNode& node, std::vector<T>& values, Object* owner) {
    if (!node.IsList()) node.Expected("a list");
    values.clear();
    values.reserve(node.items.size());
    for (const DataNode& item : node.items) ReadField(item, values.emplace_back(), owner);
}

template <class T, std::size_t N>
void ReadField(const DataNode& node, std::array<T, N>& values, Object* owner) {
    if (!node.IsList() || node.items.size() != N) node.Expected("a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) ReadField(node.items[i], values[i], owner);
}

template <class T>
T ReadAs(const DataNode& node, Object* owner = nullptr) {
    T value{};
    ReadField(node, value, owner);
    return value;
}
