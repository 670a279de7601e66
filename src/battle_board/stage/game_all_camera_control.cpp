/*
 * Shakes cameras and objects by random offsets that fade out. Rest positions are noted once after
 * the start, and a shake adds its offset to those instead of the present position, so overlapping
 * shakes do not add up to a drift.
 */
#include "battle_board/stage/game_all_camera_control.h"

#include "visual_effects/effect_support.h"

void GameAllCameraControl::OnWake() {
    if (Instance) return Log::Error("Repeat Manager");
    Instance = this;
}

Routine GameAllCameraControl::NoteRestPositions() {
    // Until the positions are noted, two frames on, a shake moves nothing but still delivers its
    // callbacks.
    co_await NextFrame();
    co_await NextFrame();
    auto note = [this](Object& object, float share) { rests_.push_back({object, object.LocalPosition(), share}); };
    for (const Ref<Camera>& camera : All3dCameras) note(camera->Owner(), 1);
    for (const Ref<Object>& object : AllOtherTF) note(*object, -1);
    for (const Ref<Object>& object : AllTF) note(*object, 0);
}

void GameAllCameraControl::TweenStart(float strength, float seconds, float delay, Action onStart, Action onHit,
                                      Action onEnd) {
    auto shake = [this](float reach) {
        const Vec3 offset = Effect::Jitter({reach, reach, 0});
        for (const Rest& rest : rests_) {
            // An offset of (2, -1) moves a camera by (2, -1) and an AllOtherTF object by (-2, 1).
            if (rest.Share != 0) rest.What->SetLocalPosition(rest.Position + offset * rest.Share);
        }
    };
    TweenValue(strength, 0, seconds, shake).SetDelay(delay).SetEase(Ease::InQuad).OnComplete([=, this]() mutable {
        for (const Rest& rest : rests_) rest.What->SetLocalPosition(rest.Position);
        Effect::Deliver(onHit);
        Effect::Deliver(onEnd);
    });
    Effect::Deliver(onStart);
}
