// The half of LoginSceneControl that a new player sees: the six account panels.

#include "data/api/name_filter.h"
#include "online/common.h"
#include "online/login/login_scene_control.h"
#include "online/publisher/tu_sdk_manager.h"
#include "shell/game.h"

namespace {

constexpr int kUnfinishedLoginKind = 2;  // a result of the registration, which has succeeded all the same

}  // namespace

void LoginSceneControl::OnPrivacyButtonPressed() {
    WindowUtils::OpenMessageDialog(UiText("Loading_UI_04"), UiText("Loading_UI_05"));
}

void LoginSceneControl::OnTermsofServiceButtonPressed() {
    WindowUtils::OpenMessageDialog(UiText("Loading_UI_06"), UiText("Loading_UI_07"));
}

// The toggles are tested one after the other, so a player with both off sees only the privacy
// alert at first. Panel 2 replaces panel 1 once both are on.
void LoginSceneControl::OnPrivacyConfirmPress() {
    if (!PrivacyToggle->IsOn()) return Online::Alert(UiText("Box_UI_01"), UiText("Loading_UI_08"));
    if (!TermsToggle->IsOn()) return Online::Alert(UiText("Box_UI_01"), UiText("Loading_UI_09"));
    Login1Status(false);
    Login2Status(true);
}

// ---- The publisher's login

void LoginSceneControl::OnTulGameLoginPress() {
    Log::Error("OnTulGameLoginPress");
    // The answer may come after the scene has gone, so the callback holds a Ref and tests it
    // before use.
    TUSdkManager::Instance().ToLogin([self = Ref<LoginSceneControl>(this)](const std::string& user_id,
                                                                           const std::string& timestamp,
                                                                           const std::string& sign) {
        if (!self) return;
        // Panel 2 stays up until ShowRememberCode hides it. The retry starts at the button's own
        // method, so it asks for a fresh publisher login instead of sending the same timestamp and
        // sign again.
        self->OnGetRegister(0, "", user_id, timestamp, sign,
                            self->Later(&LoginSceneControl::ShowRememberCode, self->Login2Obj),
                            self->Later(&LoginSceneControl::OnTulGameLoginPress));
    });
}

// ---- A guest

void LoginSceneControl::OnGuestLoginPress() {
    Login2Status(false);
    Login3Status(true);
}

void LoginSceneControl::OnGuestLoginCancelPress() {
    Login2Status(true);
    Login3Status(false);
}

void LoginSceneControl::OnGuestLoginSurePress() {
    // A guest uses the same request with the publisher's fields left empty. Panel 3 stays up until
    // the registration succeeds, so a retry still has its panel behind it.
    OnGetRegister(0, "", "", "", "", Later(&LoginSceneControl::ShowRememberCode, Login3Obj),
                  Later(&LoginSceneControl::OnGuestLoginSurePress));
}

// ---- A remember code

void LoginSceneControl::OnGuestLoginWithRememberPress() {
    Login2Status(false);
    Login6Status(true);
}

void LoginSceneControl::OnGuestLoginWithRememberCancelPress() {
    Login6Status(false);
    Login2Status(true);
}

void LoginSceneControl::OnGuestLoginWithRememberSurePress() {
    // No retry is passed: after a failure the player is still on panel 6, with the code in the
    // field to correct and send again.
    GetRegisterWithRemember(User_remember_InputField->GetText(), Later(&LoginSceneControl::SignInWithRestoredAccount),
                            nullptr);
}

// Runs after Registered has stored the restored account, so it signs in at once and skips panel 5,
// where a new player is shown the code.
void LoginSceneControl::SignInWithRestoredAccount() {
    user_remember_guidText->SetText(MySingleton::Instance().user_remember_guid);
    Login6Status(false);
    OnLoginSure();
}

// ---- A name

void LoginSceneControl::OnFBLoginPress() {
    Log::Info("先都做訪客登入");
    Login2Status(false);
    Login4Status(true);
}

void LoginSceneControl::OnInputNameChangeValue(const std::string& text) { CheckName(text); }

void LoginSceneControl::OnNameSurePress() {
    // The name is checked again here because an untouched field may never have reported a change.
    // If this check has to clean the name, it returns false, so the player sees the new text
    // before confirming it.
    if (!CheckName(NameInputText->GetText())) return;
    WindowUtils::Confirm(UiText("Loading_UI_12"), Later(&LoginSceneControl::SubmitName));
}

