/*
 * Parses authored values into keys sorted by time and samples them, either eased or in steps. Both
 * samplers find their key by binary search and read one without testing for an empty list, so a
 * curve must have at least one key; ReadField leaves one or throws.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/fields.h"

namespace {

float ReadValue(const DataNode& node) {
    if (node.text == "true" || node.text == "false") return ReadAs<bool>(node) ? 1 : 0;
    return ReadAs<float>(node);
}

Curve::Key ReadKey(const DataNode& node, float time) {
    if (!node.IsList()) return {time, ReadValue(node)};
    if (node.items.size() != 2) node.Expected("a value, or a value and an ease");
    return {time, ReadValue(node.items[0]), ReadAs<Ease>(node.items[1])};
}

}  // namespace

float Curve::At(float time) const {
    // Finds the first key later than `time`, so a key exactly at `time` already counts as reached.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The divisor is above 0, because last.time <= time < next->time. With linear keys 0 at 0 s
    // and 10 at 2 s, time 0.5 gives a share of 0.25 and the value 2.5.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

float Curve::StepAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return (next == keys.begin() ? next : std::prev(next))->value;
}

void ReadField(const DataNode& node, Curve& value, Object* /*owner*/) {
    if (node.IsScalar()) {
        value.keys = {ReadKey(node, 0)};
        return;
    }
    if (!node.IsMap() || node.items.empty()) node.Expected("a value, or a map from times to values");
    value.keys.clear();
    float time = 0;
    for (const DataNode& item : node.items) {
        time = ReadTimeKey(item, time);
        value.keys.push_back(ReadKey(item, time));
    }
}

float ReadTimeKey(const DataNode& node, float earliest) {
    float time = 0;
    const char* end = node.key.data() + node.key.size();
    const auto [stop, error] = std::from_chars(node.key.data(), end, time);
    // The whole key must be a number, so "1s" fails, and from_chars would accept "inf" and "nan"
    // without the finite test.
    if (error != std::errc() || stop != end || !std::isfinite(time) || time < earliest) {
        node.Fail("expected times that rise from 0");
    }
    return time;
}
