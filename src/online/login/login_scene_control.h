#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/prelude.h"
#include "online/login/system_ctrl.h"
#include "online/net_api.h"

// The login scene "Loading": notices, version check, logo, and then the sign-in, either with the stored guid or through
// the account panels. It ends when the WebSocket opens. The panels' half is in login_panels.cpp.
class LoginSceneControl : public Engine::Component {
public:
    Ref<Object> SystemMessageObj;
    Ref<SystemCtrl> SystemMessageScriptControl;
    Ref<Object> KYTHLogoObj;
    Ref<Graphic> KYTHLogoImage;
    Ref<Object> KYTHLoadingObj;
    Ref<Object> KYTHLoadingFileObj;
    Ref<Slider> KYTHLoadingFileSlide;
    Ref<Object> KYTHLoadingLoginObj;
    Ref<Object> Login1Obj;  // consent
    Ref<Object> Login2Obj;  // choice
    Ref<Object> Login3Obj;  // guest confirmation
    Ref<Object> Login4Obj;  // name entry
    Ref<Object> Login5Obj;  // the remember code
    Ref<Object> Login6Obj;  // remember-code entry
    Ref<Toggle> PrivacyToggle;
    Ref<Toggle> TermsToggle;
    Ref<InputField> User_remember_InputField;
    Ref<InputField> NameInputText;
    Ref<Text> NameWarningText;
    Ref<Text> user_remember_guidText;

    void OnLoginSure();
    void OnSaveGuid();
    void OnLoadGuid();
    // Both start over at the logo; the first forgets the account.
    void OnGuidError();
    void OnSystemError();

    void Login1Status(bool shown) { Login1Obj->SetActive(shown); }
    void Login2Status(bool shown) { Login2Obj->SetActive(shown); }
    void Login3Status(bool shown) { Login3Obj->SetActive(shown); }
    void Login4Status(bool shown) { Login4Obj->SetActive(shown); }
    void Login5Status(bool shown) { Login5Obj->SetActive(shown); }
    void Login6Status(bool shown) { Login6Obj->SetActive(shown); }

    void OnPrivacyButtonPressed();
    void OnTermsofServiceButtonPressed();
    void OnPrivacyConfirmPress();
    void OnTulGameLoginPress();
    void OnGuestLoginPress();
    void OnGuestLoginWithRememberPress();
    void OnFBLoginPress();
    void OnTwitterLoginPress() { OnFBLoginPress(); }
    void OnGuestLoginCancelPress();
    void OnGuestLoginSurePress();
    void OnInputNameChangeValue(const std::string& text);
    void OnNameSurePress();
    void OnGuestLoginIDPress() { OnLoginSure(); }
    void OnGuestLoginWithRememberCancelPress();
    void OnGuestLoginWithRememberSurePress();

    ENGINE_MEMBERS(LoginSceneControl, Engine::Component, SystemMessageObj, SystemMessageScriptControl, KYTHLogoObj,
                   KYTHLogoImage, KYTHLoadingObj, KYTHLoadingFileObj, KYTHLoadingFileSlide, KYTHLoadingLoginObj,
                   Login1Obj, Login2Obj, Login3Obj, Login4Obj, Login5Obj, Login6Obj, PrivacyToggle, TermsToggle,
                   User_remember_InputField, NameInputText, NameWarningText, user_remember_guidText,
                   OnPrivacyButtonPressed, OnTermsofServiceButtonPressed, OnPrivacyConfirmPress, OnTulGameLoginPress,
                   OnGuestLoginPress, OnGuestLoginWithRememberPress, OnFBLoginPress, OnTwitterLoginPress,
                   OnGuestLoginCancelPress, OnGuestLoginSurePress, OnInputNameChangeValue, OnNameSurePress,
                   OnGuestLoginIDPress, OnGuestLoginWithRememberCancelPress, OnGuestLoginWithRememberSurePress)

protected:
    void OnWake() override { HideAll(); }
    void OnStart() override { OnSystemPost(); }
    // A sign-in that is given up leaves the scene with its waiting window still open, which would cover the next login.
    void OnDestroy() override;
    void OnQuit() override { is_quitting_ = true; }

private:
    template <class Response>
    using Call = std::function<Routine(NetAPI::Success<Response>, NetAPI::Failure)>;

    // An action for a dialog, which may outlive the scene: it does nothing then.
    template <class Method, class... Arguments>
    Action Later(Method method, Arguments... arguments) {
        return [self = Ref<LoginSceneControl>(this), method, arguments...] {
            if (self) std::invoke(method, *self, arguments...);
        };
    }

    // Makes the call behind a waiting window, which is closed before `answered` runs.
    template <class Response>
    void Request(const std::string& wait_id, Call<Response> call, NetAPI::Success<Response> answered, Action retry) {
        RequestAndKeepWaiting<Response>(
            wait_id, std::move(call),
            [wait_id, answered](const Response& response) {
                StopWaiting(wait_id);
                answered(response);
            },
            std::move(retry));
    }

    // `retry` runs when the player accepts the alert of a transport failure.
    template <class Response>
    void RequestAndKeepWaiting(const std::string& wait_id, Call<Response> call, NetAPI::Success<Response> answered,
                               Action retry) {
        StartWhenWaiting(
            wait_id, [=](NetAPI::Failure failure) { return call(answered, failure); }, std::move(retry));
    }

    void StartWhenWaiting(const std::string& wait_id, std::function<Routine(NetAPI::Failure)> request, Action retry);
    static void StopWaiting(const std::string& wait_id);
    // The alerts of the results 0 and -1 of an account request.
    static void AlertFailure(const HttpApiResponse& response, Action on_refusal, Action on_error);

    void HideAll();
    void OnSystemPost();
    void ShowNotices(const SystemPostResponse& response);
    void LeaveNotices(void (LoginSceneControl::*next_step)());
    void OnVersion();
    void CheckVersion(const VersionResponse& response);
    Routine StartUp();
    void SignedIn(const GetLoginResponse& response);

    void OnGetRegister(int register_type, const std::string& token_id, const std::string& user_id,
                       const std::string& timestamp, const std::string& sign, Action success, Action failure);
    void GetRegisterWithRemember(const std::string& remember_code, Action success, Action failure);
    void Registered(const Action& success, const Action& failure, const GetRegisterResponse& response);
    void OnSetUserName(const std::string& name, Action success, Action failure);
    void SubmitName();
    bool CheckName(const std::string& name);
    void ShowRememberCode(Ref<Object> leaving);
    void SignInWithRestoredAccount();

    std::set<std::string> opened_waits_;
    bool is_quitting_ = false;
};
