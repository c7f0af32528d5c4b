/*
 * Ties one client to the run: a Connection in the run's state owns the BackendClient with its
 * transport, and creates a component, kept across scenes, that polls it on each update. Delayed
 * actions run as routines on that same component. The device's id and the last name are kept in
 * local storage, the name beside the url it was stored under.
 */
#include "services/leaderboard/backend_connection.h"

#include "engine/core/run_state.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "save/local_storage_utils.h"
#include "services/leaderboard/backend_transport.h"

namespace {

constexpr std::size_t DEVICE_ID_BYTES = 32;
constexpr std::string_view NAME_KEY = "display_name";
constexpr std::string_view NAME_URL_KEY = "display_name_url";

std::string Url() { return Settings::Get<std::string>("leaderboardUrl"); }

std::unique_ptr<BackendTransport> ChosenTransport() {
    const std::string url = Url();
    if (!url.empty()) return MakeHttpTransport({url});
    return MakeEmbeddedTransport(Prefs::Folder().empty() ? ":memory:" : Prefs::Folder() + "/leaderboard.db");
}

class BackendPoller : public Component {
    void OnUpdate() override { BackendConnection::Client().Poll(); }
};

// Takes the action by value: the coroutine's frame then owns it across the wait, whereas a
// reference could dangle once Later has returned.
Routine RunLater(float seconds, Action action) {
    co_await WaitRealSeconds(seconds);
    action();
}

struct Connection {
    Connection() {
        Object& object = Object::Create("BackendPoller");
        object.KeepAcrossScenes();
        poller = object.Add<BackendPoller>();
    }

    BackendClient client{ChosenTransport()};
    Handle<BackendPoller> poller;
};

}  // namespace

BackendClient& BackendConnection::Client() { return RunState<Connection>().client; }

void BackendConnection::Later(float seconds, Action action) {
    // Without a live poller the action is dropped and not run.
    if (BackendPoller* poller = RunState<Connection>().poller.Get()) {
        Routines::Start(*poller, RunLater(seconds, std::move(action)));
    }
}

DeviceIdentity BackendConnection::ThisDevice() {
    std::string id = LocalStorageUtils::GetDeviceID();
    if (id.empty()) {
        id = Crypto::RandomSecret(DEVICE_ID_BYTES);
        // Stored at once, so that the next login finds the same id and reaches the same account.
        LocalStorageUtils::SetDeviceID(id);
    }
    return {id, Device::Model(), Device::OperatingSystem(), Device::Country()};
}

void BackendConnection::RememberName(std::string_view displayName) {
    LocalStorageUtils::SetString(NAME_KEY, displayName);
    LocalStorageUtils::SetString(NAME_URL_KEY, Url());
}

std::string BackendConnection::NameFromAnotherBackend() {
    // A name stored under url A comes back when the setting now says B, and gives an empty string
    // while it still says A.
    return LocalStorageUtils::GetString(NAME_URL_KEY) == Url() ? "" : LocalStorageUtils::GetString(NAME_KEY);
}
