/*
 * Covers the screen, changes the scene underneath and uncovers it again. One routine does it in
 * order: background and emblem fade in, OnAction runs, the scene loads, both fade out and the
 * window closes itself. EmptyBlackControl instead waits on black and then asks for the "Loading"
 * screen.
 */
#include "shell/windows/change_loading_control.h"

#include "shell/windows/window_utils.h"

namespace {

constexpr float kCoverSeconds = 0.5f;
constexpr float kIconTurnSeconds = 0.5f;
constexpr float kBlackSeconds = 1;

}  // namespace

void ChangeLoadingControl::OnWake() {
    for (const Ref<Graphic>& logo : {logoMR, logoShadowMR}) logo->OwnMaterial()->SetFloat("_Alpha", 0);
    LoadingIconSR->Tint.a = 0;
}

void ChangeLoadingControl::OnStart() {
    RotateBy(LoadingIconSR->Owner(), {0, 0, -360}, kIconTurnSeconds).SetEase(Ease::Linear).SetLoops(Engine::kForever);
    Log::Info("changeLoading start do Resources.UnloadUnusedAssets");
    Engine::BuiltInResources().UnloadUnused();
}

Routine ChangeLoadingControl::ChangeTo(std::string scene) {
    // The delay of 0.1 and the fade of 0.4 seconds end together with the background's 0.5.
    FadeEmblem(1, 0.4f, 0.1f);
    // From makes the fade start at 0 and end at the alpha the background already has.
    co_await FadeTo(BGMR, 0, kCoverSeconds).From();

    // The guard lets the load go on after an action that throws; otherwise the curtain would stay
    // up.
    Log::Guard("curtain action", [&] { Invoke(OnAction); });
    const Engine::SceneLoad load = Scenes::Load(scene);
    co_await load;

    FadeEmblem(0, 0.3f, 0);
    co_await FadeTo(BGMR, 0, kCoverSeconds);
    co_await EndOfFrame();
    Close();
}

void ChangeLoadingControl::FadeEmblem(float alpha, float seconds, float delay) {
    FadeTo(LoadingIconSR, alpha, seconds).SetDelay(delay);
    for (const Ref<Graphic>& logo : {logoMR, logoShadowMR}) {
        TweenMaterial(logo, "_Alpha", alpha, seconds).SetDelay(delay);
    }
}

void EmptyBlackControl::OnStart() {
    Scenes::SetActive("EmptyBlack");
    After(kBlackSeconds, [] { ClientCore::WindowUtils::ChangeScreen("Loading"); });
}
