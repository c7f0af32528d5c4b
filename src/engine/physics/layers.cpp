/*
 * Holds the run's table of collision layers and turns their names into bit masks. A layer's bit is
 * its place in the file, so the first layer is bit 0 and the third is bit 2. Load must fill the
 * table before a mask can be read by name.
 */
#include "engine/physics/layers.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/run_state.h"

namespace {

constexpr std::size_t MOST_LAYERS = std::numeric_limits<decltype(LayerMask::bits)>::digits;

struct LayerTable {
    std::vector<std::string> names;
    std::vector<LayerMask> listedPartners;
};

LayerMask Only(std::size_t layer) { return {static_cast<std::uint16_t>(1U << layer)}; }

LayerMask ReadLayer(const DataNode& node) {
    const std::vector<std::string>& names = RunState<LayerTable>().names;
    return Only(ReadChoice(node, std::vector<std::string_view>(names.begin(), names.end())));
}

}  // namespace

void Layers::Load(const DataNode& file) {
    Fields fields(file);
    const DataNode* layers = fields.Take("layers");
    fields.Check(layers && layers->IsMap() && layers->items.size() <= MOST_LAYERS, "layers",
                 "a map of up to 16 layers");
    fields.RejectUnknown();

    // Starting from an empty table lets a second load replace the first instead of adding to it.
    LayerTable& table = RunState<LayerTable>() = {};
    for (const DataNode& layer : layers->items) table.names.push_back(layer.key);
    // A second pass, because a layer may list one that comes later in the file, and reading it
    // needs all the names.
    for (const DataNode& layer : layers->items) table.listedPartners.push_back(ReadAs<LayerMask>(layer));
}

LayerMask Layers::PartnersOf(LayerMask layers) {
    const std::vector<LayerMask>& listed = RunState<LayerTable>().listedPartners;
    LayerMask partners;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (layers.Intersects(Only(i))) partners.bits |= listed[i].bits;
        // Makes partnership mutual: if layer 0 lists layer 1 and layer 1 lists nothing, asking for
        // layer 1 still gives layer 0.
        if (layers.Intersects(listed[i])) partners.bits |= Only(i).bits;
    }
    return partners;
}

void ReadField(const DataNode& node, LayerMask& value, Object* /*owner*/) {
    // A list starts from no layers and gathers those of its items, so an empty list gives an empty
    // mask.
    value = node.IsList() ? LayerMask() : ReadLayer(node);
    for (const DataNode& item : node.items) value.bits |= ReadLayer(item).bits;
}
