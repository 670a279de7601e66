/*
 * Turns points into a smooth curve that is followed by share of its length. The constructor
 * samples each Catmull-Rom span and records the running distance at each sample. At searches those
 * distances and blends the two neighbouring samples, so equal shares cover equal lengths of the
 * sampled line.
 */
#include "engine/tween/curve_path.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kSamplesPerSpan = 20;
constexpr float kSamePoint = 1e-3f;

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return 0.5f * (2.0f * b + t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
}

}  // namespace

CurvePath::CurvePath(const std::vector<Vec3>& points) : samples_{points.at(0)}, distances_{0} {
    std::vector<Vec3> knots{points.front()};
    for (const Vec3& point : points) {
        if (glm::distance(point, knots.back()) > kSamePoint) knots.push_back(point);
    }
    for (std::size_t span = 0; span + 1 < knots.size(); ++span) {
        const Vec3 from = knots[span], to = knots[span + 1];
        // The first and last knots lack a neighbour, so one is mirrored: a span from 2 to 5 gets
        // -1 before it and 8 after it.
        const Vec3 before = span > 0 ? knots[span - 1] : 2.0f * from - to;
        const Vec3 after = span + 2 < knots.size() ? knots[span + 2] : 2.0f * to - from;
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerSpan;
            const Vec3 sample = i == kSamplesPerSpan ? to : CatmullRom(before, from, to, after, t);
            distances_.push_back(distances_.back() + glm::distance(sample, samples_.back()));
            samples_.push_back(sample);
        }
    }
}

Vec3 CurvePath::At(float share) const {
    if (share == 1 || samples_.size() == 1) return samples_.back();
    const float distance = share * distances_.back();
    // Leaving both ends out of the search keeps next between 1 and the last index, so next - 1 is
    // valid even for a share below 0 or above 1.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const float length = distances_[next] - distances_[next - 1];
    return glm::mix(samples_[next - 1], samples_[next], length > 0 ? (distance - distances_[next - 1]) / length : 0);
}

}  // namespace Engine
