/*
 * Leads the player from the notices to an open WebSocket, as a chain in which each answer starts
 * the next step. The HTTP requests go through StartWhenWaiting, which puts up a waiting window and
 * offers a retry when the transport fails. StartUp then either signs in with the stored guid or
 * opens the first account panel. The account lives in MySingleton, and OnSaveGuid and OnLoadGuid
 * copy it to and from the player prefs.
 */
#include "online/login/login_scene_control.h"

#include "online/common.h"
#include "online/http/device.h"
#include "online/websocket_bridge.h"
#include "shell/application/player_prefs_manager.h"
#include "shell/game.h"

using Online::Alert;

namespace {

constexpr float kLogoSeconds = 1;
constexpr float kFadeSeconds = 0.75f;
constexpr float kBarSeconds = 0.5f;
// OnLoginSure opens the window under this id, and SignedIn or EnterGame closes it; with differing
// ids it would stay open.
const std::string kSignInWait = "OnLoginSure";

void EnterGame() {
    WindowUtils::CloseWaitingDialog(kSignInWait);
    WindowUtils::OpenChangeLoading("StartScene", Online::LeaveScreenAndTestInfo);
}

}  // namespace

// OnSystemError also calls this before it starts over, from whichever panel the player is on, so a
// new panel has to be added to this list.
void LoginSceneControl::HideAll() {
    for (const Ref<Object>& part :
         {SystemMessageObj, KYTHLogoObj, KYTHLoadingObj, KYTHLoadingFileObj, KYTHLoadingLoginObj, Login1Obj, Login2Obj,
          Login3Obj, Login4Obj, Login5Obj, Login6Obj}) {
        part->SetActive(false);
    }
    NameWarningText->Owner().SetActive(false);
}

void LoginSceneControl::StartWhenWaiting(const std::string& wait_id, std::function<Routine(NetAPI::Failure)> request,
                                         Action retry) {
    // The waiting window is closed before the alert opens, and a retry then opens a new one under
    // the same id.
    const NetAPI::Failure unreachable = [wait_id, retry](const std::string& error) {
        Log::Error("{}: {}", wait_id, error);
        StopWaiting(wait_id);
        Alert(UiText("Loading_UI_14"), UiText("Loading_UI_15"), retry);
    };
    // The request is made only when the waiting window runs this action, and Later drops it if the
    // scene has ended by then.
    const auto start = [request, unreachable](LoginSceneControl& self) { self.StartRoutine(request(unreachable)); };
    // Ids stay in the set after their windows close. That does no harm, since OnDestroy acts only
    // on those still in the open list.
    opened_waits_.insert(wait_id);
    WindowUtils::OpenWaitingDialog(wait_id, "", true, 0, Later(start));
}

void LoginSceneControl::StopWaiting(const std::string& wait_id) { WindowUtils::CloseWaitingDialog(wait_id); }

void LoginSceneControl::OnDestroy() {
    // OnQuit sets the flag, so the windows are cleared when the scene is left but not when the
    // program ends.
    if (is_quitting_) return;
    for (const std::string& wait_id : opened_waits_) {
        while (std::ranges::count(WindowUtils::OpenWaitingDialogIDList(), wait_id) > 0) StopWaiting(wait_id);
    }
}

// The caller picks the follow-up for each kind of failure: Registered passes its retry for both,
// OnSetUserName only for a system error.
void LoginSceneControl::AlertFailure(const HttpApiResponse& response, Action on_refusal, Action on_error) {
    if (response.result == ApiResult::kFailure) Alert("失敗", response.result_msg, std::move(on_refusal));
    if (response.result == ApiResult::kSystemError)
        Alert(UiText("Loading_UI_14"), response.result_msg, std::move(on_error));
}

void LoginSceneControl::OnSystemPost() {
    Request<SystemPostResponse>("OnSystemPost", NetAPI::SystemPost,
                                std::bind_front(&LoginSceneControl::ShowNotices, this),
                                Later(&LoginSceneControl::OnSystemPost));
}

void LoginSceneControl::ShowNotices(const SystemPostResponse& response) {
    if (response.result == ApiResult::kSuccess) {
        Log::Info("系統訊息api收到成功");
        // The notices must be stored before SystemStart, which takes no list and reads them from
        // AppConfig.
        AppConfig().SystemPost.system_post.system_array = response.system_array;
        SystemMessageObj->SetActive(true);
        // The first action follows the last page, the second a blocking notice, which fetches the
        // notices again. Both go through LeaveNotices, so the window is hidden before the next
        // step begins.
        SystemMessageScriptControl->SystemStart(
            Later(&LoginSceneControl::LeaveNotices, &LoginSceneControl::OnVersion),
            Later(&LoginSceneControl::LeaveNotices, &LoginSceneControl::OnSystemPost));
    } else if (response.result == ApiResult::kFailure || response.result == ApiResult::kSystemError) {
        Log::Error("系統訊息api收到系統錯誤");
        Alert(UiText("Loading_UI_14"), response.result_msg, Later(&LoginSceneControl::OnSystemPost));
    }
}

void LoginSceneControl::LeaveNotices(void (LoginSceneControl::*next_step)()) {
    SystemMessageObj->SetActive(false);
    (this->*next_step)();
}

void LoginSceneControl::OnVersion() {
    Request<VersionResponse>("OnVersion", NetAPI::Version, std::bind_front(&LoginSceneControl::CheckVersion, this),
                             Later(&LoginSceneControl::OnVersion));
}

