/*
 * Turns data nodes into typed values and keeps track of which entries of a map were asked for. A
 * Required or Optional call goes through Take, which notes the name, and then to the ReadField
 * overload for the value's type. Check comes after the read, as it judges the value already
 * stored. RejectUnknown comes last, because it reports the entries that no Take has claimed by
 * then.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

double ReadNumber(const DataNode& node, double limit, std::string_view what) {
    if (!node.number || std::abs(*node.number) > limit) node.Expected(what);
    return *node.number;
}

// Goes through ReadNumber first, so the limit is settled before the fraction: 3.0 passes, 3.5 is
// refused.
double ReadWholeNumber(const DataNode& node, double limit) {
    const double value = ReadNumber(node, limit, "a whole number");
    if (value != std::floor(value)) node.Expected("a whole number");
    return value;
}

template <std::size_t N>
std::array<float, N> ReadOneOrEach(const DataNode& node) {
    // A list must hold exactly N numbers, which the array overload checks. A lone number fills
    // them all: 8 read as Insets gives 8 on each side.
    if (node.IsList()) return ReadAs<std::array<float, N>>(node);
    std::array<float, N> values{};
    values.fill(ReadAs<float>(node));
    return values;
}

}  // namespace

Fields::Fields(const DataNode& map, Object* owner) : map(map), owner(owner) {
    if (!map.IsMap()) map.Expected("a map of fields");
    known.reserve(32);
}

void Fields::Check(bool condition, std::string_view name, std::string_view expected) const {
    if (condition) return;
    // A written field is reported at its own entry. One left out can still fail through its
    // default, and then the map itself is reported.
    if (const DataNode* node = map.Find(name)) node->Expected(expected);
    map.Fail(fmt::format("{}: expected {}", name, expected));
}

const DataNode* Fields::Take(std::string_view name) {
    known.push_back(name);
    const DataNode* found = map.Find(name);
    // The bit is the entry's position in the map, so taking the third entry sets the value 4.
    // Entries from the 65th on have no bit, as shifting that far is undefined, and are looked up
    // by name later.
    if (found && found - map.items.data() < 64) taken |= std::uint64_t{1} << (found - map.items.data());
    return found;
}

void Fields::RejectUnknown() const {
    for (std::size_t place = 0; place < map.items.size(); ++place) {
        const DataNode& item = map.items[place];
        if (place < 64 && (taken >> place & 1) != 0) continue;
        if (std::ranges::find(known, item.key) != known.end()) continue;
        item.Fail(fmt::format("unknown field, expected one of {}", fmt::join(known, ", ")));
    }
}

void Fields::FailMissing(std::string_view name) const { map.Fail(fmt::format("expected the field \"{}\"", name)); }

void ReadField(const DataNode& node, bool& value, Object* /*owner*/) {
    if (node.text != "true" && node.text != "false") node.Expected("true or false");
    value = node.text == "true";
}

void ReadField(const DataNode& node, int& value, Object* /*owner*/) {
    // The limit applies to both signs, so the lowest int is refused as well. It has to hold before
    // the cast, which is undefined for a double out of range.
    value = static_cast<int>(ReadWholeNumber(node, std::numeric_limits<int>::max()));
}

void ReadField(const DataNode& node, std::int64_t& value, Object* /*owner*/) {
    // This is 2 to the 53rd, 9007199254740992. Beyond it a double skips whole numbers, so the
    // value could differ from the one written.
    constexpr double LARGEST_EXACT = 1LL << std::numeric_limits<double>::digits;
    value = static_cast<std::int64_t>(ReadWholeNumber(node, LARGEST_EXACT));
}

void ReadField(const DataNode& node, float& value, Object* /*owner*/) {
    value = static_cast<float>(ReadNumber(node, std::numeric_limits<float>::max(), "a number"));
}

void ReadField(const DataNode& node, std::string& value, Object* /*owner*/) {
    if (!node.IsScalar()) node.Expected("a text");
    value = node.text;
}

void ReadField(const DataNode& node, Vec2& value, Object* /*owner*/) {
    const auto [x, y] = ReadOneOrEach<2>(node);
    value = {x, y};
}

void ReadField(const DataNode& node, Insets& value, Object* /*owner*/) {
    const auto [left, top, right, bottom] = ReadOneOrEach<4>(node);
    value = {left, top, right, bottom};
}

void ReadField(const DataNode& node, Color& value, Object* /*owner*/) {
    const std::optional<Color> color = Color::Parse(node.text);
    if (!color) node.Expected(R"(a quoted "#RRGGBB" or "#RRGGBBAA", or a palette colour)");
    value = *color;
}

std::size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.text);
    if (found == names.end()) node.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
    // The enum overload casts this position straight to the enum, so the names must stand in the
    // order of values that count up from 0.
    return static_cast<std::size_t>(found - names.begin());
}
