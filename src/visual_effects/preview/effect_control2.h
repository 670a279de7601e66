/*
 * Declares a bench for trying out effects by hand. Buttons pass on effect names, the layout class
 * holds the objects of the mock board, and the control class derived from it turns each request
 * into an effect or tween between their positions. Requests by effect name end in Play, while
 * moves of a piece go through Move with a tween function as argument.
 */
#pragma once

#include "visual_effects/preview/piece_effects.h"

// Switches between the bench's lists of buttons.
class ChangeListEffect : public Component {
public:
    Ref<Object> EffectListEffectA, EffectListEffectB, EffectListGame, EffectFiveStar;

    // "ListEffectA", "ListEffectB", "ListGame", "FiveStar" or "HideAll".
    void StartChange(const std::string& list);

    ENGINE_MEMBERS(ChangeListEffect, Component, EffectListEffectA, EffectListEffectB, EffectListGame, EffectFiveStar,
                   StartChange)
};

// Gives its object a button for each name, which hands the name to the bench.
class EffectButtons : public Component {
public:
    // Copied once for each name. It needs a Button, and a Text that GetInChildren can find.
    Ref<Object> Template;
    std::vector<std::string> Names;
    Event<const std::string&> OnChosen;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(EffectButtons, Component, Template, Names, OnChosen)
};

// The bench's mock board.
class EffectBenchLayout : public Component {
public:
    std::array<Ref<CreatureBeAttackEffect>, 4> CreatureTarget;  // effects run from the first to the last
    Ref<Object> SecretTarget;
    Ref<PieceChange> Piece;
    Ref<Object> Actor;  // the piece that animates itself
    // TaTrans is the object that attacks, moving between the other two.
    Ref<Object> TaTrans, AttStart, AttEnd;
    // AdvancingStart is also where numbers appear and where the secret card's flight begins;
    // MoveEnd is also the goal of onSelfAdvance.
    Ref<Object> AdvancingTa, AdvancingStart, AdvancingEnd, MoveEnd;
    // This object shakes, dies or is exiled, while TaMeshR takes the matching tint and saturation.
    Ref<Object> InjuredTa;
    Ref<Mesh> TaMeshR;
    Color InjuredColor;
    Ref<Object> NumberTa, HeroTa;
    Ref<Sprite> HeroSpriteRenderer;
    // CardPos carries the card's movement and CardRot its turn, while CardTa is switched on and
    // off around them.
    Ref<Object> CardTa, CardPos, CardRot, CardGlow, FidldEffect;
    Ref<::Toggle> Toggle;  // while on, the layout is hidden during a preview
    // ShowLayout switches these together without a null check, so all must be set.
    Ref<Object> UI, Canvas_Adaptive_UIMana, PlayerInfo, Creature, Desk, BG;
    Ref<Camera> Camera3D_BG;
    // The decks are starting points for the card-back effects. The cemeteries are their end points
    // and also go into the shared anchors.
    Ref<Object> CardDeck, Cemetery, CardDeck_e, Cemetery_e;
    Ref<Object> HandPos, HandPos_e;

    void HideAllLayout() { ShowLayout(false); }
    void ShowAllLayout() { ShowLayout(true); }
    // Call this at the start of a preview; it does nothing unless Toggle is on.
    void onHideLayout();
    void ShowCardGlow();
    void SetBGColor(const std::string& name);

protected:
    // Fills the shared anchors. A derived class that overrides this has to call it, or they stay
    // unset.
    void OnWake() override;

private:
    void ShowLayout(bool shown);

    ENGINE_MEMBERS(EffectBenchLayout, Component, CreatureTarget, SecretTarget, Piece, Actor, TaTrans, AttStart, AttEnd,
                   AdvancingTa, AdvancingStart, AdvancingEnd, MoveEnd, InjuredTa, TaMeshR, InjuredColor, NumberTa,
                   HeroTa, HeroSpriteRenderer, CardTa, CardPos, CardRot, CardGlow, FidldEffect, Toggle, UI,
                   Canvas_Adaptive_UIMana, PlayerInfo, Creature, Desk, BG, Camera3D_BG, CardDeck, Cemetery, CardDeck_e,
                   Cemetery_e, HandPos, HandPos_e, HideAllLayout, ShowAllLayout, ShowCardGlow, SetBGColor)
};

// The scene "EffectTest": plays any effect or object tween on a mock board, without a match.
class EffectControl2 : public EffectBenchLayout {
public:
    void CallEffect(const std::string& name);
    void ToEffect(const std::string& name) { CallEffect(name); }
    // Plays an effect, despite its name: summons and field tweens use it for their follow-ups.
    // Unlike CallEffect, it brings no hit reaction from the target.
    void StopEffect(const std::string& name) { Play(name, ShockPoint(0), ShockPoint(3)); }
    void SecretEffect(const std::string& name) { Play(name, ShockPoint(0), SecretTarget->Position()); }
    void StarCardMonsterEffect(const std::string& name);
    void SummonEffect(const std::string& name);
    void onCardBackMoveUp(const std::string& name) { Play(name, CardDeck_e->Position(), Cemetery_e->Position()); }
    void onCardBackMoveDown(const std::string& name) { Play(name, CardDeck->Position(), Cemetery->Position()); }

    void onFieldEfficeIn();
    void onFieldEfficeOut();
    void onNumberSize();
    void onCardSecret();
    void onDrawCard();
    void onEnemyDrawCard();
    void onNumberEffectA() { ShowNumber("-20", 0); }
    void onNumberEffectB() { ShowNumber("+20", 1); }
    void onMove();
    void onCanNotMove();
    void onAdvancing();
    void onReadyAttack();
    void onAttack();
    void onAttackBack();
    void onReadyAttackBack();
    void onDeath();
    void onExile();
    void onInjured();
    void onHeroInjured();
    void onSaturation(bool first);
    void onPieceChange() { Piece->StartPieceChange(); }
    void onSelfAttack();
    void onSelfAdvance();
    // A prefab of Prefab/effect_test, for the effect classes that no recipe uses.
    void SampleEffect(const std::string& name);
    void Leave();

protected:
    void OnStart() override { Scenes::SetActive(Owner().SceneName()); }

private:
    using Motion = void (*)(Ref<Object>, Vec3, Vec3, Action, Action, Action);

    // Takes 0 to 3; `at` throws for any other index.
    Vec3 ShockPoint(int creature) const { return CreatureTarget.at(creature)->ShockEffectPosTF->Position(); }
    void Play(const std::string& name, Vec3 start, Vec3 end, Action on_hit = {}, Action on_end = {});
    // `on_hit` is the hook for chaining: onReadyAttack passes onAttack through it.
    void Move(Motion motion, Ref<Object> object, Ref<Object> from, Ref<Object> to, Action on_hit = {});
    void FlyCardToFront(Vec3 from, float delay);
    void ShowNumber(const char* number, int type);

    ENGINE_MEMBERS(EffectControl2, EffectBenchLayout, CallEffect, ToEffect, StopEffect, SecretEffect,
                   StarCardMonsterEffect, SummonEffect, onCardBackMoveUp, onCardBackMoveDown, onFieldEfficeIn,
                   onFieldEfficeOut, onNumberSize, onCardSecret, onDrawCard, onEnemyDrawCard, onNumberEffectA,
                   onNumberEffectB, onMove, onCanNotMove, onAdvancing, onReadyAttack, onAttack, onAttackBack,
                   onReadyAttackBack, onDeath, onExile, onInjured, onHeroInjured, onSaturation, onPieceChange,
                   onSelfAttack, onSelfAdvance, SampleEffect, Leave)
};
