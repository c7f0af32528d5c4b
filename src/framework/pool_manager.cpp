/*
 * Keeps one queue of objects per tag. A component fills its tag's queue with inactive copies at
 * start; GetObject takes the front one and puts it back at the end, so the length stays the same
 * and the copies go round in turn. Both go through LivePool, which first drops what has been
 * destroyed.
 */
#include "framework/pool_manager.h"

#include <deque>
#include <map>

#include "engine/core/run_state.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(PoolManager);

namespace {

using Pool = std::deque<Handle<Object>>;

struct Pools {
    std::map<TagType, Pool> byTag;
};

// A pool's objects die with the scene that they were made in.
Pool& LivePool(TagType tag) {
    Pool& pool = RunState<Pools>().byTag[tag];
    std::erase_if(pool, [](const Handle<Object>& object) { return !object || object->IsDestroyed(); });
    return pool;
}

}  // namespace

void PoolManager::Declare(Fields& fields) {
    fields.Required("tagType", _tagType);
    fields.Required("template", _template);
    fields.Required("quantity", quantity);
    fields.Check(quantity > 0, "quantity", "a number above 0");
    fields.Optional("container", container);
}

void PoolManager::OnStart() {
    Pool& pool = LivePool(_tagType);
    // One living copy is enough to skip the fill, so a second component with the same tag adds
    // nothing.
    if (!pool.empty()) return;
    for (int i = 0; i < quantity; ++i) {
        Object& copy = _template.Create(container ? container.Get() : &object());
        copy.SetActive(false);
        pool.emplace_back(copy);
    }
}

Object* PoolManager::GetObject(TagType tagType) {
    Pool& pool = LivePool(tagType);
    if (pool.empty()) return nullptr;
    Object& oldest = *pool.front();
    pool.pop_front();
    pool.emplace_back(oldest);
    oldest.SetActive(true);
    return &oldest;
}
