#pragma once

#include <string>
#include <vector>

namespace Audio {

// Opens the sound device until the run ends. Without one, or without this call, everything works but is silent.
void Start(bool useDevice);
// Silences the whole mix while the sounds run on.
void SetMuted(bool muted);
// Holds every sound where it is, and lets them go on.
void SetAsleep(bool asleep);

// While recording, the name of every clip that an enabled source starts is kept until it is taken.
void Record(bool record);
std::vector<std::string> TakeStartedClips();

}  // namespace Audio
