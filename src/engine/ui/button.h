#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/pointer.h"

class Button : public Control {
public:
    void Declare(Fields& fields) override;
    void SetInteractable(bool value) override;
    // For the Image on the same object.
    void SetSprites(Sprite whenInteractable, Sprite otherwise);

    // Listeners run in the order they were added.
    void OnClick(Action listener) { listeners.push_back(std::move(listener)); }
    template <class Self, class Member>
    void OnClick(Self* owner, Member member) {
        OnClick(owner->Callback(member));
    }

private:
    void OnCreate() override { SetInteractable(IsInteractable()); }
    void OnPointerClick() override;

    std::vector<Action> listeners;
    // What the object's picture turns into while the button is not interactable.
    Sprite disabledSprite;
    Sprite enabledSprite;
};
