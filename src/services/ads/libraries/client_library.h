#pragma once

#include <functional>

#include "engine/platform/worker.h"
#include "engine/scene/component.h"
#include "framework/main_thread.h"

// The base of the ad and consent services' clients. They are called on the main thread, and raise their events on a
// thread of their own.
class ClientLibrary : public Component {
protected:
    // An event that nobody listens to is dropped.
    template <class... Args, class... Values>
    void Raise(const std::function<void(Args...)>& event, const Values&... values) {
        if (event) worker.Post([=] { event(values...); });
    }

private:
    Worker worker;
};

// Makes a handler fit to be given to a client library: whichever thread calls it, it runs on the main thread, and only
// while its owner lives. The handler is a member of the owner or a lambda.
template <class Handler>
auto OnMainThread(Component& owner, Handler handler) {
    return [call = owner.Callback(std::move(handler))](const auto&... args) {
        ExecuteOnMainThread::RunOnMainThread.Enqueue([=] { call(args...); });
    };
}
