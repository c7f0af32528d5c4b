#pragma once

#include <vector>

#include "battle/effects/effects.h"
#include "engine/scene/template.h"

// Finds the template of an effect by its class.
class EffectManager : public Component {
public:
    static inline Handle<EffectManager> Instance;

    void Declare(Fields& fields) override;

    // The first template that carries a T or a subclass of it; empty when there is none.
    template <class T>
    Template<T> GetEffect() const {
        for (const Template<BaseEffect>& effect : allEffect) {
            if (effect.Has<T>()) return Template<T>(effect);
        }
        return {};
    }

    // None when the class has no template.
    template <class T>
    static T* Create(Vec2 position, Object* parent = nullptr) {
        const Template<T> effect = Instance->GetEffect<T>();
        return effect ? &effect.CreateAt(position, 0, parent) : nullptr;
    }

private:
    void OnCreate() override;

    std::vector<Template<BaseEffect>> allEffect;
};
