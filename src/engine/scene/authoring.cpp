#include "engine/scene/authoring.h"

Object* ResolveReference(const DataNode& node, Object* owner) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar() && owner) {
        if (node.text == ".") return owner;
        for (const Object* scope = owner; scope; scope = scope->Container()) {
            if (Object* found = scope->Find(node.text)) return found;
        }
    }
    node.Expected("the name of an object nearby");
}
