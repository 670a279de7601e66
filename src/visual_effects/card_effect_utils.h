#pragma once

#include "visual_effects/effect_support.h"

namespace Effect {

class EffectBase;

// Spawns one kind of block: a class on a holder prefab.
struct BlockSpawner {
    // The block has started when this returns, and some of its callbacks may have come already. They may come until
    // the scene is unloaded, so they should hold Refs. If the block cannot play, all three come at once.
    void operator()(Vec3 starPos, Vec3 endPos, int iType, Action onStart = {}, Action onHit = {},
                    Action onEnd = {}) const;

    Ref<EffectBase> (*GetOrAddBlock)(Object& holder);
    const char* HolderId;
};

}  // namespace Effect

// The only way effect blocks are made. Call these like functions.
struct CardEffectUtils {
    static const Effect::BlockSpawner OnMoveEffect, EffectParticleMoveDefault, OnCardEffectParticleStop,
        OnCardEffectParticleMoveEnd, EffectParticleGameUse, OnCardEffectHit, EffectParticleDefaultAttack, OnCardDark,
        OnNull, OnWait, OnCardEffectSword, OnCardSummonPieceEffect, OnCardSummonMagicEffect, OnCardCardDisappear,
        OnCardBackDown, OnCardBackUp, OnStar5Effect, OnStarCardMonsterEffect;
};

// The one-shot effects that are not blocks. They report nothing and remove themselves.
struct EffectUtils2 {
    static void OnNumberEffect(const std::string& num, Vec3 pos);
    // Whatever their names say, the first colour fills the glyphs and the second outlines them.
    static void OnNumberEffect(const std::string& num, Vec3 pos, Color outColor, Color inColor);
    static void OnCoinEffect(const std::string& num, Vec3 pos, Color outColor, Color inColor);
    static void OnCardBreakEffect(Vec3 pos);
    static void OnCreatureDeathBreakEffect(Vec3 pos);
};
