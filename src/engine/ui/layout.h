#pragma once

#include <vector>

#include "engine/scene/component.h"

// A component that sizes its object or places its children, whenever something on its canvas has changed.
class Arranger {
public:
    virtual void Arrange() = 0;

protected:
    ~Arranger() = default;
};

// Arranges everything on the object's canvas now, rather than before the next draw.
void RebuildLayout(ObjectRef object);

// How a row or column treats this child.
class LayoutElement : public Component {
public:
    void Declare(Fields& fields) override;

    // Its share of the room that is left in a row (x) or a column (y); 0 keeps its own size.
    Vec2 Flexible() const { return flexible; }
    void SetFlexible(Vec2 value);

    // What a flexible child has before its share, and the most that it takes (0: no end).
    Vec2 minSize{0};
    Vec2 maxSize{0};
    bool ignoreLayout = false;

private:
    Vec2 flexible{0};
};

// Places the active children in a row from the left, a column from the top, or a grid from the top left.
class Layout : public Component, public Arranger {
public:
    enum class Direction { row, column, grid };
    // spread: along a line, the room left is shared equally before, between and after two or more children; a lone
    // child keeps to the start.
    enum class Align { start, center, end, stretch, spread };

    void Declare(Fields& fields) override;

    Direction GetDirection() const { return direction; }
    Vec2 Spacing() const { return spacing; }

private:
    void Arrange() override;
    void ArrangeLine(const std::vector<Object*>& items, int axis) const;
    void ShareRoom(const std::vector<Object*>& items, int axis) const;
    void FillParent(const std::vector<Object*>& items, int axis) const;
    void ArrangeGrid(const std::vector<Object*>& items) const;
    void Put(Object& item, Vec2 fromTopLeft) const;
    Vec2 Room() const { return object().Size() - padding.Total(); }

    Direction direction = Direction::row;
    Vec2 spacing{0};
    Insets padding;
    // Along the line, or for a grid along each of its rows.
    Align justify = Align::center;
    // Across the line.
    Align alignItems = Align::center;
    // The object takes the length of its content: the width of a row, the height of a column or grid.
    bool fitContent = false;
    // With fitContent, the object is at least as long as its parent, such as the list it scrolls in, and flexible
    // children share what is left, so that a short list fills a tall screen.
    bool fillParent = false;
    int columns = 1;
};
