/*
 * Reads an object's authored placement and turns its anchors, position, size, rotation and scale
 * into a world transform and size. The setters store local values and drop the cached placement of
 * the object and of everything placed below it. The next read computes it again through Place,
 * which climbs to the nearest ancestor that is still placed. Changes of anchors or size also ask
 * for a new layout, while moving, turning and scaling do not.
 */
#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace {

// On each axis an anchor is at the low edge, the middle or the high edge, or stretches between the edges.
constexpr float STRETCH = -1;

// Runs parallel to ANCHOR_SPOTS: the index of the name picks the row, so "top" at index 1 gives
// {0.5, 1}. Both lists must keep the same order and length.
constexpr std::string_view ANCHOR_NAMES[] = {
    "center",       "top",  "bottom",   "left",        "right",     "top_left",   "top_right", "bottom_left",
    "bottom_right", "fill", "fill_top", "fill_bottom", "fill_left", "fill_right", "fill_x",    "fill_y"};
constexpr float ANCHOR_SPOTS[][2] = {{0.5f, 0.5f},   {0.5f, 1},    {0.5f, 0},    {0, 0.5f},    {1, 0.5f},
                                     {0, 1},         {1, 1},       {0, 0},       {1, 0},       {STRETCH, STRETCH},
                                     {STRETCH, 1},   {STRETCH, 0}, {0, STRETCH}, {1, STRETCH}, {STRETCH, 0.5f},
                                     {0.5f, STRETCH}};

// A name, or [x, y] in shares of the parent.
Anchors ReadAnchors(const DataNode& node) {
    // A point serves as both min and max, so it never stretches, and the pivot stays at the
    // centre.
    if (node.IsList()) return {ReadAs<Vec2>(node), ReadAs<Vec2>(node)};
    const auto& spot = ANCHOR_SPOTS[ReadChoice(node, ANCHOR_NAMES)];
    Anchors anchors;
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = spot[axis] == STRETCH;
        anchors.min[axis] = stretches ? 0 : spot[axis];
        anchors.max[axis] = stretches ? 1 : spot[axis];
        // The pivot follows the anchor: "top_left" gives pivot (0, 1), so at position zero the two
        // corners meet.
        anchors.pivot[axis] = stretches ? 0.5f : spot[axis];
    }
    return anchors;
}

}  // namespace

void Object::Declare(Fields& fields) {
    fields.Optional("active", activeSelf);
    if (const DataNode* node = fields.Take("anchor")) anchors = ReadAnchors(*node);
    // Read after the anchor, which sets a pivot of its own, so that an authored pivot wins. In the
    // same way width and height override one axis of size.
    fields.Optional("pivot", anchors.pivot);
    fields.Optional("position", position);
    fields.Optional("size", sizeDelta);
    fields.Optional("width", sizeDelta.x);
    fields.Optional("height", sizeDelta.y);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("upright", upright);

    // On an axis that stretches, the inset alone decides the size.
    Insets inset;
    fields.Optional("inset", inset);
    const Vec2 low(inset.left, inset.bottom);
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors.min[axis] == anchors.max[axis]) continue;
        // With "fill", left 10 and right 30, the size delta becomes -40 and the position moves by
        // 10 - 40 * 0.5 = -10. An authored size is replaced here, but an authored position is
        // added to.
        sizeDelta[axis] = -inset.Total()[axis];
        position[axis] += low[axis] + sizeDelta[axis] * anchors.pivot[axis];
    }
    Unplace();
}

void Object::SetPosition(Vec2 value) {
    position = value;
    Unplace();
}

void Object::SetRotation(float degrees) {
    rotation = degrees;
    Unplace();
}

void Object::SetScale(Vec2 value) {
    scale = value;
    Unplace();
}

void Object::SetAnchors(const Anchors& value) {
    // Setting equal anchors again asks for no layout, so repeating a value does not cause another
    // arrangement.
    if (anchors == value) return;
    anchors = value;
    Unplace();
    RequestLayout();
}

void Object::SetSizeDelta(Vec2 value) {
    if (sizeDelta == value) return;
    sizeDelta = value;
    Unplace();
    RequestLayout();
}

Insets Object::GetInsets() const {
    // The lower left edge measured from the lower anchor. The upper edges are negated below
    // because insets count inwards.
    const Vec2 low = position - sizeDelta * anchors.pivot;
    const Vec2 high = low + sizeDelta;
    return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

void Object::SetInsets(const Insets& insets) {
    // The size goes first, since the position below is worked out from the new sizeDelta.
    SetSizeDelta(-insets.Total());
    SetPosition(Vec2(insets.left, insets.bottom) + sizeDelta * anchors.pivot);
}

void Object::SetWorldPosition(Vec2 value) { SetPosition(ParentSpace().Inverse() * value - CenterAtRest()); }

float Object::WorldRotation() const { return parent && !upright ? parent->WorldRotation() + rotation : rotation; }

void Object::SetWorldRotation(float degrees) {
    SetRotation(parent && !upright ? degrees - parent->WorldRotation() : degrees);
}

Vec2 Object::Up() const {
    const float radians = WorldRotation() / DEGREES_PER_RADIAN;
    return {-std::sin(radians), std::cos(radians)};
}

void Object::Place() const {
    placement.size = AnchorSpan() + sizeDelta;
    placement.transform = ParentSpace() * Affine::From(LocalCenter(), rotation, scale);
    isPlaced = true;
}

// A child is only ever placed after its parent, so below an unplaced object nothing is placed.
void Object::Unplace() {
    if (!isPlaced) return;
    isPlaced = false;
    for (const auto& child : children) child->Unplace();
}

Affine Object::ParentSpace() const {
    if (!parent) return {};
    const Affine& space = parent->WorldTransform();
    // An upright object takes the parent's origin and scale but angle 0, so its offset from the
    // parent does not swing round either.
    return upright ? Affine::From(space.origin, 0, space.Scale()) : space;
}

Vec2 Object::AnchorSpan() const { return parent ? (anchors.max - anchors.min) * parent->Size() : Vec2(0); }

// Where the centre lies in the parent at position zero.
Vec2 Object::CenterAtRest() const {
    if (!parent) return Vec2(0);
    const Vec2 anchor = anchors.min + (anchors.max - anchors.min) * anchors.pivot;
    // Measured from the parent's centre. In a parent 200 wide, a "top_left" child 50 wide gets (0
    // - 0.5) * 200 + 0.5 * 50 = -75, which puts its left edge at -100, the parent's own.
    return (anchor - 0.5f) * parent->Size() + (0.5f - anchors.pivot) * (AnchorSpan() + sizeDelta);
}
