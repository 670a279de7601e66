/*
 * Keeps the text of each unanswered request by id and holds an overlay over the game until the
 * last one is settled. SendEvent files a text and starts a routine that shows the overlay at once
 * and its spinner after a delay; ReceivedEvent removes the entry and calls Clear when none is
 * left.
 */
#include "online/socket/pending_requests.h"

#include "engine/scene/scenes.h"
#include "engine/world.h"
#include "online/common.h"

using namespace Engine;

namespace {

namespace Log = Kyth::Log;

constexpr float kDegreesPerFrame = 5;
constexpr float kSpinnerDelay = 0.5f;

Ref<WebsocketWaitLoadingDialogSingleton> instance;

}  // namespace

void WaitingDialogPrefabControl::OnUpdate() {
    // Turns by frame, not by time: a full circle takes 72 frames.
    LoadingImgTF->SetAngles({0, 0, LoadingImgTF->Angles().z - kDegreesPerFrame});
}

WebsocketWaitLoadingDialogSingleton& WebsocketWaitLoadingDialogSingleton::Instance() {
    if (!instance) Log::Warning("No singleton exists! Creating new LoadingDialogSingleton.");
    return PersistentSingleton(instance, "LoadingDialogSingleton");
}

void WebsocketWaitLoadingDialogSingleton::OnWake() {
    // Asking for the overlay also creates it, so the copy is made and hidden right away.
    if (Online::BecomeInstance(instance, *this, "LoadingDialogSingleton")) LoadingDialogObj()->SetActive(false);
}

Ref<Object> WebsocketWaitLoadingDialogSingleton::LoadingDialogObj() {
    if (!loading_dialog_obj_) {
        loading_dialog_obj_ = Object::Copy(BuiltInResources().Require<Object>("Prefab/WaitingDialogPrefab"), Owner());
    }
    return loading_dialog_obj_;
}

void WebsocketWaitLoadingDialogSingleton::SendEvent(const std::string& pkgid, const std::string& json,
                                                    const std::string& api) {
    // Each send restarts the delay: a second request 0.3 s after the first puts the spinner off to
    // 0.8 s.
    StopRoutines();
    StartRoutine(WaitRealShow());
    WebsocketSendEventDictionary[pkgid] = json;
    Log::Info("SendEvent: {}  ApiName: {}", pkgid, api);
}

void WebsocketWaitLoadingDialogSingleton::ReceivedEvent(const std::string& pkgid, const std::string&,
                                                        const std::string& api) {
    WebsocketSendEventDictionary.erase(pkgid);
    Log::Info("ReceivedEvent: {}  ApiName: {}", pkgid, api);
    if (WebsocketSendEventDictionary.empty()) Clear();
    for (const auto& [id, text] : WebsocketSendEventDictionary) Log::Info("還有: key: {} value: {} 沒收到", id, text);
}

void WebsocketWaitLoadingDialogSingleton::Clear() {
    WebsocketSendEventDictionary.clear();
    // Otherwise a routine still in its delay would turn the spinner on after the overlay was
    // hidden.
    StopRoutines();
    LoadingDialogObj()->SetActive(false);
}

Routine WebsocketWaitLoadingDialogSingleton::WaitRealShow() {
    LoadingDialogObj()->SetActive(true);
    const Ref<WaitingDialogPrefabControl> control = LoadingDialogObj()->Get<WaitingDialogPrefabControl>();
    if (!control) co_return;
    // An earlier wait may have left the spinner on.
    control->HideLoading();
    co_await Seconds(kSpinnerDelay);
    control->ShowLoading();
}
