#pragma once

#include "services/leaderboard/backend_client.h"

namespace BackendConnection {

// The run's client, polled every frame: for the server that `leaderboardUrl` names, or else for the embedded backend.
BackendClient& Client();
// Makes the device's secret id on first use.
DeviceIdentity ThisDevice();

}  // namespace BackendConnection
