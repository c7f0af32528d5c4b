/*
 * Gives the views their on and off looks. TwoStateView hands the state to each item's Show, which
 * writes it into the object, graphic, image, label or layout element the item refers to. These
 * changes happen at once, except for a layout size, which is tweened. ChangeViewOnClick drives
 * such views from a button through ChangeView.
 */
#include "framework/ui/two_state_views.h"

#include "engine/scene/authoring.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

REGISTER_COMPONENT(ChangeObjectsActive);
REGISTER_COMPONENT(ChangeGraphicColors);
REGISTER_COMPONENT(ChangeImageSprites);
REGISTER_COMPONENT(ChangeTextMessage);
REGISTER_COMPONENT(LayoutItemChangeSizeView);
REGISTER_COMPONENT(ChangeViewOnClick);

namespace {

constexpr float RESIZE_SECONDS = 0.2f;

}  // namespace

void ObjectChangeActive::Declare(Fields& fields) {
    fields.Required("obj", obj);
    fields.Optional("isActiveOnViewActive", isActiveOnViewActive);
}

// With the flag false the item is inverted: the view's on state hides the object and off shows it.
void ObjectChangeActive::Show(bool on) const { obj->SetActive(on == isActiveOnViewActive); }

void GraphicChangeColorInfo::Declare(Fields& fields) {
    fields.Required("im", im);
    fields.Required("colors", colors);
}

void GraphicChangeColorInfo::Show(bool on) const {
    im->color = colors[on ? 0 : 1];
    im->SetNativeSize();
}

void ImageChangeSpriteInfo::Declare(Fields& fields) {
    fields.Required("im", im);
    fields.Required("sprites", sprites);
    fields.Optional("isSetNativeSize", isSetNativeSize);
}

void ImageChangeSpriteInfo::Show(bool on) const {
    im->sprite = sprites[on ? 0 : 1];
    if (isSetNativeSize) im->SetNativeSize();
}

void TextChangeMessage::Declare(Fields& fields) {
    fields.Required("text", text);
    fields.Required("messages", messages);
}

void TextChangeMessage::Show(bool on) const { text->SetText(messages[on ? 0 : 1]); }

void SizeChangeInfo::Declare(Fields& fields) {
    fields.Required("isNeedChange", isNeedChange);
    fields.Optional("activeSize", activeSize);
    fields.Optional("disableSize", disableSize);
}

// An axis that needs no change gets its current size back, so the tween leaves it alone. From a
// current 1 with activeSize 2, on gives 2 if a change is needed and 1 if not.
float SizeChangeInfo::SizeFor(bool on, float current) const {
    if (!isNeedChange) return current;
    return on ? activeSize : disableSize;
}

void LayoutChangeSizeItem::Declare(Fields& fields) {
    fields.Required("item", item);
    fields.Optional("widthChangeInfo", widthChangeInfo);
    fields.Optional("heightChangeInfo", heightChangeInfo);
}

void LayoutChangeSizeItem::Show(bool on) const {
    // Read at each call, so a switch during a running tween sets out from the size reached by
    // then.
    const Vec2 from = item->Flexible();
    const Vec2 to(widthChangeInfo.SizeFor(on, from.x), heightChangeInfo.SizeFor(on, from.y));
    // The setter holds its own copy of the handle, because it runs after this call has returned.
    Tween::Value(
        item, [from] { return from; }, to, RESIZE_SECONDS, [element = item](Vec2 size) { element->SetFlexible(size); });
}

void ChangeViewOnClick::Declare(Fields& fields) {
    fields.Required("button", button);
    fields.Optional("turnsOff", turnsOff);
    fields.Optional("turnsOn", turnsOn);
}

void ChangeViewOnClick::OnCreate() { button->OnClick(this, &ChangeViewOnClick::Switch); }

// On comes last, so a view in both lists ends up on.
void ChangeViewOnClick::Switch() const {
    for (const auto& view : turnsOff) view->ChangeView(false);
    for (const auto& view : turnsOn) view->ChangeView(true);
}
