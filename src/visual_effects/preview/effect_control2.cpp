/*
 * Drives a test bench whose handlers start effects and tweens between points of a mock board,
 * usually after onHideLayout has cleared the view. Named effects go through Play to the catalogue;
 * object tweens go through Move or straight to TweenUtils. Sequences are chained by callbacks, as
 * when the ready pose starts the attack and the attack starts the return. On waking, the layout
 * publishes its hand and cemetery objects through Effect::Anchors().
 */
#include "visual_effects/preview/effect_control2.h"

#include "shell/game.h"
#include "visual_effects/blocks/effect_base.h"
#include "visual_effects/card_effect_utils.h"
#include "visual_effects/catalogue/anchors.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"
#include "visual_effects/numbers/number_act.h"
#include "visual_effects/tweens/tween_utils.h"

// An unknown name leaves the lists as they are. "HideAll" equals no key, so the loop switches
// every list off.
void ChangeListEffect::StartChange(const std::string& list) {
    const std::map<std::string, Ref<Object>> lists{{"ListEffectA", EffectListEffectA},
                                                   {"ListEffectB", EffectListEffectB},
                                                   {"ListGame", EffectListGame},
                                                   {"FiveStar", EffectFiveStar}};
    if (list != "HideAll" && !lists.contains(list)) return;
    for (const auto& [name, object] : lists) object->SetActive(name == list);
}

void EffectButtons::OnWake() {
    for (const std::string& name : Names) {
        const Ref<Object> button = Object::Copy(Template, Owner());
        button->Name = name;
        button->GetInChildren<Text>()->SetText(name);
        button->Get<Button>()->OnClick.Add(this, [this, name] { OnChosen(name); });
    }
}

// The anchors are filled by position, so this order must match theirs.
void EffectBenchLayout::OnWake() { Effect::Anchors() = {HandPos, HandPos_e, Cemetery, Cemetery_e}; }

void EffectBenchLayout::ShowLayout(bool shown) {
    for (const Ref<Object>& part : {UI, Canvas_Adaptive_UIMana, PlayerInfo, Creature, Desk, BG}) part->SetActive(shown);
}

// With the toggle off, nothing is hidden and no timer starts. Otherwise the board returns after
// 2.5 seconds, whether or not the preview has finished.
void EffectBenchLayout::onHideLayout() {
    if (!Toggle->IsOn()) return;
    HideAllLayout();
    After(2.5f, [this] { ShowAllLayout(); });
}

// Hides the board whatever the toggle says, and starts no timer to bring it back.
void EffectBenchLayout::ShowCardGlow() {
    CardGlow->SetActive(true);
    HideAllLayout();
}

void EffectBenchLayout::SetBGColor(const std::string& name) {
    const std::map<std::string, Color> colors{{"Black", {0, 0, 0}}, {"Green", {0, 1, 0}}, {"Blue", {0, 0, 1}}};
    if (colors.contains(name)) Camera3D_BG->Background = colors.at(name);
}

// The bench's effects and tweens end with its scene, so their callbacks may capture `this`.
void EffectControl2::Play(const std::string& name, Vec3 start, Vec3 end, Action on_hit, Action on_end) {
    onHideLayout();
    EffectClassifiedSingleton::Instance().Classified(name, start, end, {}, std::move(on_hit), std::move(on_end));
}

void EffectControl2::Move(Motion motion, Ref<Object> object, Ref<Object> from, Ref<Object> to, Action on_hit) {
    onHideLayout();
    motion(object, from->Position(), to->Position(), {}, std::move(on_hit), {});
}

// The hit callback tints and shakes the last creature, through its own reference to it rather than
// through `this`.
void EffectControl2::CallEffect(const std::string& name) {
    Play(name, ShockPoint(0), ShockPoint(3), [target = CreatureTarget[3]] {
        target->StartInjuredColor();
        target->StartNoies();
    });
}

void EffectControl2::StarCardMonsterEffect(const std::string& name) {
    CreatureTarget[0]->Owner().SetActive(false);
    Play(name, Vec3(0), ShockPoint(0));
}

void EffectControl2::SummonEffect(const std::string& name) {
    // Hidden before the effect starts and shown again by the end callback. ShockPoint still reads
    // its position in the meantime.
    CreatureTarget[3]->Owner().SetActive(false);
    Play(name, ShockPoint(0), ShockPoint(3), {}, [this, name] {
        // Only SummonA to SummonK have a follow-up: "SummonC" goes on to play "SummonMagicC". The
        // length test keeps out names such as "SummonAB", which would also sort between the
        // bounds.
        if (name.size() == 7 && name >= "SummonA" && name <= "SummonK") StopEffect("SummonMagic" + name.substr(6));
        CreatureTarget[3]->Owner().SetActive(true);
    });
}

void EffectControl2::onFieldEfficeIn() {
    onHideLayout();
    TweenUtils::onFieldEfficeIn(FidldEffect, {}, [this] { StopEffect("GridSkillCrystalIn"); });
}

void EffectControl2::onFieldEfficeOut() {
    onHideLayout();
    TweenUtils::onFieldEfficeOut(FidldEffect, {}, [this] { StopEffect("GridSkillCrystalOut"); });
}

void EffectControl2::onNumberSize() {
    NumberTa->Get<NumberAct>()->StartNumberAct("10");
    CardEffectUtils::EffectParticleGameUse(Vec3(0), ShockPoint(0), 7);
}

