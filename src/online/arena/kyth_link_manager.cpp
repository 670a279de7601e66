/*
 * Joins the battle scene to KythService: operations go out as JSON, and arriving JSON is parsed
 * and raised through OnMessage. OnWake subscribes to changes of the link, OnUpdate pumps the
 * service, and OnDisable disconnects and unsubscribes. A lost link leads to AlertLostConnection,
 * where awaiting_start_ picks the alert and alert_waiting_ puts it off.
 */
#include "online/arena/kyth_link_manager.h"

#include "core/json.h"
#include "online/arena/kyth_service.h"
#include "online/common.h"
#include "shell/game.h"

using namespace MessageProtocol;

namespace {

Ref<KythLinkManager> instance;

}  // namespace

KythLinkManager& KythLinkManager::Instance() {
    // Relies on OnWake having set instance by the time Add returns.
    if (!instance) Object::Create("KythLinkManager")->Add<KythLinkManager>();
    return *instance;
}

void KythLinkManager::OnWake() {
    if (instance) {
        Log::Error("Repeat Manager");
    } else {
        instance = this;
    }
    KythService::Instance().OnConnectChange.Add(this, [this](bool connected) { OnConnectChange(connected); });
}

void KythLinkManager::OnUpdate() {
    KythService::Instance().Service();
    if (alert_waiting_ && !Online::IsAlertOpen()) {
        // Cleared before the call, which may set it again.
        alert_waiting_ = false;
        AlertLostConnection();
    }
}

void KythLinkManager::OnDisable() {
    KythService::Instance().Disconnect();
    KythService::Instance().OnConnectChange.Remove(this);
}

void KythLinkManager::ServerConnect() { KythService::Instance().Connect(); }

void KythLinkManager::SendToServer(const ServerMessage& message) {
    // Set before sending, because a send that fails raises the alert at once, and the alert reads
    // this flag.
    if (message.As<OnRegisterPlayerInfo>()) awaiting_start_ = true;
    KythService::Instance().SendMessage(message.Code(), JsonToString(message));
}

void KythLinkManager::ReceiveFromServer(OperationToClient code, const std::string& json) {
    // Done before the parsing, so a start message that cannot be read still ends the wait.
    if (code == OperationToClient::OnStartGame) awaiting_start_ = false;
    try {
        // A JsonError that escapes from a handler of OnMessage is logged here too; other
        // exceptions pass through.
        OnMessage(StringToJson(json, code));
    } catch (const Kyth::JsonError& error) {
        Log::Error("The arena's message {} cannot be read: {}", static_cast<int>(code), error.what());
    }
}

std::string KythLinkManager::JsonToString(const ServerMessage& message) {
    std::string json = ToJson(message);
    Log::Info(WithoutToken(json));
    return json;
}

ClientMessage KythLinkManager::StringToJson(const std::string& json, OperationToClient code) {
    return FromJson(code, json);
}

std::string KythLinkManager::WithoutToken(const std::string& json) {
    Kyth::JsonObject record = Kyth::AsObject(Kyth::ParseJson(json));
    // Only a token at the top level of the record is blanked. The record is a parsed copy, so the
    // JSON that is sent keeps its token.
    if (record.contains("tokenID")) record["tokenID"] = "";
    return Kyth::PrintJson(record, Kyth::JsonStyle::Pretty);
}

void KythLinkManager::AlertLostConnection() {
    if (Scenes::ActiveName() != "Game") return;
    if (Online::IsAlertOpen()) {
        // OnUpdate tries again once the other alert has closed.
        if (instance) instance->alert_waiting_ = true;
        return;
    }
    // Taking the flag down here means that the next loss gets the ordinary alert, unless the
    // player registers again.
    if (instance && std::exchange(instance->awaiting_start_, false)) {
        return Online::Alert(UiText("Box_UI_03"), UiText("Warring_Message_24"), [] {
            PlayMainMusic();
            WindowUtils::OpenChangeLoading("SelectDeck", Online::LeaveScreenAndTestInfo);
        });
    }
    Online::Alert(UiText("Box_UI_03"), UiText("Warring_Message_06"),
                  [] { WindowUtils::OpenChangeLoading("Index", Online::LeaveScreenAndTestInfo); });
}

void KythLinkManager::OnConnectChange(bool connected) {
    IsConnect = connected;
    if (connected) return Log::Info("The arena link is up");
    Log::Error("The arena link is down");
    AlertLostConnection();
}
