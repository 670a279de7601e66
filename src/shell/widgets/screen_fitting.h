#pragma once

#include "engine/prelude.h"

BOOST_DEFINE_ENUM_CLASS(CameraType, Camera3D, Camera2D)
BOOST_DEFINE_ENUM_CLASS(ResolutionScale, FitHeight, FitWidth)

inline constexpr float kPhoneAspect = 0.5625f;

// When it wakes, sizes the 2D camera on its object, or moves the 3D one back, so that the design fits the screen.
class CameraSizeControl : public Component {
public:
    Ref<Camera> ThisCamera;
    ::CameraType CameraType = ::CameraType::Camera2D;
    ResolutionScale AutoScale = ResolutionScale::FitHeight;
    Vec2 NativeResolution{1536, 2048};
    float MinAspect = kPhoneAspect;  // narrower screens have rules of their own
    bool SendEvent = true;           // a 2D camera publishes its size
    int PixelPerMeter = 2;

    // Half the visible height in world units, as last published.
    static float Camera2DSize();
    static Event<float>& CameraChangEvent();
    static void CameraChangEventStart(float size) { CameraChangEvent()(size); }

    void StartCamera();

protected:
    void OnWake() override { StartCamera(); }

private:
    float HalfHeightInPixels(float aspect) const;

    ENGINE_MEMBERS(CameraSizeControl, Component, ThisCamera, CameraType, AutoScale, NativeResolution, MinAspect,
                   SendEvent, PixelPerMeter)
};

// Makes the canvas on its object follow the screen's height or, on a narrow screen, its width.
class CanvasScaleControl : public Component {
public:
    float MinAspect = kPhoneAspect;

protected:
    void OnWake() override { Owner().Get<Canvas>()->SetMatch(Engine::Screen::Aspect() >= MinAspect ? 1 : 0); }

    ENGINE_MEMBERS(CanvasScaleControl, Component, MinAspect)
};

// Stretches a background of one unit to a square as high as the screen.
class ReBGScale : public Component {
public:
    Ref<Object> BG;

protected:
    void OnEnable() override { Stretch(); }
    void OnStart() override { Stretch(); }

private:
    void Stretch() { BG->SetLocalScale({Vec2(2 * CameraSizeControl::Camera2DSize()), 1}); }

    ENGINE_MEMBERS(ReBGScale, Component, BG)
};

// Sizes a capture quad to a rectangle, upside down.
class BlurCatch : public Component {
public:
    Ref<Object> SizeRTF;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(BlurCatch, Component, SizeRTF)
};
