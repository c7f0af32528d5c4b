/*
 * Keeps the open popups as a stack with the newest last. ShowPopup goes through Open, which finds
 * the template and pushes the new popup while it is being created; HidePopup destroys the one on
 * top. Popups that end in another way leave dead handles behind, so HidePopup and OpenPopups drop
 * those before they read the stack.
 */
#include "framework/ui/popup_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/authoring.h"
#include "framework/persistent_instance.h"
#include "framework/ui/ui_sounds.h"

REGISTER_COMPONENT(PopupManager);

void PopupManager::Declare(Fields& fields) { fields.Required("popupTemplate", popupTemplate); }

void PopupManager::OnCreate() { BecomePersistentInstance(*this); }

Object& PopupManager::Open(bool (*isWanted)(const Template<PopupUI>&), Object* parent) {
    const auto found = std::ranges::find_if(popupTemplate, isWanted);
    if (found == popupTemplate.end()) throw std::invalid_argument("Ko tim thay popup");

    // On the stack before its hooks run, so that a popup which they open lies above it.
    const auto push = [this](Object& root) {
        PopupUI& popup = *root.Get<PopupUI>();
        root.SetName(std::string(ComponentType::NameOf(popup)));
        popups.emplace_back(popup);
    };
    return found->Create(parent, push).object();
}

void PopupManager::HidePopup() {
    // A dead entry on top would otherwise take the close meant for the popup below it.
    Instance->DropDeadEntries();
    // With nothing to close there is no sound either.
    if (Instance->popups.empty()) return;
    Instance->popups.back()->object().Destroy();
    UiSounds::Play(TagType::Close);
}

std::vector<PopupUI*> PopupManager::OpenPopups() {
    if (!Instance) return {};
    Instance->DropDeadEntries();
    std::vector<PopupUI*> open;
    for (const Handle<PopupUI>& popup : Instance->popups) open.push_back(popup.Get());
    return open;
}

// A popup may also end by itself, or with its scene.
void PopupManager::DropDeadEntries() {
    std::erase_if(popups, [](const Handle<PopupUI>& popup) { return !popup || popup->object().IsDestroyed(); });
}
