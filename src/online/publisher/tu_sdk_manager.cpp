/*
 * Passes the game's login, purchase and save requests to the desktop host by method name, and
 * sorts the texts that come back. A text enters at getResponse and is split at "|"; only a "login"
 * goes further, through the virtual LoginResponse to the action that ToLogin stored. The base
 * class keeps the first bridge that started, while TUSdkManager holds a reference of its own,
 * claimed on waking.
 */
#include "online/publisher/tu_sdk_manager.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "data/api/server_settings.h"
#include "engine/scene/scenes.h"
#include "engine/world.h"
#include "online/common.h"
#include "online/publisher/desktop_host.h"

namespace {

namespace Log = Kyth::Log;

constexpr std::array<std::string_view, 8> kCallbackKinds = {
    "login",     "loginCancelled",   "restorePayment",   "synGameRole",
    "buyResult", "updateSaveResult", "reloadSaveResult", "uploadSaveResult"};

// Positions in the split text: "login|u1|x|s1|t1" gives user u1, sign s1 and timestamp t1.
// kLoginFieldCount comes out as 5 only while it stays last.
enum LoginField { kKind, kUserId, kUnused, kSign, kTimestamp, kLoginFieldCount };

Engine::Ref<TUSdkManager> manager;

}  // namespace

void TUSdkMgr::OnStart() {
    if (instance) return Owner().Destroy();
    Owner().MakePersistent();
    instance = this;
}

void TUSdkMgr::loginClick() { DesktopHost::currentActivity().Call("login"); }

void TUSdkMgr::reloadSaveClick() { DesktopHost::currentActivity().Call("reload"); }

void TUSdkMgr::uploadSaveClick() { DesktopHost::currentActivity().Call("upload"); }

void TUSdkMgr::createSaveClick() { DesktopHost::currentActivity().Call("createSave"); }

void TUSdkMgr::buyClick() {
    // The loaded ID stays in the field, so later purchases reuse it.
    if (IAP_Product_ID.empty()) IAP_Product_ID = ServerSettings::Load(Engine::Options().HomeFolder).PublisherProductID;
    DesktopHost::currentActivity().Call(
        "startPay", {std::to_string(IAP_CPServer_ID), IAP_CPRole_ID, IAP_CPRole_Level, "servername", "PlayerName",
                     IAP_CPOrder_ID, 100, 1, IAP_Product_ID, IAP_CPToken_URL});
}

void TUSdkMgr::changeScene(const std::string& scene_name) {
    Engine::Scenes::Load(scene_name, Engine::LoadMode::Single);
}

// Only the kind is logged: a login's other fields are its proof.
void TUSdkMgr::getResponse(const std::string& text) {
    const std::vector<std::string> fields = Kyth::Split(text, '|');
    Log::Info("A callback of the publisher's SDK has arrived");
    const std::string& kind = fields.at(kKind);
    if (std::ranges::count(kCallbackKinds, kind) > 0) Log::Info("Publisher callback: {}", kind);
    if (kind == "login") LoginResponse(fields);
}

TUSdkManager& TUSdkManager::Instance() {
    if (!manager) Log::Warning("No singleton exists! Creating new TUSdkManager.");
    return Engine::PersistentSingleton(manager, kObjectName);
}

void TUSdkManager::OnWake() { Online::BecomeInstance(manager, *this, kObjectName); }

void TUSdkManager::ToLogin(LoginAction action) {
    // Stored before the host is called, so the callback finds it however soon it comes.
    LoginResponAction = std::move(action);
    loginClick();
}

void TUSdkManager::LoginResponse(const std::vector<std::string>& fields) {
    // Runs a copy, because the action may call ToLogin and replace the member meanwhile.
    const LoginAction action = LoginResponAction;
    if (!action) return;
    Log::Info("The login callback has {} fields", fields.size());
    // With four or six fields the action still runs, but gets three empty strings.
    if (fields.size() == kLoginFieldCount) {
        action(fields[kUserId], fields[kTimestamp], fields[kSign]);
    } else {
        action("", "", "");
    }
}
