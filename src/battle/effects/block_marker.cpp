#include "battle/effects/block_marker.h"

#include "engine/tween/tween.h"
#include "engine/ui/camera.h"
#include "framework/pool_manager.h"

namespace {

constexpr Vec2 RISE_FROM{0, 25};
constexpr Vec2 RISE_TO{0, 75};
constexpr float RISE_SECONDS = 1;

}  // namespace

void ShowBlockMarker(Vec2 worldPosition) {
    Object* marker = PoolManager::GetObject(TagType::BlockDMG);
    if (!marker) return;
    const Vec2 point = Handle<Camera>(Camera::Main())->WorldToScreen(worldPosition);
    // A marker that is taken again in flight must not be hidden by the end of its last rise.
    Tween::KillAll(marker);
    marker->SetWorldPosition(point + RISE_FROM);
    Tween::Sequence(marker)
        .Append(Tween::Move(marker, point + RISE_TO, RISE_SECONDS))
        .Join(Tween::Fade(marker, 1, 0, RISE_SECONDS).SetEase(Ease::Linear))
        .RealTime()
        .OnComplete([marker] { marker->SetActive(false); });
}
