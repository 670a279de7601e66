/*
 * Keeps a single fill ring alive across scenes, made from a prefab on first use, and runs its fill
 * as a material tween.
 */
#include "battle_board/board/down_circle.h"

DownCircleManager& DownCircleManager::Instance() {
    if (!instance_) {
        Log::Warning("No DownCircleManager exists! Creating new DownCircleManager.");
        Object::Copy(Engine::BuiltInResources().Load<Object>("Prefab/DownCircleManager"));
    }
    return *instance_;
}

void DownCircleManager::OnWake() {
    if (instance_) {
        Log::Warning("A DownCircleManager already exists! Destroying new DownCircleManager.");
        return Owner().Destroy();
    }
    instance_ = this;
    Hide();
    Owner().MakePersistent();
}

void DownCircleManager::SetDownCircle(Vec3 pos, float startValue, float seconds) {
    Show();
    obj->SetPosition(pos);
    // The earlier fill must be dropped first, or its completion would hide the ring partway
    // through the new one.
    KillTweens(DownCircleMesh);
    DownCircleMesh->OwnMaterial()->SetFloat("_Value", startValue);
    TweenMaterial(DownCircleMesh, "_Value", 1.0f, seconds).OnComplete([this] { Hide(); });
}
