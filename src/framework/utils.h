#pragma once

// Where the game is running.
namespace Utils {

bool IsAndroid();
bool IsIOS();
bool IsWeb();
// A developer's run: the setting `editor`.
bool IsEditor();

}  // namespace Utils
