/*
 * Builds the matrices through which cameras see the world, and maps points between world and
 * screen with them. Cameras enter a shared list when enabled, Main picks from it, and Affect hands
 * the stage a viewport. The projections put depth between -1 and 1, and View's way back relies on
 * that range.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/world.h"

namespace Engine {
namespace {

constexpr float kNear = 10;
constexpr float kFar = 20000;

struct KnownCameras {
    std::vector<Ref<Camera>> All;
};

}  // namespace

// Dividing by w gives -1 to 1 across the picture, which becomes 0 to the screen's size. With
// perspective the result has meaning only for points in front of the camera.
Vec2 View::WorldToScreen(Vec3 point) const {
    const Vec4 clip = WorldToClip * Vec4(point, 1);
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::Size();
}

Ray View::ScreenToRay(Vec2 screen_point) const {
    // In doubles: the far plane is so far that floats would miss by a unit.
    const glm::dmat4 clip_to_world = glm::inverse(glm::dmat4(WorldToClip));
    const glm::dvec2 on_clip = screen_point / Screen::Size() * 2.0f - 1.0f;
    auto at_depth = [&](double depth) {
        const glm::dvec4 point = clip_to_world * glm::dvec4(on_clip, depth, 1);
        return glm::dvec3(point) / point.w;
    };
    // Depth -1 is the near plane, where the ray starts; the second point only gives the direction.
    const glm::dvec3 origin = at_depth(-1);
    return {origin, glm::normalize(at_depth(0.5) - origin)};
}

Vec3 View::ScreenToWorld(Vec2 screen_point, float z) const {
    const Ray ray = ScreenToRay(screen_point);
    // Goes along the ray until it meets the plane at z, so the ray must not run parallel to that
    // plane.
    return {Vec2(ray.At((z - ray.Origin.z) / ray.Direction.z)), z};
}

View OrthographicView(Vec2 size) {
    // Sees 5000 units to either side of the origin along z.
    return {glm::orthoLH_NO(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2, -kFar / 4, kFar / 4)};
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : Shared<KnownCameras>().All) {
        if (!camera || !camera->IsMain || !camera->IsActiveAndEnabled()) continue;
        // The first candidate stands until one from the active scene replaces it.
        if (!main || camera->Owner().SceneName() == Scenes::ActiveName()) main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    auto& cameras = Shared<KnownCameras>().All;
    // Drops dead entries and the camera's own, so enabling it again doesn't list it twice.
    // Disabled ones stay, and Main skips them.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    cameras.emplace_back(this);
}

float Camera::Aspect() const { return Screen::Aspect(); }

View Camera::GetView() const {
    // The default OrthographicSize of 512 shows 1024 units of height, with the width following the
    // aspect.
    const Mat4 projection = Perspective ? glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), kNear, kFar)
                                        : OrthographicView(Vec2(Aspect(), 1) * 2.0f * OrthographicSize).WorldToClip;
    return {projection * glm::mat4_cast(glm::inverse(Owner().Rotation())) *
            glm::translate(Mat4(1), -Owner().Position())};
}

void Camera::Affect(Appearance&, Stage& stage) { stage.AddViewport({GetView(), Depth, this}); }

}  // namespace Engine
