/*
 * Turns a share of time into a share of the way for the tween runner. Most curves are written once
 * in their slow-starting form, and Out and InOut mirror that form to get the others; the elastic
 * and bouncing ones are written directly as endings. Eased answers both ends itself before it
 * picks a curve, so the formulas only ever see values strictly between 0 and 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative while t is below 1.70158 / 2.70158, about 0.63, so the value first backs away from
    // its start.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    // At t = 1 this would still be about 0.0005 off, which is why Eased must answer the end
    // itself.
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

// Four parabolas of the same steepness, each a quarter as deep as the one before.
float OutBounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

// Runs the curve backwards and upside down: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half is the curve at double speed and half height, meeting at 0.5: Quad at 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // clang-format off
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
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    // clang-format on
    return t;
}

}  // namespace Engine