void LoginSceneControl::CheckVersion(const VersionResponse& response) {
    const Action retry = Later(&LoginSceneControl::OnVersion);
    if (response.result == ApiResult::kFailure) Alert("取得版本號api收到失敗", response.result_msg, retry);
    if (response.result == ApiResult::kSystemError) Alert("取得版本號api收到系統錯誤", response.result_msg, retry);
    // A failure has put up its alert by now, and the chain goes on only through that alert's
    // retry.
    if (response.result != ApiResult::kSuccess) return;

    Log::Info("取得版本號api收到成功");
    const std::optional<int> required = Kyth::ParseInt(response.version);
    if (!required) Log::Error("version: 無法轉換: 直接略過判斷 0");
    // A version that cannot be parsed counts as 0. With 12 required, an app at 12 or 13 starts,
    // while one at 11 gets the alert with the link and goes no further.
    if (ApplicationManager::Version >= required.value_or(0)) {
        StartRoutine(StartUp());
    } else {
        Alert(UiText("Loading_UI_14"), UiText("Warring_Message_19"),
              [url = response.link_url] { Online::OpenLink(url); });
    }
}

Routine LoginSceneControl::StartUp() {
    Scenes::SetActive("Loading");
    WindowUtils::OpenTestInfo();
    Log::Info("裝置型號: {}", Online::Device::Model());
    Log::Info("裝置版本: {}", Online::Device::OperatingSystem());
    Log::Info("裝置型態: A");
    KYTHLogoImage->Tint = Engine::kWhite;  // it has faded when the scene starts over
    KYTHLogoObj->SetActive(true);
    co_await Seconds(kLogoSeconds);
    // The fade is not awaited. The wait after it uses the same constant, so the logo is hidden as
    // the fade ends, 1 + 0.75 = 1.75 seconds after it appeared.
    FadeTo(KYTHLogoImage, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);

    KYTHLogoObj->SetActive(false);
    KYTHLoadingObj->SetActive(true);
    KYTHLoadingFileObj->SetActive(true);
    const auto fill = [this](float value) { KYTHLoadingFileSlide->SetValue(value); };
    fill(KYTHLoadingFileSlide->Min);
    // The bar follows no real loading: it runs from Min to Max in half a second.
    co_await TweenValue(KYTHLoadingFileSlide->Min, KYTHLoadingFileSlide->Max, kBarSeconds, fill).SetEase(Ease::Linear);

    KYTHLoadingFileObj->SetActive(false);
    KYTHLoadingLoginObj->SetActive(true);
    // Must come before the test of user_guid. After OnGuidError it finds no account and panel 1
    // opens; after OnSystemError alone the account is still stored and signs in again.
    OnLoadGuid();
    if (MySingleton::Instance().user_guid.empty()) {
        Login1Status(true);
    } else {
        OnLoginSure();
    }
}

void LoginSceneControl::OnLoginSure() {
    // The window stays open past the answer because the WebSocket has yet to connect, so each way
    // out of SignedIn must close it or lead to EnterGame.
    RequestAndKeepWaiting<GetLoginResponse>(kSignInWait, NetAPI::GetLogin,
                                            std::bind_front(&LoginSceneControl::SignedIn, this),
                                            Later(&LoginSceneControl::OnLoginSure));
}

void LoginSceneControl::SignedIn(const GetLoginResponse& response) {
    // A refusal makes the player start over without the stored account; the other failures below
    // keep it and repeat the request.
    if (response.result == ApiResult::kFailure) {
        StopWaiting(kSignInWait);
        return Alert("失敗", response.result_msg, Later(&LoginSceneControl::OnGuidError));
    }
    // Without a token no connection would ever open, and the waiting window would stay.
    if (response.result != ApiResult::kSuccess || response.user_token_id.empty()) {
        StopWaiting(kSignInWait);
        return Alert(UiText("Loading_UI_14"), response.result_msg, Later(&LoginSceneControl::OnLoginSure));
    }
    MySingleton& user = MySingleton::Instance();
    user.user_token_id = response.user_token_id;
    user.user_id = response.user_id;
    user.user_name = response.user_name;
    user.Set_user_gold(response.user_gold);
    user.Set_user_diamond(response.user_diamond);
    user.user_is_device_binding = response.user_is_device_binding;
    // The token and the user's data are set before the connection is begun, and EnterGame changes
    // the scene once it is open.
    WebSocketBridge::ToConnect(EnterGame);
}

void LoginSceneControl::OnSaveGuid() {
    PlayerPrefsManager::Set_user_guid(MySingleton::Instance().user_guid);
    PlayerPrefsManager::Set_remember_guid(MySingleton::Instance().user_remember_guid);
}

void LoginSceneControl::OnLoadGuid() {
    MySingleton::Instance().user_guid = PlayerPrefsManager::Get_user_guid();
    MySingleton::Instance().user_remember_guid = PlayerPrefsManager::Get_remember_guid();
}

void LoginSceneControl::OnGuidError() {
    // Only the stored copies are cleared here; those in MySingleton are replaced when StartUp
    // loads the guids again.
    PlayerPrefsManager::Set_user_guid("");
    PlayerPrefsManager::Set_remember_guid("");
    OnSystemError();
}

void LoginSceneControl::OnSystemError() {
    HideAll();
    StartRoutine(StartUp());
}
