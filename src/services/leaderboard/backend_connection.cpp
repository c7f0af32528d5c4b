#include "services/leaderboard/backend_connection.h"

#include "engine/core/run_state.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/scene/component.h"
#include "save/local_storage_utils.h"
#include "services/leaderboard/backend_transport.h"

namespace {

constexpr std::size_t DEVICE_ID_BYTES = 32;

std::unique_ptr<BackendTransport> ChosenTransport() {
    const auto url = Settings::Get<std::string>("leaderboardUrl");
    if (!url.empty()) return MakeHttpTransport({url});
    return MakeEmbeddedTransport(Prefs::Folder().empty() ? ":memory:" : Prefs::Folder() + "/leaderboard.db");
}

class BackendPoller : public Component {
    void OnUpdate() override { BackendConnection::Client().Poll(); }
};

struct Connection {
    Connection() {
        Object& poller = Object::Create("BackendPoller");
        poller.KeepAcrossScenes();
        poller.Add<BackendPoller>();
    }

    BackendClient client{ChosenTransport()};
};

}  // namespace

BackendClient& BackendConnection::Client() { return RunState<Connection>().client; }

DeviceIdentity BackendConnection::ThisDevice() {
    std::string id = LocalStorageUtils::GetDeviceID();
    if (id.empty()) {
        id = Crypto::RandomSecret(DEVICE_ID_BYTES);
        LocalStorageUtils::SetDeviceID(id);
    }
    return {id, Device::Model(), Device::OperatingSystem(), Device::Country()};
}
