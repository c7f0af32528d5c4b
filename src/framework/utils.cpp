/*
 * Compares the device's platform name exactly, case included; the editor check reads a setting and
 * is independent of it.
 */
#include "framework/utils.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"

bool Utils::IsAndroid() { return Device::Platform() == "Android"; }
bool Utils::IsIOS() { return Device::Platform() == "iOS"; }
bool Utils::IsWeb() { return Device::Platform() == "Emscripten"; }
bool Utils::IsEditor() { return Settings::Get<bool>("editor"); }
