#pragma once

#include "engine/prelude.h"

// Shakes the battle's cameras.
class GameAllCameraControl : public Component {
public:
    std::vector<Ref<Camera>> All3dCameras;
    std::vector<Ref<Object>> AllOtherTF;  // move against the cameras
    std::vector<Ref<Object>> AllTF;       // are only put back when a shake ends

    static inline Ref<GameAllCameraControl> Instance;

    // Start comes at once; hit and then end when this shake is over, whatever other shakes do meanwhile.
    void TweenStart(float strength, float seconds, float delay, Action onStart = {}, Action onHit = {},
                    Action onEnd = {});

protected:
    void OnWake() override;
    void OnStart() override { StartRoutine(NoteRestPositions()); }

private:
    struct Rest {
        Ref<Object> What;
        Vec3 Position;
        float Share;  // of the shake's offset
    };

    Routine NoteRestPositions();

    std::vector<Rest> rests_;

    ENGINE_MEMBERS(GameAllCameraControl, Component, All3dCameras, AllOtherTF, AllTF)
};
