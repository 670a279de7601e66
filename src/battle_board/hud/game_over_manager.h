#pragma once

#include "engine/prelude.h"

// A flare that swells and fades on the defeated hero.
class GameOverGlow : public Component {
public:
    Ref<Sprite> DGSprite;

    void StartGameOverGlow(float delay);

protected:
    void OnWake() override { DGSprite->SetEnabled(false); }

    ENGINE_MEMBERS(GameOverGlow, Component, DGSprite)
};

// The words of victory or defeat, which slide in from both sides.
class GameOverWord : public Component {
public:
    Ref<Text> GameOverTitle, GameOverText;

    void OverWordStart(bool won);

    ENGINE_MEMBERS(GameOverWord, Component, GameOverTitle, GameOverText)
};

// The end of the match: the loser's fall, the result, and the button that leaves.
class GameOverManager : public Component {
public:
    static inline Ref<GameOverManager> Instance;

    Ref<Button> GameOverChangeOverButton;
    Ref<Object> AllObj;
    Ref<GameOverWord> gameOverWordObj;
    Ref<Object> HeroGameEnd, EnemyHeroGameEnd;  // the marks laid on a defeated hero
    Ref<::GameOverGlow> GameOverGlow, GameOverGlow2;
    Ref<ParticleSystem> Effect_GameOver;
    float HeroPos = -240;  // the height of the local hero
    Ref<Object> EnemyHeroPosTF;
    bool Win = false;
    bool IsCall = false;

    // Gives the seconds that it takes; it plays only once.
    float CallGameOverAnim(int winner);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Routine Play();

    ENGINE_MEMBERS(GameOverManager, Component, GameOverChangeOverButton, AllObj, gameOverWordObj, HeroGameEnd,
                   EnemyHeroGameEnd, GameOverGlow, GameOverGlow2, Effect_GameOver, HeroPos, EnemyHeroPosTF)
};