// The first callback shows the card and the second hides it, so it stays out of view between
// flights.
void EffectControl2::FlyCardToFront(Vec3 from, float delay) {
    TweenUtils::OnTweenCardMoveFront(
        CardPos, CardRot, from, {0, 20, -900}, 180, delay, [this] { CardTa->SetActive(true); },
        [this] { CardTa->SetActive(false); });
}

void EffectControl2::onCardSecret() {
    onHideLayout();
    CardEffectUtils::EffectParticleGameUse(ShockPoint(3), ShockPoint(3), 20);
    // Both effects play on the last creature's spot, but only this one carries a callback, which
    // sends the card off from AdvancingStart with a delay of 0.2.
    CardEffectUtils::EffectParticleGameUse(ShockPoint(3), ShockPoint(3), 19, {},
                                           [this] { FlyCardToFront(AdvancingStart->Position(), 0.2f); });
}

void EffectControl2::onDrawCard() {
    onHideLayout();
    FlyCardToFront({0, -500, -500}, 0);
}

void EffectControl2::onEnemyDrawCard() {
    onHideLayout();
    // Ends the first leg and begins the second. The callback takes a copy, as it can run after
    // this function has returned.
    const Vec3 turning_point(0, 200, -500);
    auto show_back = [this] {
        CardTa->SetActive(true);
        CardRot->SetLocalAngles({0, 180, 0});
    };
    TweenUtils::OnTweenCardMoveOnly(CardPos, {0, 500, -500}, turning_point, true, 0, show_back, [this, turning_point] {
        TweenUtils::OnTweenCardMoveOnly(CardPos, turning_point, {0, 600, 300}, false, 0, {},
                                        [this] { CardTa->SetActive(false); });
    });
}

void EffectControl2::ShowNumber(const char* number, int type) {
    onHideLayout();
    TweenUtils::OnTweenEffectNumber(number, AdvancingStart->Position(), type);
}

void EffectControl2::onMove() { Move(TweenUtils::OnMove, AdvancingTa, AdvancingStart, MoveEnd); }
void EffectControl2::onCanNotMove() { Move(TweenUtils::OnCanNotMove, AdvancingTa, AdvancingStart, MoveEnd); }
void EffectControl2::onAdvancing() { Move(TweenUtils::OnAdvancing, AdvancingTa, AdvancingStart, AdvancingEnd); }
void EffectControl2::onAttackBack() { Move(TweenUtils::OnAttackBack, TaTrans, AttStart, AttEnd); }

// Starts the full chain: this motion's callback runs onAttack, whose callback runs onAttackBack,
// which passes none and so ends it. Each link calls onHideLayout again.
void EffectControl2::onReadyAttack() {
    Move(TweenUtils::OnReadyAttack, TaTrans, AttStart, AttEnd, [this] { onAttack(); });
}

void EffectControl2::onAttack() {
    Move(TweenUtils::OnAttack, TaTrans, AttStart, AttEnd, [this] { onAttackBack(); });
}

// Start and target are the same point, and the strike is left out: the callback goes straight to
// the return.
void EffectControl2::onReadyAttackBack() {
    Move(TweenUtils::OnReadyAttack, TaTrans, AttStart, AttStart, [this] { onAttackBack(); });
}

void EffectControl2::onDeath() {
    onHideLayout();
    TweenUtils::OnTweenDeath(InjuredTa);
    onSaturation(true);
}

void EffectControl2::onExile() {
    onHideLayout();
    TweenUtils::OnTweenExile(InjuredTa);
}

void EffectControl2::onInjured() {
    onHideLayout();
    TweenUtils::OnNoies(InjuredTa);
    TweenUtils::OnTweenColor(TaMeshR, InjuredColor);
}

void EffectControl2::onHeroInjured() {
    onHideLayout();
    TweenUtils::OnNoies(HeroTa);
    TweenUtils::OnTweenColor(HeroSpriteRenderer, InjuredColor);
}

// The flag picks the material property: "_saturationA" when true, as onDeath asks, and
// "_saturationB" when false.
void EffectControl2::onSaturation(bool first) {
    TweenUtils::OnTweenSaturation(TaMeshR, 0, first ? "_saturationA" : "_saturationB");
}

void EffectControl2::onSelfAttack() {
    Actor->Get<SummonsterPieceAttackAni>()->StartAttack(Actor->Position(), ShockPoint(3), true);
}

void EffectControl2::onSelfAdvance() { Actor->Get<SummonsterPieceAni>()->GoAhead(ShockPoint(2), MoveEnd->Position()); }

void EffectControl2::SampleEffect(const std::string& name) {
    const Ref<Object> sample = Object::Copy(Engine::BuiltInResources().Require<Object>("Prefab/effect_test/" + name));
    // A block gets its points through OnEffectStart, so its type is set before that call.
    // Returning here leaves the rest to samples without a block, which must carry a simple effect.
    if (const auto block = sample->Get<Effect::EffectBase>()) {
        block->effectType = 33;
        return block->OnEffectStart(ShockPoint(0), ShockPoint(3));
    }
    const auto effect = sample->Get<Effect::SimpleEffectBase>();
    // A scaling effect is given sizes in its two vectors, from 50 to 400, instead of points on the
    // board.
    const bool scales = static_cast<bool>(effect.As<Effect::SimpleEffectScaleDGAni>());
    effect->StartV3 = scales ? Vec3(50) : ShockPoint(0);
    effect->EndV3 = scales ? Vec3(400) : ShockPoint(3);
    effect->EffectTime = 1.5f;
    effect->onStartSimpleEffect();
}

void EffectControl2::Leave() { ClientCore::WindowUtils::ChangeScreen("StartScene"); }
