#pragma once

#include <string>

#include "shell/windows/window_manager.h"

// The curtain between two screens. Its background takes the pointer for as long as it exists.
class ChangeLoadingControl : public ClientCore::Window {
public:
    Action OnAction;  // runs while the screen is covered
    Ref<Graphic> BGMR;
    Ref<Graphic> logoMR;
    Ref<Graphic> logoShadowMR;
    Ref<Graphic> LoadingIconSR;

    void StartLoad(std::string scene) { StartRoutine(ChangeTo(std::move(scene))); }

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Routine ChangeTo(std::string scene);
    void FadeEmblem(float alpha, float seconds, float delay);

    ENGINE_MEMBERS(ChangeLoadingControl, Window, BGMR, logoMR, logoShadowMR, LoadingIconSR)
};

// The black screen through which the game restarts at the login.
class EmptyBlackControl : public Component {
protected:
    void OnStart() override;
};
