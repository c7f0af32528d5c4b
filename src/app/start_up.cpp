/*
 * Starts the session once: the first StartUp to become the persistent instance sets the frame
 * rates, reads the save, calls OnBegin on the assets and logs in. The same object calls OnEnd when
 * it is destroyed.
 */
#include "app/start_up.h"

#include "config/base_auto_invoke_so.h"
#include "config/so_container.h"
#include "engine/engine.h"
#include "engine/scene/authoring.h"
#include "framework/persistent_instance.h"
#include "save/session_records.h"
#include "services/leaderboard/leaderboard_manager.h"

REGISTER_COMPONENT(StartUp);

namespace {

void InvokeAssets(void (BaseAutoInvokeSO::*hook)()) {
    for (const auto& asset : SOContainer::Container()) {
        // Assets of other types fail the cast and are passed over.
        if (auto* invoked = dynamic_cast<BaseAutoInvokeSO*>(asset.get())) (invoked->*hook)();
    }
}

}  // namespace

void StartUp::OnCreate() {
    if (!BecomePersistentInstance(*this)) return;
    Engine::Host() = {.targetFrameRate = 60, .restingFrameRate = 30, .screenNeverSleeps = true};
    SessionPref::InitData();
    InvokeAssets(&BaseAutoInvokeSO::OnBegin);
    LeaderboardManager::Login();
}

void StartUp::OnDestroy() {
    // A duplicate that was turned away in OnCreate must not end what the real instance began.
    if (Instance == this) InvokeAssets(&BaseAutoInvokeSO::OnEnd);
}
