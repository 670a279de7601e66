/*
 * Fits a design measured in pixels to the screen, by orthographic size in 2D and by distance in
 * 3D. A 2D camera can also publish its size in a shared record.
 */
#include "shell/widgets/screen_fitting.h"

namespace {

struct PublishedSize {
    float Size = 0;
    Event<float> OnChanged;
};

}  // namespace

float CameraSizeControl::Camera2DSize() { return Engine::Shared<PublishedSize>().Size; }
Event<float>& CameraSizeControl::CameraChangEvent() { return Engine::Shared<PublishedSize>().OnChanged; }

void CameraSizeControl::StartCamera() {
    if (Kyth::EnumName(CameraType).empty() || Kyth::EnumName(AutoScale).empty()) return Log::Error("有額外參數");
    if (!ThisCamera) ThisCamera = Owner().Get<Camera>();
    const float aspect = ThisCamera->Aspect();
    const float half_height = HalfHeightInPixels(aspect);

    if (CameraType == ::CameraType::Camera3D) {
        Object& camera = ThisCamera->Owner();
        // At a view angle of 90 degrees the tangent is 1, so a half height of 1024 pixels puts the
        // camera 512 units back.
        const float distance = 0.5f * half_height / std::tan(glm::radians(0.5f * ThisCamera->FieldOfView));
        return camera.SetLocalPosition({aspect >= MinAspect ? Vec2(camera.LocalPosition()) : Vec2(0), -distance});
    }
    ThisCamera->OrthographicSize = half_height / PixelPerMeter;
    if (!SendEvent) return;
    // Stored before the event is raised, so a listener that calls Camera2DSize gets the new size.
    Engine::Shared<PublishedSize>().Size = ThisCamera->OrthographicSize;
    CameraChangEventStart(ThisCamera->OrthographicSize);
}

float CameraSizeControl::HalfHeightInPixels(float aspect) const {
    const Vec2 half = 0.5f * NativeResolution;
    const bool fits_height = AutoScale == ResolutionScale::FitHeight;
    if (aspect >= MinAspect) return fits_height ? half.y : half.x / aspect;
    // Fitting the height keeps the visible width here: 1024 at an aspect of 0.5 becomes 1024 *
    // 0.5625 / 0.5 = 1152, and 1152 * 0.5 is again 576.
    return fits_height ? half.y * MinAspect / aspect : half.x * MinAspect;
}

void BlurCatch::OnStart() {
    const Engine::Rect rect = SizeRTF->LocalRect();
    Log::Info("(x:{}, y:{}, width:{}, height:{})", rect.Min.x, rect.Min.y, rect.Size().x, rect.Size().y);
    Owner().SetLocalScale({rect.Size().x, -rect.Size().y, 1});
}
