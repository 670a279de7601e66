/*
 * Moves small widgets, either by recomputing a value every frame or by starting a timer or tween
 * that finishes later.
 */
#include "shell/widgets/animators.h"

#include "shell/application/speed_manager.h"

void LoopRot::OnUpdate() {
    Owner().SetLocalAngles(Vec3(StRotX, Rot, 0));
    Rot = (Rot + Speed) % 360;
}

void BtnBGColorAni::OnUpdate() {
    // The shade swings between 0 and 0.5, so red runs between 1 and 0.5 and green between 0.9 and
    // 0.4.
    const float shade = static_cast<float>(std::sin(5 * Time::Now()) + 1) * 0.25f;
    BGImage->Tint = CanRun ? Color{1 - shade, 0.9f - shade, 0.8f - shade, 1} : init_color_;
}

void CharacterEffects::StartEffects() {
    After(WaitTime, [this] {
        for (const Ref<ParticleSystem>& effect : Effects) effect->Play();
    });
}

void DGMapColor::OnWake() {
    material_ = Owner().Get<Graphic>()->OwnMaterial();
    DGColor = material_->GetColor("_Color");
}

void DGMapColor::SetDGColor(Color color) {
    // The tween changes only the field; without the copy at each step the material would keep its
    // old colour.
    TweenField(DGColor, color, 2 * SpeedManager::MapSceneSpeed).SetEase(Ease::Linear).OnUpdate([this] {
        material_->SetColor("_Color", DGColor);
    });
}

void SkeletonAnimationText::OnUpdate() {
    if (!Engine::Pointer::WentDown()) return;
    SkeletonAnim->SetAnimation(1, ShootAnim, true);
    SkeletonAnim->ClearTrack(1);
}
