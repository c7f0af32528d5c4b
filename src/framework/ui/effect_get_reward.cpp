/*
 * Takes icons from a tag's pool and gives each its own sequence: a burst to a random point, a
 * random pause, the flight to the target, then hiding. ShowEffect and StartGemEffect share Launch;
 * they differ in the clock and the callback.
 */
#include "framework/ui/effect_get_reward.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/tween/tween.h"
#include "framework/persistent_instance.h"
#include "framework/pool_manager.h"

REGISTER_COMPONENT(EffectGetReward);

namespace {

constexpr float SCATTER = 300;
constexpr float BURST_SECONDS = 0.5f;
constexpr float SHORTEST_PAUSE = 0.25f;
constexpr float LONGEST_PAUSE = 0.75f;
constexpr float FLIGHT_SECONDS = 0.25f;

// One flight takes 0.5 seconds, a pause of 0.25 to 0.75 and another 0.25, so 1 to 1.5 in all.
Tween Fly(Object& icon, Vec2 from, Vec2 target) {
    RandomGenerator& random = Random::Cosmetic();
    const float dx = random.Range(-SCATTER, SCATTER);
    const float dy = random.Range(-SCATTER, SCATTER);
    icon.SetWorldPosition(from);
    return Tween::Sequence(icon)
        .Append(Tween::Move(icon, from + Vec2(dx, dy), BURST_SECONDS).SetEase(Ease::OutBack))
        .AppendInterval(random.Range(SHORTEST_PAUSE, LONGEST_PAUSE))
        .Append(Tween::Move(icon, target, FLIGHT_SECONDS))
        .AppendCallback([&icon] { icon.SetActive(false); });
}

// Asked for 50 it launches at most 20. The result is empty when the quantity is 0 or less, or the
// tag has no pool.
std::vector<Tween> Launch(TagType type, int quantity, Vec2 from, Vec2 target) {
    std::vector<Tween> flights;
    for (int i = 0; i < std::min(quantity, EffectGetReward::MAX_ICONS); ++i) {
        if (Object* icon = PoolManager::GetObject(type)) flights.push_back(Fly(*icon, from, target));
    }
    return flights;
}

}  // namespace

void EffectGetReward::OnCreate() { BecomePersistentInstance(*this); }

void EffectGetReward::ShowEffect(TagType type, int quantity, Vec2 from, Vec2 target, const Action& callback) {
    // Five icons mean five calls of the callback, and no icons mean none.
    for (const Tween& flight : Launch(type, quantity, from, target)) flight.RealTime().OnComplete(callback);
}

void EffectGetReward::StartGemEffect(int quantity, Vec2 from, Vec2 target) {
    Launch(TagType::Gem, quantity, from, target);
}
