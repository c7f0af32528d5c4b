/*
 * Sizes and places children in rows, columns and grids. RebuildLayout walks the tree from the
 * canvas in rounds, calling each enabled Arranger, until no new layout request is raised or the
 * rounds run out. A Layout gathers its children and hands them to ArrangeLine or ArrangeGrid,
 * which settle sizes first and then position each item through Put. Axis 0 is x and axis 1 is y
 * throughout.
 */
#include "engine/ui/layout.h"

#include <span>

#include "engine/scene/authoring.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(Layout);
REGISTER_COMPONENT(LayoutElement);

namespace {

// Children go before their parent, so a parent that fits its content measures sizes already set in
// this round. An inactive child is skipped with all beneath it.
void ArrangeTree(const Object& object) {
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (object.Children()[i]->IsActiveSelf()) ArrangeTree(*object.Children()[i]);
    }
    for (const auto& component : object.Components()) {
        auto* arranger = dynamic_cast<Arranger*>(component.get());
        if (arranger && component->IsEnabled()) arranger->Arrange();
    }
}

// With 40 spare, center gives 20, end gives 40 and the rest give 0. Negative spare is let through,
// so content that is too long overflows both ends when centred.
float Offset(Layout::Align align, float spare) {
    if (align == Layout::Align::center) return spare / 2;
    return align == Layout::Align::end ? spare : 0;
}

void SetSide(Object& object, int axis, float length) {
    // Rounding in a stretched parent must not keep the layout from settling.
    constexpr float TOLERANCE = 0.01f;
    Vec2 size = object.Size();
    if (std::abs(size[axis] - length) < TOLERANCE) return;
    size[axis] = length;
    object.SetSize(size);
}

float LengthOf(std::span<Object* const> items, int axis, float spacing) {
    // Starts one spacing short because each item adds one: three items of 50 with spacing 10 make
    // -10 + 3 * 60 = 170.
    float length = items.empty() ? 0 : -spacing;
    for (const Object* item : items) length += item->Size()[axis] + spacing;
    return length;
}

}  // namespace

// Fitted sizes travel up the tree and stretched ones down, so it takes a few rounds to settle.
void RebuildLayout(ObjectRef object) {
    constexpr int MOST_ROUNDS = 8;
    const Canvas* canvas = object->GetInParents<Canvas>();
    Object& root = canvas ? canvas->object() : *object;
    // Without a pending request not even the first round runs. The cap stops a tree whose sizes
    // keep changing each other.
    for (int round = 0; round < MOST_ROUNDS && root.TakeLayoutRequest(); ++round) ArrangeTree(root);
}

void LayoutElement::Declare(Fields& fields) {
    fields.Optional("flexible", flexible);
    fields.Optional("minSize", minSize);
    fields.Optional("maxSize", maxSize);
    fields.Optional("ignoreLayout", ignoreLayout);
}

void LayoutElement::SetFlexible(Vec2 value) {
    flexible = value;
    // Only this setter asks for a new layout; writing minSize or maxSize does not.
    object().RequestLayout();
}

void Layout::Declare(Fields& fields) {
    fields.Optional("direction", direction);
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
    fields.Optional("justify", justify);
    fields.Optional("alignItems", alignItems);
    fields.Optional("fitContent", fitContent);
    fields.Optional("fillParent", fillParent);
    fields.Optional("columns", columns);
    // ArrangeGrid divides by it.
    fields.Check(columns >= 1, "columns", "at least one column");
}

void Layout::Arrange() {
    std::vector<Object*> items;
    for (const auto& child : object().Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (!child->IsActiveSelf() || child->IsDestroyed() || (element && element->ignoreLayout)) continue;
        // Put gives positions from the parent's centre and relies on the default anchors.
        child->SetAnchors({});
        items.push_back(child.get());
    }
    if (direction == Direction::grid) {
        ArrangeGrid(items);
    } else {
        ArrangeLine(items, direction == Direction::row ? 0 : 1);
    }
}

