#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/popup_ui.h"

// Opens popups by their class, and closes the newest.
class PopupManager : public Component {
public:
    static inline Handle<PopupManager> Instance;

    // Opens the first template that is a T, at the root of the active scene unless given a parent. Throws if none is.
    template <std::derived_from<PopupUI> T>
    static T& ShowPopup(Object* parent = nullptr) {
        const auto isWanted = [](const Template<PopupUI>& popup) { return popup.Has<T>(); };
        return *Instance->Open(isWanted, parent).template Get<T>();
    }
    static void HidePopup();
    // Oldest first.
    static std::vector<PopupUI*> OpenPopups();

    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    Object& Open(bool (*isWanted)(const Template<PopupUI>&), Object* parent);
    void DropDeadEntries();

    std::vector<Template<PopupUI>> popupTemplate;
    std::vector<Handle<PopupUI>> popups;
};
