#pragma once

#include <vector>

#include "engine/math.h"

namespace Engine {

// A Catmull-Rom curve through points, walked at even speed.
class CurvePath {
public:
    // Needs at least one point. Points that repeat the one before are dropped.
    explicit CurvePath(const std::vector<Vec3>& points);

    // The point after that share of the length. Below 0 and above 1 the path goes straight on.
    Vec3 At(float share) const;

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

}  // namespace Engine
