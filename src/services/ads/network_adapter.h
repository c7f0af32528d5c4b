#pragma once

#include <cmath>

#include "engine/tween/tween.h"
#include "services/ads/ads.h"
#include "services/ads/libraries/client_library.h"

// What the two adapters share.
class NetworkAdapter : public Component, public IAds {
protected:
    // 1, 2, 4, 8... seconds. A float cannot overflow as a shifted integer would: it only becomes "never".
    static float BackOff(int exponent) { return std::ldexp(1.0f, exponent); }

    void AfterRealSeconds(float seconds, Action action) const {
        Tween::DelayedCall(*this, seconds, std::move(action)).RealTime();
    }

    // A handler for an event that is only reported.
    Action Reporter(const char* message) {
        return OnMainThread(*this, [this, message] { Report(message); });
    }
};
