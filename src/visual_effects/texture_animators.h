#pragma once

#include "engine/prelude.h"

// Counts frames into a laser's material, and then hides it.
class forAquaLaser : public Component {
public:
    Ref<Graphic> ParticleSystemRenderer;
    float go = 0;

protected:
    void OnUpdate() override;

    ENGINE_MEMBERS(forAquaLaser, Component, ParticleSystemRenderer)
};

// Scrolls the texture of the graphic on its object with time.
class FTME04_AnimationScrollTexture : public Component {
public:
    float speedX = 0, speedY = 0;

protected:
    void OnFixedUpdate() override;

    ENGINE_MEMBERS(FTME04_AnimationScrollTexture, Component, speedX, speedY)
};

// Plays the texture of the graphic on its object as a sheet of frames, left to right from the top row.
class FTME04_AnimationSpriteSheet : public Component {
public:
    int uvX = 4, uvY = 2;
    float fps = 24;

protected:
    void OnUpdate() override;

    ENGINE_MEMBERS(FTME04_AnimationSpriteSheet, Component, uvX, uvY, fps)
};
