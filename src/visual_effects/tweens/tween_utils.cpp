/*
 * Gives callers one function per motion, which hides the holder and the motion class behind it.
 * Each function names the arguments its motion reads, leaves the rest at their defaults, and
 * passes them with three callbacks to OnTweenEffect. That copies the holder prefab, puts the
 * chosen motion on the copy and starts it; from then on the motion removes its own holder. When
 * callbacks come, and whether onStart comes at all, depends on the motion.
 */
#include "visual_effects/tweens/tween_utils.h"

#include "visual_effects/tweens/object_tweens.h"

namespace {

namespace Motions = Effect::Tween;

template <class Motion>
void OnTweenEffect(const Motions::TweenArguments& arguments, Action onStart, Action onHit, Action onEnd) {
    // The lambda captures by reference and moves the callbacks out, so it must run before this
    // function returns, and no more than once.
    auto open = [&] {
        const Ref<Object> holder = Effect::LoadPrefab(Effect::kDefaultHolder);
        // Without a holder nothing moves, yet all three callbacks are delivered, so that a
        // sequence waiting on them isn't stuck.
        if (!holder) return Effect::DeliverAll(onStart, onHit, onEnd);
        const Ref<Motions::TweenBase> motion = Object::Copy(holder)->GetOrAdd<Motion>();
        // The callbacks must be in place before OnEffectStart, which can report the start, or even
        // finish, within the call.
        motion->WhenStarted = std::move(onStart);
        motion->WhenHit = std::move(onHit);
        motion->WhenEnded = std::move(onEnd);
        motion->OnEffectStart(arguments);
    };
    EffectDescriptor{Effect::kDefaultHolder, open}.OnOpen();
}

}  // namespace

void TweenUtils::OnAdvancing(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart, Action onHit,
                             Action onEnd) {
    OnTweenEffect<Motions::TweenAdvancing>({.taTrans = taTrans, .startPos = startPos, .endPos = endPos}, onStart, onHit,
                                           onEnd);
}

void TweenUtils::OnMove(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenMove>({.taTrans = taTrans, .startPos = startPos, .endPos = endPos}, onStart, onHit,
                                      onEnd);
}

// endPos only gives the direction of the jolt; the object ends at startPos.
void TweenUtils::OnCanNotMove(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart, Action onHit,
                              Action onEnd) {
    OnTweenEffect<Motions::TweenCanNotMove>({.taTrans = taTrans, .startPos = startPos, .endPos = endPos}, onStart,
                                            onHit, onEnd);
}

// The three attack phases are separate calls, each working from the points it is given. startPos
// is the home position throughout, so a caller should pass the same pair to each phase.
void TweenUtils::OnReadyAttack(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart, Action onHit,
                               Action onEnd) {
    OnTweenEffect<Motions::TweenReadyAttack>({.taTrans = taTrans, .startPos = startPos, .endPos = endPos}, onStart,
                                             onHit, onEnd);
}

void TweenUtils::OnAttack(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenAttack>({.taTrans = taTrans, .startPos = startPos, .endPos = endPos}, onStart, onHit,
                                        onEnd);
}

// The object moves from wherever it stands back to startPos; endPos only helps to work out the
// lean that is undone on the way.
void TweenUtils::OnAttackBack(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart, Action onHit,
                              Action onEnd) {
    OnTweenEffect<Motions::TweenAttackBack>({.taTrans = taTrans, .startPos = startPos, .endPos = endPos}, onStart,
                                            onHit, onEnd);
}

void TweenUtils::onFieldEfficeIn(Ref<Object> taTrans, Action onStart, Action onHit, Action onEnd) {
    // The scales travel in startPos and endPos. While this motion runs, onStart isn't called,
    // because TweenScaleIn doesn't report its start.
    OnTweenEffect<Motions::TweenScaleIn>(
        {.taTrans = taTrans, .startPos = {2, 2, 1}, .endPos = Vec3(1), .tweenEase = Ease::InQuad}, onStart, onHit,
        onEnd);
    // The fade has a holder of its own and empty callbacks, so the caller hears only from the
    // scaling. It takes 0.3 against 0.4, before scaling, so the object is opaque before it
    // settles. The target must not be null and needs a Graphic.
    OnTweenEffect<Motions::TweenAlpha>({.meshR = taTrans->Get<Graphic>(), .tweenFloat = 0, .tweenToFloat = 1}, {}, {},
                                       {});
}

