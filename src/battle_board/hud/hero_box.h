#pragma once

#include <string>

#include "engine/prelude.h"

// How a hero's figure shows a hit and its defeat.
class HeroSkeletonAction : public Component {
public:
    Ref<Graphic> heroMR, otherMR;
    Ref<Object> heroBeAttackPosTF;
    Color hurtColor{0.45f, 0, 0};
    int OverAniNum = 0;
    float SaturationTime = 1;  // how much colour a defeated hero loses

    // `other` may be empty.
    void Set(Ref<Object> character, Ref<Figure> skeleton, Ref<Figure> other);
    void HurtActionStart();
    void GameOverActionStart();
    void GameOverAction();

private:
    void SetColor(Color color);
    void ColorUpdate(float paleness) { SetColor({1, paleness, paleness}); }
    void GameOverActionComplete();

    Tween shake_;
    Vec3 rest_position_{0};

    ENGINE_MEMBERS(HeroSkeletonAction, Component, hurtColor, SaturationTime)
};

// The same for a portrait that is a single sprite.
class HeroAction : public Component {
public:
    Ref<Sprite> HeroSprite;
    int OverAniNum = 0;
    float SaturationTime = 1;
    Color InjuredColor;

    void StartHurtAction();
    void StartGameOverAction();

private:
    void Flash(float seconds);
    void OvreAni();

    Tween shake_;
    Vec3 rest_position_{0};

    ENGINE_MEMBERS(HeroAction, Component, HeroSprite, SaturationTime, InjuredColor, StartHurtAction,
                   StartGameOverAction)
};

// A side's hero. Until it has been given a figure, it only knows where the hero stands.
class HeroBox : public Component {
public:
    Ref<HeroSkeletonAction> heroSkeletonAction;
    Ref<Figure> SkeletonAnim;
    Ref<Object> heroBeAttackPosTF;
    Ref<Object> heroManaPosTF;

    void Set(Ref<Object> character, Ref<Figure> skeleton);
    Vec3 GetHeroPos() const { return heroBeAttackPosTF->Position(); }

    // The animation to which it returns: "Idle" or "Sick".
    const std::string& NowStatus() const { return now_status_; }
    void SetNowStatus(const std::string& status);

    void OnIdle();
    void OnAttack() { PlayOnce("Attack", 0.75f); }
    void OnBeAttack();
    void OnStop();
    void OnGameOver();

private:
    void PlayOnce(const std::string& animation, float seconds);

    std::string now_status_ = "Idle";

    ENGINE_MEMBERS(HeroBox, Component, heroSkeletonAction, heroBeAttackPosTF, heroManaPosTF)
};
