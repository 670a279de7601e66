/*
 * Opens effects from their prefabs: a BlockSpawner copies a holder and starts a block on it, and
 * the EffectUtils2 calls copy a one-shot prefab and set it going. Both pass the prefab's id and a
 * lambda that does the work to an EffectDescriptor, then call its OnOpen. If the prefab cannot be
 * loaded, a spawner still delivers the caller's three callbacks, while a one-shot shows nothing.
 */
#include "visual_effects/card_effect_utils.h"

#include "visual_effects/blocks/card_blocks.h"
#include "visual_effects/blocks/five_star.h"
#include "visual_effects/blocks/particle_blocks.h"
#include "visual_effects/break_effects.h"
#include "visual_effects/numbers/number_act.h"

namespace {

template <class Block>
constexpr Effect::BlockSpawner OnCardEffect(const char* holder_id = Effect::kDefaultHolder) {
    // GetOrAdd lets many blocks share the default holder: the copy is given the block if the
    // prefab does not carry it.
    return {[](Object& holder) -> Ref<Effect::EffectBase> { return holder.GetOrAdd<Block>(); }, holder_id};
}

// Copies the prefab to the point and hands its T to `play`.
template <class T, class Play>
void OpenOneShot(const std::string& id, Vec3 pos, Play play) {
    // The lambda refers to this function's parameters, so it has to run before the function
    // returns. The prefab must carry a T, because the result of Get is dereferenced.
    EffectDescriptor{id,
                     [&] {
                         if (const Ref<Object> prefab = Effect::LoadPrefab(id))
                             play(*Object::CopyAt(prefab, pos)->Get<T>());
                     }}
        .OnOpen();
}

}  // namespace

void Effect::BlockSpawner::operator()(Vec3 starPos, Vec3 endPos, int iType, Action onStart, Action onHit,
                                      Action onEnd) const {
    auto open = [&] {
        const Ref<Object> holder = LoadPrefab(HolderId);
        // Without a holder there is no block to call back, so the callbacks are delivered here and
        // a caller that waits for the hit or the end can go on.
        if (!holder) return DeliverAll(onStart, onHit, onEnd);
        const Ref<EffectBase> block = GetOrAddBlock(*Object::Copy(holder));
        // Callbacks and type have to be in place before OnEffectStart: EffectNull tells its hit
        // and end inside that call, and the burst blocks pick their variant there.
        block->WhenStarted = std::move(onStart);
        block->WhenHit = std::move(onHit);
        block->WhenEnded = std::move(onEnd);
        block->effectType = iType;
        block->OnEffectStart(starPos, endPos);
    };
    EffectDescriptor{HolderId, open}.OnOpen();
}

// clang-format off
using Effect::BlockSpawner;
// Each constant ties a block class to a holder, the default one unless an id is given.
const BlockSpawner CardEffectUtils::OnMoveEffect = OnCardEffect<Effect::EffectParticleMoveTo>();
const BlockSpawner CardEffectUtils::EffectParticleMoveDefault = OnCardEffect<Effect::EffectParticleMoveDefault>();
const BlockSpawner CardEffectUtils::OnCardEffectParticleStop = OnCardEffect<Effect::EffectParticleStop>();
// Plays the StopEnd table as a burst and moves nothing itself.
const BlockSpawner CardEffectUtils::OnCardEffectParticleMoveEnd = OnCardEffect<Effect::EffectParticleStopEnd>();
const BlockSpawner CardEffectUtils::EffectParticleGameUse = OnCardEffect<Effect::EffectParticleGameUse>();
const BlockSpawner CardEffectUtils::OnCardEffectHit = OnCardEffect<Effect::EffectParticleHit>();
const BlockSpawner CardEffectUtils::EffectParticleDefaultAttack = OnCardEffect<Effect::EffectParticleDefaultAttack>();
const BlockSpawner CardEffectUtils::OnCardDark = OnCardEffect<Effect::EffectParticleDark>("act_effect/effect_particle_dark");
const BlockSpawner CardEffectUtils::OnNull = OnCardEffect<Effect::EffectNull>();
const BlockSpawner CardEffectUtils::OnWait = OnCardEffect<Effect::EffectWait>();
const BlockSpawner CardEffectUtils::OnCardEffectSword = OnCardEffect<Effect::SwordEffect>();
const BlockSpawner CardEffectUtils::OnCardSummonPieceEffect = OnCardEffect<Effect::SummonPieceEffect>();
const BlockSpawner CardEffectUtils::OnCardSummonMagicEffect = OnCardEffect<Effect::SummonMagicEffect>();
const BlockSpawner CardEffectUtils::OnCardCardDisappear = OnCardEffect<Effect::CardDisappearEffect>();
// Down and Up run the same block and differ only in their holder.
const BlockSpawner CardEffectUtils::OnCardBackDown = OnCardEffect<Effect::CardBackMoveEffect>("act_effect/card_back_effect_Down");
const BlockSpawner CardEffectUtils::OnCardBackUp = OnCardEffect<Effect::CardBackMoveEffect>("act_effect/card_back_effect_Up");
const BlockSpawner CardEffectUtils::OnStar5Effect = OnCardEffect<Effect::Star5Effect>();
const BlockSpawner CardEffectUtils::OnStarCardMonsterEffect =
    OnCardEffect<Effect::StarCardMonsterMashEffect>("act_effect/star_card_monster_effect");
// clang-format on

void EffectUtils2::OnNumberEffect(const std::string& num, Vec3 pos) {
    OpenOneShot<NumberEffect>("my_self/number_effect", pos,
                              [&](NumberEffect& number) { number.StartTextNumber(num, pos); });
}

void EffectUtils2::OnNumberEffect(const std::string& num, Vec3 pos, Color outColor, Color inColor) {
    OpenOneShot<NumberEffect>("my_self/number_effect", pos, [&](NumberEffect& number) {
        number.StartTextNumber(num, pos);
        number.numberAct->SetColor(outColor, inColor);
    });
}

void EffectUtils2::OnCoinEffect(const std::string& num, Vec3 pos, Color outColor, Color inColor) {
    OpenOneShot<NumberEffect>("my_self/coin_effect", pos, [&](NumberEffect& number) {
        // Coins use the number show at three quarters of the size, set before the number starts.
        number.Owner().SetLocalScale(Vec3(0.75f));
        number.StartTextNumber(num, pos);
        number.numberAct->SetColor(outColor, inColor);
    });
}

void EffectUtils2::OnCardBreakEffect(Vec3 pos) {
    OpenOneShot<CardBreakEffect>("my_self/card_break_effect", pos,
                                 [](CardBreakEffect& card) { card.CardEffectStart(); });
}

void EffectUtils2::OnCreatureDeathBreakEffect(Vec3 pos) {
    OpenOneShot<ParticleAutoDestroy>("my_self/creature_death_break_effect", pos, [](ParticleAutoDestroy& particles) {
        // Inside the callback, so no sound is played when the prefab fails to load.
        Effect::PlaySound("Sound_Effect_Cardbreak");
        particles.Play();
    });
}