void TweenUtils::onFieldEfficeOut(Ref<Object> taTrans, Action onStart, Action onHit, Action onEnd) {
    // InBack first swings away from its goal, so the object swells slightly above full size before
    // it shrinks to nothing.
    OnTweenEffect<Motions::TweenScaleIn>(
        {.taTrans = taTrans, .startPos = Vec3(1), .endPos = Vec3(0), .tweenEase = Ease::InBack}, onStart, onHit, onEnd);
}

void TweenUtils::OnNoies(Ref<Object> taTrans, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenNoies>({.taTrans = taTrans}, onStart, onHit, onEnd);
}

// The target is left inactive, and is already hidden when onHit and onEnd are called.
void TweenUtils::OnTweenDeath(Ref<Object> taTrans, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenDeath>({.taTrans = taTrans}, onStart, onHit, onEnd);
}

// The target is left inactive, at a quarter of its size and turned by 180, so using it again means
// resetting all three.
void TweenUtils::OnTweenExile(Ref<Object> taTrans, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenExile>({.taTrans = taTrans}, onStart, onHit, onEnd);
}

// The target grows to 1.75, where onHit comes, and then settles at a scale of 1, whatever scale it
// had before.
void TweenUtils::TweenNumberSize(Ref<Object> taTrans, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenNumberSize>({.taTrans = taTrans}, onStart, onHit, onEnd);
}

void TweenUtils::OnTweenColor(Ref<Graphic> target, Color tweenColor, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenColor>({.meshR = target, .tweenColor = tweenColor}, onStart, onHit, onEnd);
}

// tweenType names the material property to change. Its value runs to tweenFloat from whatever the
// material holds, since no start value is set.
void TweenUtils::OnTweenSaturation(Ref<Graphic> taMeshR, float tweenFloat, std::string tweenType, Action onStart,
                                   Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenSaturation>({.meshR = taMeshR, .tweenFloat = tweenFloat, .tweenType = tweenType},
                                            onStart, onHit, onEnd);
}

// The motion drops onHit, so a caller should wait for onEnd.
void TweenUtils::TweenDealCardSize(Ref<Object> taTrans, Vec3 endScale, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenDealCardSize>({.taTrans = taTrans, .endPos = endScale}, onStart, onHit, onEnd);
}

// Position and turn go to two objects, so the card can flip about its y axis, from stRot to 0,
// while the other object carries it. onStart comes when the delay is over, but the card is placed
// at stPos at once.
void TweenUtils::OnTweenCardMoveFront(Ref<Object> taPos, Ref<Object> taRot, Vec3 stPos, Vec3 endPos, float stRot,
                                      float delay, Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenCardMoveFront>(
        {.taTrans = taPos, .taRot = taRot, .startPos = stPos, .endPos = endPos, .stRot = stRot, .delay = delay},
        onStart, onHit, onEnd);
}

void TweenUtils::OnTweenCardMoveOnly(Ref<Object> taPos, Vec3 stPos, Vec3 endPos, bool inOutEase, float delay,
                                     Action onStart, Action onHit, Action onEnd) {
    OnTweenEffect<Motions::TweenCardMoveOnly>(
        {.taTrans = taPos, .startPos = stPos, .endPos = endPos, .delay = delay, .inOutEase = inOutEase}, onStart, onHit,
        onEnd);
}

// No target is passed, because the motion makes its own number at endPos. Type 1 is green and
// simply rises and fades; other types are red and also spring up from 0.6 of their size. onStart
// isn't called while the motion runs.
void TweenUtils::OnTweenEffectNumber(std::string showNumber, Vec3 endPos, int type, Action onStart, Action onHit,
                                     Action onEnd) {
    OnTweenEffect<Motions::TweenEffectNumber>({.endPos = endPos, .showNumber = showNumber, .type = type}, onStart,
                                              onHit, onEnd);
}
