/*
 * Emits particles by the clock and draws them from what was fixed at birth. Advance moves the
 * clock, emits what has become due, drops what has outlived its lifetime and, when nothing plays
 * here or below, applies the ending. Draw derives position, size and shade from each particle's
 * age on that same clock and changes no state. Play merely sets flags, which the next Advance acts
 * on.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/rotated.h"
#include "engine/core/run_state.h"
#include "engine/render/painter.h"
#include "engine/scene/authoring.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

// Limits a burst and a rate per second, not the particles alive: a rate of 1000 with a lifetime of
// 3 seconds holds about 3000. The messages in Declare repeat the number.
constexpr int MOST_AT_ONCE = 1000;

Roster<ParticleSystem>& Systems() { return RunState<Roster<ParticleSystem>>(); }

float Within(Vec2 range) { return Random::Cosmetic().Range(range.x, range.y); }
// The width is the full one: 360 gives -180 to 180.
float AroundZero(float width) { return Within(Vec2(-width, width) / 2.0f); }

}  // namespace

void ParticleRecipe::Declare(Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("duration", duration);
    fields.Optional("lifetime", lifetime);
    fields.Optional("lifetimeSpread", lifetimeSpread);
    fields.Optional("color", color);
    fields.Optional("area", area);
    fields.Optional("radius", radius);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("speed", speed);
    fields.Optional("drag", drag);
    fields.Optional("gravity", gravity);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("aligned", aligned);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
    fields.Optional("trail", trail);
    fields.Optional("realTime", realTime);
    fields.Optional("then", then);
    fields.Check(static_cast<bool>(sprite), "sprite", "a picture");
    fields.Check(burst >= 0 && burst <= MOST_AT_ONCE, "burst", "0 to 1000 particles");
    fields.Check(rate >= 0 && rate <= MOST_AT_ONCE, "rate", "0 to 1000 particles a second");
    // Draw divides a particle's age by its lifetime.
    fields.Check(lifetime > 0, "lifetime", "a time above 0");
}

void ParticleSystem::UpdateAll() {
    Systems().ForEach([](ParticleSystem& system) { system.Advance(); });
}

void ParticleSystem::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Required("particles", recipe);
}

void ParticleSystem::Draw(Painter& painter, const Affine& transform, Color tint) const {
    const Rect picture = Rect::Around(Vec2(0), recipe.sprite->size);
    // Constant acceleration covers g * t * t / 2, so gravity 10 makes 20 units in 2 seconds.
    // Turning it back by the object's rotation keeps the fall pointing down the screen when the
    // object is turned.
    const Vec2 fall = Rotated({0, -recipe.gravity / 2}, -object().WorldRotation());
    const Affine worldToOwn = object().WorldTransform().Inverse();
    const float artUnits = recipe.trail && !object().GetInParents<Canvas>() ? Camera::ART_UNITS_PER_WORLD_UNIT : 1;
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(clock - particle.born);
        const float life = age / particle.lifetime;
        // Drag makes the speed decay exponentially, and this is the time that undamped flight
        // would need for the same distance. It approaches 1 / drag: with drag 2 and speed 100 a
        // particle gets no further than 50 units. Zero drag would divide by zero, so it takes the
        // plain age.
        const float flight = recipe.drag > 0 ? (1 - std::exp(-recipe.drag * age)) / recipe.drag : age;
        Vec2 position = particle.start + particle.velocity * flight + fall * age * age;
        // Maps the birthplace in the world into the object's present space, which cancels whatever
        // the object has moved since.
        if (recipe.trail) position += worldToOwn * particle.source * artUnits;

        const Vec2 size(particle.size * recipe.sizeOverLife.At(life));
        Color shade = particle.color * tint;
        shade.a *= std::clamp(recipe.alphaOverLife.At(life), 0.0f, 1.0f);
        const Affine place = Affine::From(position, particle.rotation + particle.spin * age, size);
        painter.DrawSprite(recipe.sprite, picture, transform * place, {shade});
    }
}

void ParticleSystem::Play() {
    burstIsDue = emitting = true;
    hasEnded = false;
}

void ParticleSystem::OnEnable() {
    Systems().Add(*this);
    Play();
}

void ParticleSystem::OnDisable() {
    Systems().Remove(*this);
    particles.clear();
    emitting = false;
}

void ParticleSystem::Advance() {
    if (hasEnded) return;
    clock += recipe.realTime ? Time::RealStep() : Time::Delta();
    if (emitting) EmitDue();
    // Comes after emission, so a particle whose whole life fell within a long frame is dropped
    // before it is drawn.
    std::erase_if(particles, [&](const Particle& particle) { return clock - particle.born >= particle.lifetime; });
    if (IsPlaying() || std::ranges::any_of(object().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying))
        return;
    // Stops later calls at the top until Play clears it, so the ending is applied once per play,
    // even when the object stays.
    hasEnded = true;
    ApplyEnding(recipe.then, object());
}

void ParticleSystem::EmitDue() {
    // The exchange lets the burst happen once per Play. The stream's start and count reset with
    // it, since due times are reckoned from both.
    if (std::exchange(burstIsDue, false)) {
        playedAt = clock;
        streamed = 0;
        for (int i = 0; i < recipe.burst; ++i) Emit(clock);
    }
    emitting = recipe.rate > 0;
    while (emitting) {
        // Works from the count rather than from a running sum, so rounding errors don't pile up.
        // At rate 10 and duration 1 the due times are 0, 0.1 and so on to 0.9, which makes ten
        // particles.
        const double due = static_cast<double>(streamed) / recipe.rate;
        emitting = recipe.duration <= 0 || due < recipe.duration;
        if (!emitting || playedAt + due > clock) return;
        // Born when it was due, not now, so that the particles of one long frame are spread along
        // their way instead of forming a clump.
        Emit(playedAt + due);
        ++streamed;
    }
}

void ParticleSystem::Emit(double born) {
    const float heading = recipe.direction + AroundZero(recipe.spread);
    const Vec2 way = Rotated({0, 1}, heading);
    const Vec2 spot{AroundZero(recipe.area.x), AroundZero(recipe.area.y)};
    // The spread only shortens a life: lifetime 2 with spread 0.25 gives 1.5 to 2 seconds.
    // Position and velocity share `way`, so particles fly outward from where the radius puts them.
    particles.push_back({
        .born = born,
        .lifetime = recipe.lifetime * (1 - Within({0, recipe.lifetimeSpread})),
        .source = object().WorldPosition(),
        .start = spot + way * Within(recipe.radius),
        .velocity = way * Within(recipe.speed),
        .size = Within(recipe.size),
        .rotation = Within(recipe.rotation) + (recipe.aligned ? heading : 0),
        .spin = Within(recipe.spin),
        .color = recipe.color,
    });
}
