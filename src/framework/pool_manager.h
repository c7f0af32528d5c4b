#pragma once

#include "engine/scene/template.h"
#include "framework/enums.h"

// Fills the pool of one tag when it starts, unless that pool exists and its objects are still alive.
class PoolManager : public Component {
public:
    // The object handed out longest ago, made active, or none when the tag has no pool. Nothing is given back: the
    // caller hides it when done, and it comes round again whether or not it is.
    static Object* GetObject(TagType tagType);

    void Declare(Fields& fields) override;

private:
    void OnStart() override;

    TagType _tagType{};
    Template<> _template;
    int quantity = 0;
    Handle<Object> container;
};
