/*
 * Rewrites the materials of graphics as updates pass, from a frame count or from the clock.
 */
#include "visual_effects/texture_animators.h"

void forAquaLaser::OnUpdate() {
    constexpr float kFrames = 24;
    // Updates 1 to 23 write the count; from the 24th on the alpha is 0.
    if (++go < kFrames) {
        ParticleSystemRenderer->OwnMaterial()->SetFloat("_uvDynCorrect", go);
    } else {
        ParticleSystemRenderer->OwnMaterial()->SetFloat("_Alpha", 0);
    }
}

void FTME04_AnimationScrollTexture::OnFixedUpdate() {
    Owner().Get<Graphic>()->OwnMaterial()->TextureOffset = -Vec2(speedX, speedY) * static_cast<float>(Time::Now());
}

void FTME04_AnimationSpriteSheet::OnUpdate() {
    if (uvX <= 0 || uvY <= 0) return;
    const int index = static_cast<int>(std::fmod(Time::Now() * fps, uvX * uvY));
    Material& material = *Owner().Get<Graphic>()->OwnMaterial();
    material.TextureScale = 1.0f / Vec2(uvX, uvY);
    // Rows are flipped because offsets grow upwards: in a 4 by 2 sheet, index 5 gives the offset
    // (0.25, 0).
    material.TextureOffset = material.TextureScale * Vec2(index % uvX, uvY - 1 - index / uvX);
}