// True only for a name that is not empty and has nothing to remove. If the filter takes 2 of 5
// characters, the field gets the other 3, the warning appears and the result is false.
bool LoginSceneControl::CheckName(const std::string& name) {
    const std::string cleaned = WithoutRejectedCharacters(name);
    // Rejected characters take precedence over emptiness: a name made only of them is cleaned to
    // nothing, yet is reported with Loading_UI_10 and not Loading_UI_11.
    const std::string_view warning = cleaned != name ? "Loading_UI_10" : name.empty() ? "Loading_UI_11" : "";
    // This is a change of the field too, and is checked before the warning below is set.
    if (cleaned != name) NameInputText->SetText(cleaned);
    NameWarningText->Owner().SetActive(!warning.empty());
    if (!warning.empty()) NameWarningText->SetText(UiText(warning));
    return warning.empty();
}

// A name belongs to an account, so a new player is registered as a guest first.
void LoginSceneControl::SubmitName() {
    // The retry enters here and not at the request that failed. If the guest was registered but
    // the naming failed, user_guid is set by now, so the second pass goes straight to the naming
    // and no second guest is created.
    const Action again = Later(&LoginSceneControl::SubmitName);
    if (MySingleton::Instance().user_guid.empty()) {
        // Comes back to SubmitName for the naming step. The test of user_guid keeps a successful
        // answer without a guid from registering again and again.
        const auto name_it = [](LoginSceneControl& self) {
            if (!MySingleton::Instance().user_guid.empty()) self.SubmitName();
        };
        return OnGetRegister(0, "", "", "", "", Later(name_it), again);
    }
    OnSetUserName(NameInputText->GetText(), Later(&LoginSceneControl::ShowRememberCode, Login4Obj), again);
}

// A name that was refused would be refused again: the player stays on the panel to choose another.
void LoginSceneControl::OnSetUserName(const std::string& name, Action success, Action failure) {
    const auto answered = [success, failure](const SetUserNameResponse& response) {
        Log::Info("response.result: {}", response.result);
        if (response.result == ApiResult::kSuccess) return Invoke(success);
        // The nullptr is the follow-up of a refusal; only a system error gets the retry.
        AlertFailure(response, nullptr, failure);
    };
    Request<SetUserNameResponse>("OnSetUserName", std::bind_front(NetAPI::SetUserName, name), answered, failure);
}

// ---- Registration

void LoginSceneControl::OnGetRegister(int register_type, const std::string& token_id, const std::string& user_id,
                                      const std::string& timestamp, const std::string& sign, Action success,
                                      Action failure) {
    // bind_front fixes the request's values and leaves the two callbacks that Call expects.
    // `failure` is passed twice: through Registered for a bad result, and as the retry of a
    // transport failure.
    Request<GetRegisterResponse>(
        "OnGetRegister", std::bind_front(NetAPI::GetRegister, register_type, token_id, user_id, timestamp, sign),
        std::bind_front(&LoginSceneControl::Registered, this, success, failure), failure);
}

void LoginSceneControl::GetRegisterWithRemember(const std::string& remember_code, Action success, Action failure) {
    Request<GetRegisterResponse>("GetRegisterWithRemember",
                                 std::bind_front(NetAPI::GetRegisterWithRemember, remember_code),
                                 std::bind_front(&LoginSceneControl::Registered, this, success, failure), failure);
}

// Both kinds of registration end here. Result 2 is logged as an error but goes on like a success;
// any other result than kSuccess returns before the stored account is touched.
void LoginSceneControl::Registered(const Action& success, const Action& failure, const GetRegisterResponse& response) {
    Log::Info("response.result: {}", response.result);
    if (response.result == kUnfinishedLoginKind) {
        Log::Error("尚未製作該登入");
    } else if (response.result != ApiResult::kSuccess) {
        return AlertFailure(response, failure, failure);
    }
    // Both guids must be in MySingleton before the next steps: OnSaveGuid copies them from there,
    // SubmitName tests user_guid, and ShowRememberCode displays user_remember_guid.
    MySingleton::Instance().user_guid = response.user_guid;
    MySingleton::Instance().user_remember_guid = response.user_remember_guid;
    OnSaveGuid();
    Invoke(success);
}

// `leaving` is the panel that the player came from: 2 after the publisher's login, 3 after the
// guest confirmation, 4 after the naming.
void LoginSceneControl::ShowRememberCode(Ref<Object> leaving) {
    user_remember_guidText->SetText(MySingleton::Instance().user_remember_guid);
    NameWarningText->Owner().SetActive(false);
    leaving->SetActive(false);
    Login5Status(true);
}
