/*
 * Small setters that read a rectangle's current pair or insets, replace one number and write the
 * whole back.
 */
#pragma once

#include "engine/scene/component.h"

// Each changes one measure of a rectangle and keeps the others.
namespace GameUtil {

inline void ChangeAnchorX(ObjectRef rect, float x) { rect->SetPosition({x, rect->Position().y}); }
inline void ChangeAnchorY(ObjectRef rect, float y) { rect->SetPosition({rect->Position().x, y}); }
inline void ChangeSizeX(ObjectRef rect, float width) { rect->SetSizeDelta({width, rect->SizeDelta().y}); }
inline void ChangeSizeY(ObjectRef rect, float height) { rect->SetSizeDelta({rect->SizeDelta().x, height}); }

// All the insets are read first because SetInsets takes them together; starting from a blank
// Insets would lose the other edges.
inline void SetLeft(ObjectRef rect, float left) {
    Insets insets = rect->GetInsets();
    insets.left = left;
    rect->SetInsets(insets);
}

inline void SetRight(ObjectRef rect, float right) {
    Insets insets = rect->GetInsets();
    insets.right = right;
    rect->SetInsets(insets);
}

}  // namespace GameUtil
