#pragma once

#include <cstdint>

class Object;
struct DataNode;

// A set of the layers that data/physics.yaml names. A collider's own layer is a set of one.
struct LayerMask {
    std::uint16_t bits = 0;

    bool Intersects(LayerMask other) const { return (bits & other.bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

namespace Layers {

// Throws DataError.
void Load(const DataNode& file);
// The layers that meet any of these.
LayerMask PartnersOf(LayerMask layers);

}  // namespace Layers

// A layer's name, or a list of them.
void ReadField(const DataNode& node, LayerMask& value, Object* owner);
