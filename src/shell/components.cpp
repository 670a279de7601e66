/*
 * Registers the shell's component classes with the engine, grouped by the part of the shell they
 * belong to. A new component that scene files should name has to join one of these lists.
 */
#include "shell/components.h"

#include "engine/scene/register_components.h"
#include "shell/audio/click_sounds.h"
#include "shell/developer/develop_control.h"
#include "shell/developer/test_components.h"
#include "shell/game.h"
#include "shell/packs/asset_bundle_loading.h"
#include "shell/start/start_scene.h"
#include "shell/widgets/animators.h"
#include "shell/widgets/event_listeners.h"
#include "shell/widgets/screen_fitting.h"
#include "shell/widgets/small_widgets.h"
#include "shell/windows/change_loading_control.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/title_bar.h"

using Engine::RegisterComponents;

void RegisterShellComponents() {
    RegisterComponents<ApplicationManager, MySingleton, ClientCore::TaskQuestClass, UiLabel>();
    // These depend on each other: AudioManager looks for the pool on its own object, and PlaySound
    // looks for a OneShotSound on each pooled object.
    RegisterComponents<AudioManager, AudioObjectPool, OneShotSound>();
    // PressAndClickSound is left out, since its constructor is protected and it serves only as a
    // base.
    RegisterComponents<ButtonClickSound, EventTriggerClickSound, MainButtonClickSound, SmallButtonClickSound>();
    RegisterComponents<AlertDialogControl, BounsAlertDialogControl, ConfirmationDialogControl, MessageDialogControl,
                       WaitingDialogControl, WaitingDialog1Control>();
    RegisterComponents<ChangeLoadingControl, EmptyBlackControl>();
    RegisterComponents<ProcessTitleInfoControl, TitleInfoControl, TitleInfoWindos, VersionLabel>();
    RegisterComponents<BlurCatch, CameraSizeControl, CanvasScaleControl, ReBGScale>();
    RegisterComponents<EventTriggerListener, TouchEffectManager, TTEventListener>();
    RegisterComponents<BtnBGColorAni, CharacterEffects, DGMapColor, LoadingRotAni, LoopRot, SkeletonAnimationText,
                       TextAlphaLoop>();
    RegisterComponents<HeadButton, LogoUI, ManaDataCtrl>();
    // StartSceneControl and StartSceneCtrl are two classes: the first changes screens, the second
    // runs the steps of the scene.
    RegisterComponents<KYTHLogoCtrl, StartSceneControl, StartSceneCtrl, StartSceneUI>();
    // AssetBundleLoader is absent because code gets it through Worker, not from a scene.
    RegisterComponents<AssetBundleLoadingContorl, AssetBundleLoadingManager>();
    RegisterComponents<DevelopControl, TestLinkControl, TestGridBtnCtrl, TestTime>();
}
