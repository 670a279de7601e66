#pragma once

#include <string>

#include "engine/prelude.h"

// A conversation's background, faded in and out through its material's "_Visible".
class BackgroundEffectCtrl : public Component {
public:
    Ref<Object> BGObj;
    float BGVisible = 0;

    // With the type "Texture" the background is a picture's name, otherwise a material's. It starts out hidden.
    void SetBackground(const std::string& background, const std::string& type);
    // A new fade takes over from the one that runs, whose action is dropped.
    void BGVisibleOpen(float time);
    void BGVisibleClose(float time, Action on_close = {});
    static void TweenKill();

private:
    Tween Fade(float visible, float time, const char* id);
    const MaterialPtr& MatBG() const { return BGObj->Get<Graphic>()->OwnMaterial(); }

    ENGINE_MEMBERS(BackgroundEffectCtrl, Component, BGObj)
};
