#pragma once

#include <string>

#include "battle_board/hud/hero_box.h"
#include "shell/widgets/animators.h"

// One side's panel: life, mana and counters, and the points at which its effects start and end. The countdown line and
// the end-turn button are optional.
class PlayerBox : public Component {
public:
    Ref<HeroBox> HeroInfo;
    Ref<Text> LifeText;
    Ref<Graphic> LifeMR;  // its picture is full in the lower half and empty in the upper
    Ref<Text> ManaText, SkillManaText, NumCardsInDeckText, NumCardsDeadText;
    Ref<Object> NumCardsInHandText;  // the parent of the face-down cards
    Ref<Object> SkillTF, LifeTF, CardEffectStartPos, HeroEffectStartPos, ManaPos, DeadPos, DeckPos, HandPos, OutCardPos;
    Ref<Object> CountdownLineRTF;
    MaterialPtr CcountdownLineShader;
    Ref<Object> EndTurnButton, EndTurnButtonGlow;
    Ref<BtnBGColorAni> EndTurnButtonColor;

    int Health() const { return health_; }
    int Mana() const { return mana_; }
    int ManaMax() const { return mana_max_; }

    void SetLifeMaxText(int life) { health_max_ = life; }
    void SetLifeText(int life);
    void SetManaMaxText(int mana) { mana_max_ = mana; }
    void SetManaText(int mana);
    void SetSkillManaText(int cost) { SkillManaText->SetText(std::to_string(cost)); }
    void SetNumCardsInDeckText(int count) { NumCardsInDeckText->SetText(std::to_string(count)); }
    void SetNumCardsDeadText(int count) { NumCardsDeadText->SetText(std::to_string(count)); }
    // The line takes a second to reach that share of the turn's time.
    void SetCountDownText(float lineScale);
    void SetEndTurnButtonEnabled(bool enabled, bool glow);

protected:
    void OnWake() override;

private:
    int health_max_ = 0, health_ = 0;
    int mana_max_ = 0, mana_ = 0;

    ENGINE_MEMBERS(PlayerBox, Component, HeroInfo, LifeText, LifeMR, ManaText, SkillManaText, NumCardsInDeckText,
                   NumCardsDeadText, NumCardsInHandText, SkillTF, LifeTF, CardEffectStartPos, HeroEffectStartPos,
                   ManaPos, DeadPos, DeckPos, HandPos, OutCardPos, CountdownLineRTF, CcountdownLineShader,
                   EndTurnButton, EndTurnButtonGlow, EndTurnButtonColor)
};
