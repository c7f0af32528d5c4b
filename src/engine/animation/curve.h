#pragma once

#include <vector>

#include "engine/tween/ease.h"

class Object;
struct DataNode;

// A number over time. It holds its first value before the first key and its last after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        // Of the way that leads to this key.
        Ease ease = Ease::Linear;
    };

    float At(float time) const;
    // The value of the last key reached, with nothing in between.
    float StepAt(float time) const;

    std::vector<Key> keys;
};

// One value, or {time: value, time: [value, ease], ...} in rising time. True and false count as 1 and 0.
void ReadField(const DataNode& node, Curve& value, Object* owner);
// The key that the node is written under, as a time of at least `earliest`.
float ReadTimeKey(const DataNode& node, float earliest);
