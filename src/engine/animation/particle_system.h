#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/ending.h"
#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

// What is written under `particles`. Lengths are in art units, and a Vec2 that is not a place is [least, most].
struct ParticleRecipe {
    void Declare(Fields& fields);

    Sprite sprite;
    int burst = 0;
    // So many a second, for `duration` seconds or, without one, for ever.
    float rate = 0;
    float duration = 0;
    float lifetime = 1;
    // The share by which a particle's life may be shorter.
    float lifetimeSpread = 0;
    Color color;

    // They start within this rectangle, and then this far out along their way.
    Vec2 area{0};
    Vec2 radius{0};
    // Degrees from up, and the width of the fan around that.
    float direction = 0;
    float spread = 360;
    Vec2 speed{0};
    float drag = 0;
    // Pulls down the screen.
    float gravity = 0;

    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    // Turns the picture's top the way it set out.
    bool aligned = false;
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0.5f, 1}, {1, 0}}};

    // They stay behind when the object moves.
    bool trail = false;
    bool realTime = false;
    // Waits for the particle systems below it too.
    Ending then = Ending::stay;
};

// Plays whenever it is enabled. Its first particles appear late in that frame, so that its creator can still set it up.
class ParticleSystem : public Graphic {
public:
    static void UpdateAll();

    void Declare(Fields& fields) override;
    void Draw(Painter& painter, const Affine& transform, Color tint) const override;
    bool StaysInArea() const override { return false; }

    // Starts again; particles in flight go on.
    void Play();
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // These two hold for the particles to come.
    Color StartColor() const { return recipe.color; }
    void SetStartColor(Color value) { recipe.color = value; }
    float StartLifetime() const { return recipe.lifetime; }
    void SetStartLifetime(float seconds) { recipe.lifetime = seconds; }

private:
    // Only its birth is kept: where it is by now is worked out when it is drawn.
    struct Particle {
        double born;
        float lifetime;
        Vec2 source;
        Vec2 start;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void EmitDue();
    void Emit(double born);

    ParticleRecipe recipe;
    std::vector<Particle> particles;
    double clock = 0;
    double playedAt = 0;
    std::int64_t streamed = 0;
    bool burstIsDue = false;
    bool emitting = false;
    bool hasEnded = false;
};
