/*
 * Holds the shared geometry, randomness and callback delivery of the effects, as functions that
 * keep no state of their own.
 */
#include "visual_effects/effect_support.h"

#include "core/random.h"

std::vector<Vec3> EffectPathPoint::PathPoint(Vec3 start, Vec3 end, float offset) {
    const Vec2 way = end - start;
    // From (0, 0) to (10, 0) with offset 0.5 the middle point is (5, -5); the bow grows with the
    // distance.
    return {start, Vec3(Vec2(start) + way / 2.0f + Vec2(way.y, -way.x) * offset, start.z), end};
}

std::vector<Vec3> EffectPathPoint::ZPathPoint(Vec3 start, Vec3 end, float z) {
    return {start, Vec3(Vec2(start + end) / 2.0f, z), end};
}

namespace Effect {

// The callback is emptied before it runs, so a repeated delivery cannot call it again.
void Deliver(Action& callback) {
    Log::Guard("effect callback", [&] { Invoke(std::exchange(callback, {})); });
}

Vec3 Jitter(Vec3 reach) {
    Kyth::Random& random = Kyth::LooksRandom();
    return reach * Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

float Bearing(Vec2 from, Vec2 to) { return glm::degrees(std::atan2(to.x - from.x, to.y - from.y)); }

AttackPoints::AttackPoints(Vec2 start, Vec2 end, float back_off, float stop_short, float sideways, float half_turn) {
    // Normalising a zero vector gives NaN, hence the check for equal points.
    const Vec2 way = end - start, direction = start == end ? Vec2(0) : glm::normalize(way);
    WindUp = start - direction * back_off + Vec2(way.y, -way.x) * sideways;
    Strike = end - direction * stop_short;
    Lean = Bearing(WindUp, end) + (end.x < WindUp.x ? half_turn : -half_turn);
}

}  // namespace Effect
