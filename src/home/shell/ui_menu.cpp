/*
 * Ties a tab's button to its screen and its two looks, and switches all three together.
 */
#include "home/shell/ui_menu.h"

#include "engine/scene/authoring.h"

void UIMenu::Declare(Fields& fields) {
    fields.Optional("Title", Title);
    fields.Required("EventName", EventName);
    fields.Required("button", button);
    fields.Required("UI", UI);
    for (const auto& [name, look] : {std::pair{"on", &on}, std::pair{"off", &off}}) {
        // A reference in the data wins; otherwise the look is found by name under the button,
        // which must therefore be read before this loop.
        const DataNode* named = fields.Take(name);
        *look = named ? ResolveReference(*named, fields.Owner()) : button->object().Find(name);
        fields.Check(static_cast<bool>(*look), "button", "a button with the looks on and off");
    }
}

void UIMenu::Init(Action callback) const {
    // The button's action holds a copy of the menu, so it does not depend on where this struct
    // lives later.
    button->OnClick([menu = *this, callback = std::move(callback)] { menu.OnClick(callback); });
}

void UIMenu::OnClick(const Action& callback) const {
    if (callback) callback();
    Active(true);
}

void UIMenu::Active(bool isActive) const {
    UI->SetActive(isActive);
    on->SetActive(isActive);
    off->SetActive(!isActive);
}
