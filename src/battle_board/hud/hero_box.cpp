/*
 * Shows hits and defeat on a hero. HeroBox plays the figure's animations around a lasting status
 * and passes hits and defeat on to its HeroSkeletonAction, which shakes, tints and scales the
 * character. HeroAction does such work alone for a portrait that is one sprite. Both share Shake,
 * and both tint by a paleness in which 0 is pure red and 1 is the untinted picture.
 */
#include "battle_board/hud/hero_box.h"

#include "visual_effects/effect_support.h"

namespace {

constexpr float kHurtSeconds = 0.6f;
constexpr float kHurtReach = 12;

// A hit in the middle of a shake keeps the first one's rest position: by then the portrait stands beside it.
void Shake(Ref<Object> portrait, Tween& shake, Vec3& rest) {
    // This test must come before Kill, which would make a running shake look finished and let a
    // displaced position become the rest.
    if (!shake.IsRunning()) rest = portrait->LocalPosition();
    shake.Kill();
    auto displace = [portrait, rest](float reach) {
        portrait->SetLocalPosition(rest + Effect::Jitter({reach, reach, 0}));
    };
    // The reach falls evenly, 12 at the start and 6 after 0.3 seconds, and at 0 the portrait is
    // back at rest.
    shake = portrait->TweenValue(kHurtReach, 0, kHurtSeconds, displace).SetEase(Ease::Linear);
}

}  // namespace

void HeroSkeletonAction::Set(Ref<Object> character, Ref<Figure> skeleton, Ref<Figure> other) {
    heroBeAttackPosTF = character;
    heroMR = skeleton;
    otherMR = other;
}

void HeroSkeletonAction::HurtActionStart() {
    // Until Set has given a character there is nothing to shake or tint.
    if (!heroBeAttackPosTF) return;
    SetColor(hurtColor.WithAlpha(1));
    Shake(heroBeAttackPosTF, shake_, rest_position_);
    TweenValue(0.0f, 1, kHurtSeconds, [this](float paleness) { ColorUpdate(paleness); }).SetEase(Ease::Linear);
}

void HeroSkeletonAction::GameOverActionStart() {
    OverAniNum = 1;
    GameOverAction();
}

void HeroSkeletonAction::GameOverAction() {
    constexpr float kSeconds = 1.2f;
    if (!heroBeAttackPosTF) return;
    TweenValue(1.0f, 0, kSeconds, [this](float paleness) { ColorUpdate(paleness); }).SetEase(Ease::OutCirc);
    // Reddening and growth take the same time; the end of the growth then restores colour and size
    // and sets the lasting loss of saturation.
    ScaleTo(heroBeAttackPosTF, {1.6f, 1.6f, 1}, kSeconds).SetEase(Ease::InCirc).OnComplete([this] {
        GameOverActionComplete();
    });
}

void HeroSkeletonAction::GameOverActionComplete() {
    ColorUpdate(1);
    heroBeAttackPosTF->SetLocalScale(Vec3(1));
    for (const Ref<Graphic>& figure : {heroMR, otherMR}) {
        if (figure) figure->OwnMaterial()->SetFloat("_saturation", SaturationTime);
    }
}

void HeroSkeletonAction::SetColor(Color color) {
    for (const Ref<Graphic>& figure : {heroMR, otherMR}) {
        if (figure) figure->OwnMaterial()->SetColor("_Color", color);
    }
}

void HeroAction::StartHurtAction() {
    Shake(Owner(), shake_, rest_position_);
    Flash(kHurtSeconds);
}

void HeroAction::StartGameOverAction() {
    OverAniNum = 1;
    OvreAni();
}

// Three pulses, each larger and slower, and then the colour drains.
void HeroAction::OvreAni() {
    if (OverAniNum > 3) {
        TweenField(SaturationTime, 0, 1).SetEase(Ease::Linear).OnUpdate([this] {
            HeroSprite->OwnMaterial()->SetFloat("_saturationA", SaturationTime);
        });
        return;
    }
    // The three rounds give 1.2, 1.4 and 1.6 with 0.6, 0.7 and 0.8 seconds. From starts at that
    // size and shrinks back, and the fourth call finds 4 and goes to the colour instead.
    const float size = 1 + 0.2f * OverAniNum++;
    Flash(size / 2);
    ScaleTo(Owner(), {size, size, 1}, size / 2).From().SetEase(Ease::OutCirc).OnComplete([this] { OvreAni(); });
}

void HeroAction::Flash(float seconds) {
    auto tint = [this](Color color) { HeroSprite->OwnMaterial()->SetColor("_Color", color); };
    tint(InjuredColor.WithAlpha(1));
    // The tween gets its own copy of tint, since the local one is gone when Flash returns.
    TweenValue(0.0f, 1, seconds, [tint](float paleness) { tint({1, paleness, paleness}); }).SetEase(Ease::Linear);
}

void HeroBox::Set(Ref<Object> character, Ref<Figure> skeleton) {
    heroBeAttackPosTF = character;
    SkeletonAnim = skeleton;
    // Shows a status that was set before there was a figure. The heroSkeletonAction is not told of
    // the character here; it has its own Set.
    OnIdle();
}

// Every attribute update repeats the status, and must not cut short the attack or the hit that caused it.
void HeroBox::SetNowStatus(const std::string& status) {
    if (std::exchange(now_status_, status) != status) OnIdle();
}

void HeroBox::OnIdle() {
    if (SkeletonAnim) SkeletonAnim->SetAnimationName(now_status_);
}

void HeroBox::OnBeAttack() {
    // Gives "Idle_Hit" or "Sick_Hit", so a figure needs a hit animation for each status it can
    // have.
    PlayOnce(now_status_ + "_Hit", 0.2f);
    if (heroSkeletonAction) heroSkeletonAction->HurtActionStart();
}

void HeroBox::OnStop() {
    if (!SkeletonAnim) return;
    SkeletonAnim->SetAnimation(0, now_status_, false);
    SkeletonAnim->SetAnimationName("");
}

void HeroBox::OnGameOver() {
    // The figure leaves its loop first, so that it does not go on idling while it grows and
    // reddens.
    OnStop();
    if (heroSkeletonAction) heroSkeletonAction->GameOverActionStart();
}

void HeroBox::PlayOnce(const std::string& animation, float seconds) {
    if (!SkeletonAnim) return;
    SkeletonAnim->SetAnimation(0, animation, false);
    // The status is queued behind the single play on the same track and loops, which brings the
    // hero back without another call.
    SkeletonAnim->QueueAnimation(0, now_status_, true, seconds);
}
