/*
 * Keeps effects that are created up front and left inactive, so that ShowEffect can reuse them;
 * the destroy effects share one such pool.
 */
#pragma once

#include <deque>

#include "battle/effects/effect_manager.h"

// Shows its oldest effect again and again, finished or not.
class PoolEffect : public Component {
public:
    void Declare(Fields& fields) override;

    // None when the pool is empty.
    Object* ShowEffect(Vec2 position);

    template <class T>
    void AddPoolEffect() {
        const Template<T> effect = EffectManager::Instance->GetEffect<T>();
        // An empty template fails this test at once and adds nothing.
        for (int i = 0; effect && i < quantity; ++i) {
            effects.emplace_back(effect.Create(&object(), [](Object& copy) { copy.SetActive(false); }));
        }
    }

private:
    int quantity = 0;
    std::deque<Handle<BaseEffect>> effects;
};

class PoolDestroyEffect : public PoolEffect {
public:
    static inline Handle<PoolDestroyEffect> Instance;

private:
    void OnCreate() override { Instance = this; }
    // Until this has run the pool is empty and ShowEffect returns null.
    void OnStart() override { AddPoolEffect<EffectDestroy>(); }
};
