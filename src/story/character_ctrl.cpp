/*
 * Plays a story figure's animations and tints its material. Body and face have tracks of their
 * own, so an expression goes on while the body changes. The hide pulse and the injury each tween a
 * field from 0 to 1 and repaint the figure from that field on every update. setPos records the
 * base position from which the injury places the figure, so it belongs before OnInjuredColor.
 */
#include "story/character_ctrl.h"

#include "core/random.h"

namespace {

constexpr int kBodyTrack = 0;
constexpr int kFaceTrack = 1;
constexpr float kHitSeconds = 0.2f;
constexpr float kSilhouetteBrightness = 0.15f;
constexpr float kShake = 10;

}  // namespace

void CharacterCtrl::SetOrderLayer(int order) {
    if (!SkeletonAnim) return;
    SkeletonAnim->SortingOrder = order;
    // One layer lower, so the second figure stays behind: order 5 gives it 4.
    if (OtherAnim) OtherAnim->SortingOrder = order - 1;
}

void CharacterCtrl::setPos(Vec2 position) {
    // Remembered because ShowInjury moves the object on every update; offsets taken from the
    // current position would add up.
    base_position_ = position;
    CharacterPos->SetLocalPosition({position, 0});
}

void CharacterCtrl::OnIdle() {
    if (SkeletonAnim) SkeletonAnim->SetAnimationName("Idle");
}

void CharacterCtrl::OnAttack() {
    if (!SkeletonAnim) return;
    SkeletonAnim->SetAnimation(kBodyTrack, "Attack", false);
    // Drops the handler of an attack that has not completed yet, so that only the latest one is
    // waiting.
    SkeletonAnim->OnComplete.Remove(this);
    // A looping expression completes too, and must not cut the attack short.
    SkeletonAnim->OnComplete.Add(this, [this](int track) {
        if (track == kBodyTrack) HandleEvent();
    });
}

void CharacterCtrl::HandleEvent() {
    // Must go before the looping Idle starts, whose completions on the body track would otherwise
    // bring control back here on every round.
    SkeletonAnim->OnComplete.Remove(this);
    SkeletonAnim->SetAnimation(kBodyTrack, "Idle", true);
}

void CharacterCtrl::OnBeAttack() {
    if (!SkeletonAnim) return;
    SkeletonAnim->SetAnimation(kBodyTrack, "Hit", false);
    // Queued behind the single Hit, so no completion handler is needed as in OnAttack.
    SkeletonAnim->QueueAnimation(kBodyTrack, "Idle", true, kHitSeconds);
}

void CharacterCtrl::OnSick() {
    if (SkeletonAnim) SkeletonAnim->SetAnimation(kBodyTrack, "Sick", SkeletonAnim->Loop);
}

void CharacterCtrl::OnStop() {
    if (!SkeletonAnim) return;
    SkeletonAnim->SetAnimation(kBodyTrack, "Idle", false);
    SkeletonAnim->SetAnimationName("");
}

void CharacterCtrl::OnExpression(const std::string& expression) {
    if (!SkeletonAnim) return;
    if (expression == "null") return SkeletonAnim->ClearTrack(kFaceTrack);
    SkeletonAnim->SetAnimation(kFaceTrack, expression, true);
}

void CharacterCtrl::OnStopGrayscale() {
    if (!SkeletonAnim) return;
    SkeletonAnim->Animating = false;
    for (const Ref<Figure>& figure : {SkeletonAnim, OtherAnim}) {
        if (figure) figure->OwnMaterial()->SetFloat("_saturation", 1);
    }
}

void CharacterCtrl::OnHide() {
    if (!SkeletonAnim) return;
    OnIdle();
    // Paints at once, so the figure is not seen untinted before the tween's first update.
    ShowPulse();
    TweenField(yoyoColor, 1, 1).SetEase(Ease::Linear).SetLoops(Engine::kForever, LoopType::Yoyo).OnUpdate([this] {
        ShowPulse();
    });
}

void CharacterCtrl::ShowPulse() {
    // Halfway through the pulse this is 0.15 * 0.5 = 0.075, and 0.15 at its peak.
    const float grey = kSilhouetteBrightness * yoyoColor;
    for (const Ref<Figure>& figure : {SkeletonAnim, OtherAnim}) {
        if (figure) figure->OwnMaterial()->SetColor("_Color", {grey, grey, grey, 1});
    }
}

void CharacterCtrl::OnInjuredColor(Action action) {
    go_action_ = std::move(action);
    ShowInjury();
    TweenField(injuredColor, 1, 1).SetEase(Ease::InCubic).OnUpdate([this] { ShowInjury(); }).OnComplete([this] {
        // The member is emptied before the action runs, so the action may store a new one through
        // OnInjuredColor.
        Invoke(std::exchange(go_action_, {}));
    });
}

void CharacterCtrl::ShowInjury() {
    // Green and blue follow the progress: 0 gives pure red, 0.5 a light red and 1 white, which is
    // no tint.
    if (SkeletonAnim) SkeletonAnim->OwnMaterial()->SetColor("_Color", {1, injuredColor, injuredColor, 1});
    const auto shake = [this] { return (1 - injuredColor) * Kyth::LooksRandom().Range(0.0f, 2 * kShake) - kShake; };
    CharacterPos->SetLocalPosition({base_position_ + Vec2{shake(), shake()}, 0});
}
