/*
 * Writes each curve once, in its slow-starting In form, and derives the Out and InOut forms by
 * mirroring it. Eased picks the curve and pins progress outside 0 to 1 to the ends.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * PI / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * PI * 20 / 3); }
float Bounce(float t) { return t * t * std::abs(std::cos((1 - t) * PI * 3.5f)); }

// Turns the curve about its middle: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: InOutQuad gives 0.25 / 2 = 0.125 at 0.25, and 1 - 0.125 =
// 0.875 at 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact by this check, not by the formulas: Elastic(0) is about -0.0005, so
    // OutElastic would otherwise end slightly above 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}
