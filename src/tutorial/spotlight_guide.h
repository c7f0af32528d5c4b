#pragma once

#include "engine/scene/component.h"

// What makes a spotlight inviting: a hand that taps towards the hole, and a place for hints clear of both.
class SpotlightGuide : public Component {
public:
    void Declare(Fields& fields) override;
    void PointAt(const Rect& hole);

private:
    void OnEnable() override;

    // Its origin goes on the hole's edge; as authored it points up.
    Handle<Object> pointer;
    Handle<Object> hand;
    Handle<Object> callout;
    // How far the hand reaches from the hole.
    float reach = 0;
    float tapDistance = 0;
    float tapSeconds = 0;
};
