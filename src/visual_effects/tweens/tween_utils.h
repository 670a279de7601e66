#pragma once

#include "engine/prelude.h"

// The motions of real objects of the battle scene. Each borrows its target for one animation, and has put it at its
// start state when the call returns. Unless noted, start comes before the call returns, and hit and then end when the
// motion is over. A motion whose target is destroyed reports nothing more.
struct TweenUtils {
    static void OnAdvancing(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart = {}, Action onHit = {},
                            Action onEnd = {});
    static void OnMove(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart = {}, Action onHit = {},
                       Action onEnd = {});
    static void OnCanNotMove(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart = {}, Action onHit = {},
                             Action onEnd = {});

    // With both points at one x and y these three move nothing, and report hit and end before start.
    static void OnReadyAttack(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart = {}, Action onHit = {},
                              Action onEnd = {});
    static void OnAttack(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart = {}, Action onHit = {},
                         Action onEnd = {});
    static void OnAttackBack(Ref<Object> taTrans, Vec3 startPos, Vec3 endPos, Action onStart = {}, Action onHit = {},
                             Action onEnd = {});

    // A field's marker comes and goes. These two never report their start.
    static void onFieldEfficeIn(Ref<Object> taTrans, Action onStart = {}, Action onHit = {}, Action onEnd = {});
    static void onFieldEfficeOut(Ref<Object> taTrans, Action onStart = {}, Action onHit = {}, Action onEnd = {});

    // Shakes the target about its parent's origin.
    static void OnNoies(Ref<Object> taTrans, Action onStart = {}, Action onHit = {}, Action onEnd = {});
    // Tints a mesh or a sprite, and lets it fade back to white.
    static void OnTweenColor(Ref<Graphic> target, Color tweenColor, Action onStart = {}, Action onHit = {},
                             Action onEnd = {});
    static void OnTweenSaturation(Ref<Graphic> taMeshR, float tweenFloat, std::string tweenType, Action onStart = {},
                                  Action onHit = {}, Action onEnd = {});
    static void OnTweenDeath(Ref<Object> taTrans, Action onStart = {}, Action onHit = {}, Action onEnd = {});
    static void OnTweenExile(Ref<Object> taTrans, Action onStart = {}, Action onHit = {}, Action onEnd = {});
    // Hit comes at the peak.
    static void TweenNumberSize(Ref<Object> taTrans, Action onStart = {}, Action onHit = {}, Action onEnd = {});
    // Never reports a hit.
    static void TweenDealCardSize(Ref<Object> taTrans, Vec3 endScale, Action onStart = {}, Action onHit = {},
                                  Action onEnd = {});

    // The card flights report their start when the delay has passed. The first replaces any tween of its two targets.
    static void OnTweenCardMoveFront(Ref<Object> taPos, Ref<Object> taRot, Vec3 stPos, Vec3 endPos, float stRot,
                                     float delay, Action onStart = {}, Action onHit = {}, Action onEnd = {});
    static void OnTweenCardMoveOnly(Ref<Object> taPos, Vec3 stPos, Vec3 endPos, bool inOutEase, float delay,
                                    Action onStart = {}, Action onHit = {}, Action onEnd = {});

    // Green for type 1, otherwise red. Never reports its start.
    static void OnTweenEffectNumber(std::string showNumber, Vec3 endPos, int type, Action onStart = {},
                                    Action onHit = {}, Action onEnd = {});
};
