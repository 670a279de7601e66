/*
 * Carries out the motions, each as a component on a holder object that acts on a target elsewhere.
 * OnEffectStart stores the arguments and calls OnStartTween, which hands its deciding tween to
 * EndWith; other tweens may run beside it, but they don't affect the reports. When the deciding
 * tween completes, Finish reports hit and end and destroys the holder. Meanwhile OnLateUpdate
 * watches leading_, so that a tween which stops early doesn't leave its holder behind.
 */
#include "visual_effects/tweens/object_tweens.h"

#include "core/random.h"
#include "visual_effects/card_effect_utils.h"
#include "visual_effects/numbers/number_act.h"

namespace Effect::Tween {
namespace {

constexpr float kLinger = 0.1f;
constexpr int kDeathParticles = 9;
constexpr int kExileParticles = 13;

}  // namespace

void TweenBase::OnEffectStart(TweenArguments arguments) {
    // The cast picks out the argument part of this object, so the callbacks, which the caller must
    // already have set, are left alone.
    static_cast<TweenArguments&>(*this) = std::move(arguments);
    OnStartTween();
    if (ReportsStartAtOnce()) Deliver(WhenStarted);
}

void TweenBase::EndWith(Engine::Tween tween, float linger, Action last_touch) {
    // The completion hook is taken here, so work for the end belongs in last_touch, which runs
    // before hit and end are reported. The copies in the capture are needed because the parameters
    // are gone by then.
    leading_ = tween.OnComplete([=, this] {
        Invoke(last_touch);
        Finish(linger);
    });
}

void TweenBase::Finish(float linger) {
    // Set before anything else, or OnLateUpdate would see the completed tween and remove the
    // holder before its linger is over.
    finished_ = true;
    Deliver(WhenHit);
    Deliver(WhenEnded);
    Owner().Destroy(linger);
}

void TweenBase::OnLateUpdate() {
    // A killed tween ends here without reporting hit or end. An OnStartTween must therefore set
    // leading_ or call Finish, or its holder goes at the next late update.
    if (!finished_ && !leading_.IsRunning()) Owner().Destroy();
}

Engine::Tween TweenBase::Drive(float from, float to, float seconds, std::function<void(float)> step) {
    return Animate([from] { return from; }, std::move(step), to, seconds, *taTrans);
}

void TweenBase::HideWithBurst(Vec3 place, int particle_type) {
    taTrans->SetActive(false);
    CardEffectUtils::EffectParticleGameUse(Vec3(0), place, particle_type);
}

void TweenAdvancing::OnStartTween() {
    EndWith(MoveAlong(taTrans, EffectPathPoint::ZPathPoint(startPos, endPos, -150), Scaled(0.8f)).SetEase(Ease::InBack),
            kLinger, [this] { CardEffectUtils::OnCardDark(startPos, endPos, 2); });
}

void TweenMove::OnStartTween() {
    EndWith(
        MoveAlong(taTrans, EffectPathPoint::ZPathPoint(startPos, endPos, -50), Scaled(0.8f)).SetEase(Ease::OutBounce));
}

void TweenCanNotMove::OnStartTween() {
    constexpr float kJump = 30;
    const Vec2 way = endPos - startPos;
    // The object jumps 30 towards the goal and springs back: from (0, 0) towards (100, 0) it
    // begins at (30, 0). Equal points must skip normalize, which would divide by zero.
    taTrans->SetPosition(Vec3(Vec2(startPos) + (way == Vec2(0) ? way : glm::normalize(way) * kJump), 0));
    EndWith(MoveTo(taTrans, startPos, Scaled(0.3f)).SetEase(Ease::OutBack));
}

void TweenScaleIn::OnStartTween() {
    taTrans->SetLocalScale(startPos);
    EndWith(ScaleTo(taTrans, endPos, Scaled(0.4f)).SetEase(tweenEase));
}

void TweenAlpha::OnStartTween() {
    meshR->OwnMaterial()->SetFloat("_Alpha", tweenFloat);
    EndWith(TweenMaterial(meshR, "_Alpha", tweenToFloat, Scaled(0.3f)).SetEase(Ease::Linear));
}

void TweenNoies::OnStartTween() {
    // The driven number serves only as a clock. The last touch sets the local position to zero, so
    // the target is expected to rest at its parent's origin.
    EndWith(Drive(0, 1, Scaled(0.4f),
                  [this](float) {
                      taTrans->SetLocalPosition(Jitter({3, 3, 0}));
                  }),
            0, [this] { taTrans->SetLocalPosition(Vec3(0)); });
}

void TweenColor::OnStartTween() {
    auto tint = [this](Color color) {
        for (const char* property : {"_Color", "_SetColor"}) meshR->OwnMaterial()->SetColor(property, color);
    };
    tint(tweenColor);
    // The tint ends at white, whatever it was before the flash.
    EndWith(Animate([this] { return tweenColor; }, tint, Engine::kWhite, Scaled(0.5f), meshR).SetEase(Ease::InCirc),
            kLinger);
}

void TweenSaturation::OnStartTween() {
    EndWith(TweenMaterial(meshR, tweenType, tweenFloat, Scaled(0.5f)).SetEase(Ease::InCirc), kLinger);
}

void TweenDeath::OnStartTween() {
    auto shake = [this](float reach) { taTrans->SetLocalPosition(Jitter({reach, reach, 0})); };
    EndWith(Drive(0, 10, Scaled(0.5f), shake).SetDelay(0.3f).SetEase(Ease::Linear), 0,
            [this, place = taTrans->Position()] { HideWithBurst(place, kDeathParticles); });
}

void TweenExile::OnStartTween() {
    EndWith(ScaleTo(taTrans, Vec3(0.25f), Scaled(0.5f)).SetEase(Ease::InBack), 0,
            [this, place = taTrans->Position()] { HideWithBurst(place, kExileParticles); });
    RotateLocalTo(taTrans, {0, 0, 180}, Scaled(0.5f)).SetEase(Ease::InBack);
}

void TweenNumberSize::OnStartTween() {
    leading_ = ScaleTo(taTrans, Vec3(1.75f), Scaled(0.7f)).SetEase(Ease::OutBack).OnComplete([this] {
        // leading_ must be replaced within this callback, or OnLateUpdate would find the growth
        // finished and remove the holder before the shrink. The hit is then reported at the peak.
        EndWith(ScaleTo(taTrans, Vec3(1), Scaled(0.3f)).SetEase(Ease::OutSine));
        Deliver(WhenHit);
    });
}

void TweenDealCardSize::OnStartTween() {
    // Clearing the hit before EndWith leaves Finish only the end to report.
    WhenHit = {};
    EndWith(ScaleTo(taTrans, endPos, Scaled(0.3f)).SetEase(Ease::InCubic));
}

void TweenCardMoveFront::OnStartTween() {
    // Earlier tweens would go on pulling the card away from the start set below. If one of them
    // was leading another motion, that motion's holder removes itself without reporting its end.
    KillTweens(taTrans);
    KillTweens(taRot);
    taTrans->SetPosition(startPos);
    taRot->SetLocalAngles({0, stRot, 0});
    EndWith(MoveTo(taTrans, endPos, Scaled(0.3f)).SetDelay(delay).SetEase(Ease::OutCubic).OnStart([this] {
        Deliver(WhenStarted);
    }));
    RotateLocalTo(taRot, Vec3(0), Scaled(0.3f)).SetDelay(delay).SetEase(Ease::Linear);
}

void TweenCardMoveOnly::OnStartTween() {
    taTrans->SetPosition(startPos);
    EndWith(MoveTo(taTrans, endPos, Scaled(0.3f))
                .SetDelay(Scaled(delay))
                .SetEase(inOutEase ? Ease::OutCubic : Ease::InCubic)
                .OnStart([this] { Deliver(WhenStarted); }));
}

void TweenEffectNumber::OnStartTween() {
    const Ref<Object> prefab = LoadPrefab("my_self/number_effect", ReportAs::FolderAndId);
    if (prefab && !prefab->Get<NumberAct>()) Log::Fault("Not Found NumberAct Class");
    // Finishing at once still reports hit and end, so a caller that waits for them can go on.
    if (!prefab || !prefab->Get<NumberAct>()) return Finish(0);

    const bool plus = type == 1;
    const Ref<Object> number = Object::CopyAt(prefab, endPos, Owner());
    const Ref<NumberAct> glyphs = number->Get<NumberAct>();
    glyphs->StartNumberAct(showNumber);
    glyphs->SetColor(plus ? Color{0, 0.5f, 0} : Color{1, 0, 0}, Engine::kWhite);
    EndWith(MoveTo(number, endPos + Vec3(0, 30, 0), Scaled(0.8f)).SetEase(Ease::OutCirc));
    // The fade fills the second half of the rise: it waits 0.4 and runs 0.4 of the 0.8, before
    // scaling.
    TweenValue(1.0f, 0, Scaled(0.4f), [glyphs](float alpha) { glyphs->UpdateNumberAlpha(alpha); })
        .SetDelay(Scaled(0.4f))
        .SetEase(Ease::OutCirc);
    if (plus) return;
    number->SetLocalScale({0.6f, 0.6f, 1});
    ScaleTo(number, Vec3(1), Scaled(0.8f)).SetEase(Ease::OutElastic);
}

void TweenAttackBase::OnStartTween() {
    // Points that are equal in the plane give no direction to strike in, so the phase ends without
    // moving.
    if (Vec2(startPos) == Vec2(endPos)) return Finish(kLinger);
    const float sideways = Kyth::LooksRandom().Range(-0.05f, 0.05f);
    // The last value is 0 for a goal above the start and 180 for one below it or level with it.
    OnTweenGo({startPos, endPos, 50, 55, sideways, startPos.y < endPos.y ? 0.0f : 180.0f});
}

Engine::Tween TweenAttackBase::TurnHeading(float from, float to) {
    // The sign is turned: a heading of 30 becomes a z angle of -30.
    return Drive(from, to, Scaled(0.5f), [this](float heading) { taTrans->SetLocalAngles({0, 0, -heading}); });
}

void TweenReadyAttack::OnTweenGo(const AttackPoints& points) {
    EndWith(MoveTo(taTrans, Vec3(points.WindUp, -120), 0.5f).SetEase(Ease::InOutQuad), kLinger);
    TurnHeading(0, points.Lean).SetEase(Ease::Linear);
}

void TweenAttack::OnTweenGo(const AttackPoints& points) {
    EndWith(MoveTo(taTrans, Vec3(points.Strike, -50), Scaled(0.2f)).SetEase(Ease::InCubic), kLinger);
}

void TweenAttackBack::OnTweenGo(const AttackPoints& points) {
    EndWith(MoveTo(taTrans, startPos, Scaled(0.5f)).SetEase(Ease::OutCubic), kLinger);
    // The turn begins from the computed lean, not from the angle that the object has at the
    // moment.
    TurnHeading(points.Lean, 0).SetEase(Ease::OutCirc);
}

}  // namespace Effect::Tween
