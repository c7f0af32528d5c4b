/*
 * Draws text and keeps its layout until the text, the font size or the limiting box changes.
 * LaidOut builds that layout on demand, and drawing, NativeSize and Arrange all go through it. A
 * label that fits its text also sizes its own rectangle when the canvas is arranged.
 */
#include "engine/ui/label.h"

#include "engine/render/painter.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(Label);

void Label::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Optional("text", text);
    fields.Optional("fontSize", style.fontSize);
    fields.Optional("minFontSize", style.minFontSize);
    fields.Optional("align", style.align);
    fields.Optional("verticalAlign", style.verticalAlign);
    fields.Optional("wrap", style.wrap);
    fields.Optional("rich", style.rich);
    fields.Optional("ellipsis", style.ellipsis);
    fields.Optional("outline", style.outline);
    fields.Optional("outlineColor", style.outlineColor);
    fields.Optional("icons", style.icons);
    fields.Optional("fit", fit);
    fields.Check(style.fontSize >= 1 && style.fontSize <= 1000, "fontSize", "a size from 1 to 1000");
    fields.Check(style.minFontSize >= 1, "minFontSize", "a size of at least 1");
    fields.Check(style.outline >= 0 && style.outline <= 0.5f, "outline", "a share from 0 to 0.5");
}

void Label::Draw(Painter& painter, const Affine& transform, Color tint) const {
    if (!text.empty()) painter.DrawText(LaidOut(), style, transform, tint);
}

void Label::SetText(std::string value) {
    // Setting the same text again keeps the layout and asks for no new arrangement.
    if (text == value) return;
    text = std::move(value);
    Invalidate();
}

void Label::SetFontSize(float size) {
    style.fontSize = size;
    Invalidate();
}

// The fitted side is passed as 0, without limit, so the text decides it. A width-fitted label of
// 300 by 40 is laid out in 0 by 40; when Arrange then changes its width, the box is the same and
// the layout is reused. The reference holds only until the next change.
const TextLayout& Label::LaidOut() const {
    Vec2 box = object().Size();
    if (fit == Fit::width) box.x = 0;
    if (fit == Fit::height) box.y = 0;
    if (!layout || box != layoutBox) layout = LayOutText(text, style, box);
    layoutBox = box;
    return *layout;
}

void Label::Arrange() {
    if (fit == Fit::width) object().SetSize({NativeSize().x, object().Size().y});
    if (fit == Fit::height) object().SetSize({object().Size().x, NativeSize().y});
}

void Label::Invalidate() {
    layout.reset();
    // Without a fit the rectangle does not depend on the text, so nothing else has to move.
    if (fit != Fit::none) object().RequestLayout();
}
