/*
 * Tests a ray against a box that may be turned and scaled, by carrying the ray into the box's own
 * space.
 */
#include "engine/input/hit_areas.h"

namespace Engine {

std::optional<Vec3> BoxCollider::HitBy(const Ray& ray) const {
    const Mat4& matrix = Owner().WorldMatrix();
    if (glm::determinant(glm::mat3(matrix)) == 0) return std::nullopt;
    const Mat4 to_local = glm::inverse(matrix);
    const Vec3 origin = Vec3(to_local * Vec4(ray.Origin, 1)) - Center;
    // Not normalised, so a distance along the local ray is equally valid along the world ray.
    const Vec3 direction = to_local * Vec4(ray.Direction, 0);

    // The ray is inside the box between these distances. Starting at 0 rules out boxes behind the
    // origin.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(Size[axis]) / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float first = (-half - origin[axis]) / direction[axis], second = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    if (enter > leave) return std::nullopt;
    return ray.At(enter);
}

}  // namespace Engine
