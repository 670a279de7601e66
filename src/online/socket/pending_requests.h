#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"

// Turns the spinner of the pending-request overlay.
class WaitingDialogPrefabControl : public Engine::Component {
public:
    Engine::Ref<Engine::Object> LoadingImgTF;
    Engine::Ref<Engine::Object> LoadingObj;

    void ShowLoading() { LoadingObj->SetActive(true); }
    void HideLoading() { LoadingObj->SetActive(false); }

    ENGINE_MEMBERS(WaitingDialogPrefabControl, Engine::Component, LoadingImgTF, LoadingObj)

protected:
    void OnUpdate() override;
};

// The table of unanswered WebSocket requests. While it holds any, an overlay swallows the pointer; its spinner shows
// only when an answer is slow.
class WebsocketWaitLoadingDialogSingleton : public Engine::Component {
public:
    static WebsocketWaitLoadingDialogSingleton& Instance();

    // Each request's text by its id. Ids grow with time, so this is the order of sending.
    std::map<std::string, std::string> WebsocketSendEventDictionary;

    Engine::Ref<Engine::Object> LoadingDialogObj();

    void SendEvent(const std::string& pkgid, const std::string& json, const std::string& api);
    void ReceivedEvent(const std::string& pkgid, const std::string& json, const std::string& api);
    void Clear();

protected:
    void OnWake() override;

private:
    Engine::Routine WaitRealShow();

    Engine::Ref<Engine::Object> loading_dialog_obj_;
};
