#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

namespace GameExtensions {

// These wait on the shared host, so they run out even when the caller is gone by then: a callback that touches its
// component goes through Component::Callback.
void WaitNewFrame(const Component& caller, Action callback);
RoutineHandle WaitNewFrameWithReturn(const Component& caller, Action callback);
void Wait2NewFrame(const Component& caller, Action callback);
// In game time.
void TimeOut(const Component& caller, Action callback, float seconds);

// A hidden group is clear and lets touches through. A missing group is ignored.
void SetActive(const Handle<CanvasGroup>& group, bool on);
inline void ShowGroup(const Handle<CanvasGroup>& group) { SetActive(group, true); }
inline void HideGroup(const Handle<CanvasGroup>& group) { SetActive(group, false); }

}  // namespace GameExtensions
