/*
 * Puts a conversation's background on its object and fades it by tweening BGVisible into the
 * material's "_Visible". Both directions go through Fade, which first kills either fade by its id,
 * so two tweens never drive the field at once. SetBackground comes before a fade, which writes to
 * whatever material is in place.
 */
#include "story/conversation/background_effect_ctrl.h"

#include "shell/application/assets.h"
#include "shell/application/speed_manager.h"

namespace {

constexpr char kFadeIn[] = "BackgroundOpen";
constexpr char kFadeOut[] = "BackgroundClose";

}  // namespace

void BackgroundEffectCtrl::SetBackground(const std::string& background, const std::string& type) {
    const bool is_picture = type == "Texture";
    // A picture is drawn as the main texture of the "DefaultBG" material. If no material loads,
    // the present one stays.
    const MaterialPtr material = Assets::BackgroundMaterial.Load(is_picture ? "DefaultBG" : background);
    if (material) BGObj->Get<Graphic>()->SetMaterial(material);
    if (is_picture) MatBG()->SetMainTexture(Assets::BackgroundImage.Load(background));
    MatBG()->SetFloat("_Visible", 0);
}

void BackgroundEffectCtrl::BGVisibleOpen(float time) { Fade(1, time, kFadeIn); }

void BackgroundEffectCtrl::BGVisibleClose(float time, Action on_close) {
    Fade(0, time, kFadeOut).OnComplete(std::move(on_close));
}

void BackgroundEffectCtrl::TweenKill() {
    KillTweens(kFadeOut);
    KillTweens(kFadeIn);
}

Tween BackgroundEffectCtrl::Fade(float visible, float time, const char* id) {
    TweenKill();
    return TweenField(BGVisible, visible, SpeedManager::ChapterConversationSceneSpeed * time)
        .SetId(id)
        .OnUpdate([this] { MatBG()->SetFloat("_Visible", BGVisible); });
}
