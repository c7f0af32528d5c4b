#pragma once

#include "services/leaderboard/backend_client.h"

namespace BackendConnection {

// The run's client, polled every frame: for the server that `leaderboardUrl` names, or else for the embedded backend.
BackendClient& Client();
// Runs the action on the main thread once that much real time has passed, unless the run ends first.
void Later(float seconds, Action action);
// Makes the device's secret id on first use.
DeviceIdentity ThisDevice();

// A player is named only once, so the name has to follow them when `leaderboardUrl` changes.
void RememberName(std::string_view displayName);
// Empty unless the last name was accepted by another backend than this run's.
std::string NameFromAnotherBackend();

}  // namespace BackendConnection