void Layout::ArrangeLine(const std::vector<Object*>& items, int axis) const {
    const int across = 1 - axis;
    // The order matters: the object takes its own length first, then flexible children share the
    // room inside it, and only then is the line measured. With fitContent alone there is no room
    // to share, so flexible children keep their size.
    if (fitContent && fillParent) FillParent(items, axis);
    if (!fitContent || fillParent) ShareRoom(items, axis);
    const float length = LengthOf(items, axis, spacing[axis]);
    if (fitContent && !fillParent) SetSide(object(), axis, length + padding.Total()[axis]);

    // Room is read anew, as the object may just have been resized.
    const float spare = Room()[axis] - length;
    // A lone child, such as a heading over an empty list, keeps to the start.
    const bool spreads = justify == Align::spread && items.size() > 1;
    // Three items of 50 in a room of 300, with no spacing, leave 150, so the gap is 150 / 4 = 37.5
    // and the items begin at 37.5, 125 and 212.5. When the items overflow, the gap is 0.
    const float gap = spreads ? std::max(spare, 0.0f) / static_cast<float>(items.size() + 1) : 0;
    Vec2 corner(0);
    corner[axis] = spreads ? gap : Offset(justify, spare);
    for (Object* item : items) {
        // Stretching comes before the offset, which reads the item's new size.
        if (alignItems == Align::stretch) SetSide(*item, across, Room()[across]);
        corner[across] = Offset(alignItems, Room()[across] - item->Size()[across]);
        Put(*item, corner);
        corner[axis] += item->Size()[axis] + spacing[axis] + gap;
    }
}

// Flexible children count at their minimum, not their present size; otherwise the share from an
// earlier round would pass for content and the object could not shrink again. With a fixed child
// of 100 and a flexible one now 300 with minimum 20, the least is 400 - 280 = 120. A parent of 500
// then gives 500, and one of 90 gives 120.
void Layout::FillParent(const std::vector<Object*>& items, int axis) const {
    float least = LengthOf(items, axis, spacing[axis]) + padding.Total()[axis];
    for (const Object* item : items) {
        const auto* element = item->Get<LayoutElement>();
        if (element && element->Flexible()[axis] > 0) least -= item->Size()[axis] - element->minSize[axis];
    }
    const Object* parent = object().Parent();
    SetSide(object(), axis, std::max(least, parent ? parent->Size()[axis] : 0));
}

// Flexible children are first set back to their minimum, so repeated rounds give the same result.
// In a room of 400, with a fixed child of 100 and two of minimum 20 with shares 1 and 3, 260 is
// spare and they get 85 and 215.
void Layout::ShareRoom(const std::vector<Object*>& items, int axis) const {
    std::vector<const LayoutElement*> takers;
    float shares = 0;
    float spare = Room()[axis] - LengthOf(items, axis, spacing[axis]);
    for (const Object* item : items) {
        const auto* element = item->Get<LayoutElement>();
        // Leaving these out also keeps `shares` above 0 for the division below.
        if (!element || element->Flexible()[axis] <= 0) continue;
        takers.push_back(element);
        shares += element->Flexible()[axis];
        spare += item->Size()[axis] - element->minSize[axis];
    }
    for (const LayoutElement* taker : takers) {
        float length = taker->minSize[axis] + std::max(spare, 0.0f) * taker->Flexible()[axis] / shares;
        // What a capped child gives up is not shared out again; it stays as spare for `justify` to
        // place.
        if (taker->maxSize[axis] > 0) length = std::min(length, taker->maxSize[axis]);
        SetSide(taker->object(), axis, length);
    }
}

// The cells take the size of the largest child. The block is centred, and `justify` places a last, shorter row in it.
void Layout::ArrangeGrid(const std::vector<Object*>& items) const {
    Vec2 cell(0);
    for (const Object* item : items) cell = glm::max(cell, item->Size());
    const Vec2 step = cell + spacing;
    const int count = static_cast<int>(items.size());
    // Seven items in three columns make 6 / 3 + 1 = 3 rows. An empty grid is handled apart, as the
    // formula could give it one row.
    const int rows = count == 0 ? 0 : (count - 1) / columns + 1;
    // The last row and column have no spacing after them. The max keeps an empty grid from a
    // negative height.
    const Vec2 block = glm::max(step * Vec2(columns, rows) - spacing, Vec2(0));
    if (fitContent) SetSide(object(), 1, block.y + padding.Total().y);

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The places left empty in the row: with seven items in three columns, the last row lacks
        // two, so center shifts it by one step and end by two. Full rows lack none and stay put.
        const int missing = columns - std::min(columns, count - row * columns);
        const float indent = (Room().x - block.x) / 2 + Offset(justify, static_cast<float>(missing) * step.x);
        // A child smaller than the cell is centred in it.
        Put(*items[i], Vec2(indent, 0) + step * Vec2(i % columns, row) + (cell - items[i]->Size()) * 0.5f);
    }
}

// Turns a corner measured down from the padded top left into a centre measured up from the
// object's centre. Without padding, a 20 by 20 item at corner 0, 0 of a 100 by 100 object lands at
// -40, 40.
void Layout::Put(Object& item, Vec2 fromTopLeft) const {
    const Vec2 center = Vec2(padding.left, padding.top) + fromTopLeft + (item.Size() - object().Size()) * 0.5f;
    item.SetPosition({center.x, -center.y});
}
