/*
 * Passes clicks on to its listeners while interactable, and swaps the picture of the Image beside
 * it when that state is set. The enabled picture is not a declared field: it is remembered from
 * the Image.
 */
#include "engine/ui/button.h"

#include "engine/scene/authoring.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(Button);

void Button::Declare(Fields& fields) {
    Control::Declare(fields);
    fields.Optional("disabledSprite", disabledSprite);
    fields.Check(!disabledSprite || object().Get<Image>(), "disabledSprite", "an Image on the same object");
}

void Button::SetInteractable(bool value) {
    Control::SetInteractable(value);
    if (!disabledSprite) return;
    Sprite& shown = object().Get<Image>()->sprite;
    // Whatever else the Image shows counts as the enabled picture, so disabling twice does not
    // overwrite it with the disabled one.
    if (shown != disabledSprite) enabledSprite = shown;
    shown = value ? enabledSprite : disabledSprite;
}

void Button::SetSprites(Sprite whenInteractable, Sprite otherwise) {
    enabledSprite = whenInteractable;
    disabledSprite = otherwise;
    object().Get<Image>()->sprite = IsInteractable() ? enabledSprite : disabledSprite;
}

void Button::OnPointerClick() {
    if (!IsInteractable()) return;
    // A listener may add listeners.
    for (const Action& listener : std::vector(listeners)) listener();
}
