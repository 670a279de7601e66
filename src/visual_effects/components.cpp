/*
 * Registers the visual effect classes with the engine as components, in one call. The classes are
 * passed in groups, as type arguments of a single template, and nothing is created or returned.
 * Blocks and tweens that code adds to its holders are left out on purpose, so absence from the
 * lists does not mean that a class is unused.
 */
#include "visual_effects/components.h"

#include "battle_board/stage/game_all_camera_control.h"
#include "engine/scene/register_components.h"
#include "visual_effects/blocks/card_blocks.h"
#include "visual_effects/blocks/five_star.h"
#include "visual_effects/break_effects.h"
#include "visual_effects/numbers/number_act.h"
#include "visual_effects/preview/effect_control2.h"
#include "visual_effects/simple/modifiers.h"
#include "visual_effects/simple/movers.h"
#include "visual_effects/texture_animators.h"

// Each class in the lists has to be declared by one of the headers above, so a new entry may need
// its include as well. Taking a class out changes what is registered, even though the code that
// uses it still compiles.
void RegisterVisualEffectComponents() {
    using namespace Effect;
    using Engine::RegisterComponents;
    // The other blocks, and the object tweens, are added to their holders by code.
    RegisterComponents<CardBackMoveEffect, StarCardMonsterMashEffect, StarCardMonsterEffect, Card_5StarEffect,
                       Shader5StarEffectAni>();
    RegisterComponents<SimpleEffectParticleMoveToDG, SimpleEffectArrowMoveToDG, SimpleEffectMoveToDG,
                       SimpleEffectObjMoveToDG, SimpleEffecCardMoveToDG, SimpleEffectShowCardMoveToDG,
                       SimpleEffectLineMoveToDG, SimpleEffect2Point, SimpleEffectParticle, SimpleEffectMesh,
                       SimpleEffectWave, SimpleEffectAlphaDG, SimpleEffectScaleDGAni>();
    RegisterComponents<SimpleEffectTypeTexture, SimpleEffectTypeColor, SimpleEffectParticleSize, SimpleEffectRandomRot,
                       SimpleEffectRotTo, SimpleEffectUpOrDown, SimpleEffectUpOrDownZ, SimpleEffectStartMove>();
    RegisterComponents<NumberUV, NumberAct, NumberEffect, NumberSet, CardBreakEffect, ParticleAutoDestroy,
                       EffectLifeTime, forAquaLaser, FTME04_AnimationScrollTexture, FTME04_AnimationSpriteSheet,
                       GameAllCameraControl>();
    RegisterComponents<CreatureBeAttackEffect, PieceChange, SummonsterPieceAni, SummonsterPieceAttackAni,
                       ChangeListEffect, EffectButtons, EffectControl2>();
}
