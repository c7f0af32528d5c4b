#pragma once

#include <functional>

#include "framework/enums.h"

// How the UI kit reaches the sound service, which lies above it. Silent until that connects.
namespace UiSounds {

void Connect(std::function<void(TagType)> player);
void Play(TagType sound);

}  // namespace UiSounds
