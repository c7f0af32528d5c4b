#pragma once

#include <optional>
#include <string>

#include "engine/render/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

// Text in the object's rectangle. It shrinks to fit; a side of the rectangle that is 0 sets no limit.
class Label : public Graphic, public Arranger {
public:
    // The side of the rectangle that follows the text instead.
    enum class Fit { none, width, height };

    void Declare(Fields& fields) override;
    void Draw(Painter& painter, const Affine& transform, Color tint) const override;
    Vec2 NativeSize() const override { return LaidOut().bounds.Size(); }
    bool StaysInArea() const override { return !object().LocalRect().IsEmpty(); }

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetFontSize(float size);
    const TextLayout& LaidOut() const;

private:
    void Arrange() override;
    void Invalidate();

    std::string text;
    TextStyle style;
    Fit fit = Fit::none;
    mutable std::optional<TextLayout> layout;
    mutable Vec2 layoutBox{0};
};
