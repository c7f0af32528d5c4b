/*
 * Picks random points between the scene's four markers, whose positions are read on each call, so
 * a moved marker counts at once.
 */
#include "battle/battle_view.h"

#include "engine/core/random.h"
#include "engine/scene/authoring.h"

void BattleView::Declare(Fields& fields) {
    fields.Optional("minX", minX);
    fields.Optional("maxX", maxX);
    fields.Optional("minY", minY);
    fields.Optional("maxY", maxY);
}

Vec2 BattleView::GetRandomZone() const {
    const float x = Random::Range(MinX(), MaxX());
    return {x, Random::Range(MinY(), MaxY())};
}
