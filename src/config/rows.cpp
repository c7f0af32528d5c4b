/*
 * Holds the table readers' checks that need no template parameters, each failing at the node
 * concerned.
 */
#include "config/rows.h"

#include <fmt/core.h>

const DataNode& Rows::Required(Fields& fields, std::string_view name) {
    const DataNode* node = fields.Take(name);
    if (!node) fields.Node().Fail(fmt::format("expected the field \"{}\"", name));
    return *node;
}

void Rows::FailMissing(const DataNode& map, std::string_view kind) {
    map.Fail(fmt::format("expected an entry for {}", kind));
}

Template<Object> Rows::ReadTemplate(const DataNode& name) {
    // Null is refused before ReadAs sees it, so `~` never passes as a template here.
    if (name.IsNull()) name.Expected("the name of a template");
    return ReadAs<Template<Object>>(name);
}
