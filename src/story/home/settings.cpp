/*
 * Carries out the choices made in the settings windows and shows the credits. Both language
 * handlers end in ChangeLanguage(), which sets the language first and then changes the screen.
 * They pass on windowName, which each window sets in its OnWake(), as the scene to unload.
 */
#include "story/home/settings.h"

#include "shell/game.h"
#include "story/home/screen_link.h"

namespace {

void ChangeLanguage(const std::string& code, const std::string& window) {
    ApplicationManager::Instance().Set_Language(code);
    ScreenLink::ChangeScreenFrom(window, "EmptyBlack");
}

}  // namespace

void SettingControl::OnLanguageChangePressed(std::string code) {
    // Both strings are copied into the action, since it waits for the player's answer.
    WindowUtils::Confirm(UiText("Warring_Message_02"), [code, window = windowName] { ChangeLanguage(code, window); });
}

void SettingControl::OnDevelopButtonPressed() {
    WindowUtils::Confirm(UiText("Warring_Message_03"),
                         [window = windowName] { ScreenLink::ChangeScreenFrom(window, "EffectTest"); });
}

void SettingControl::OnBackButtonPress() {
    PlaySound(kSmallButtonClickSound);
    Close();
}

void LanguageSettingControl::OnLanguageChangePressed(std::string code) { ChangeLanguage(code, windowName); }

void SettingUI::OnWake() { FillLabels(*this); }

void ThankYouControl::ExitButtonPress() { WindowUtils::ChangeScreen("Index"); }

void ThankYouCtrl::OnStart() {
    Log::Info(MySingleton::Instance().Owner().Name);
    const std::string language = ApplicationManager::Instance().Set_Language();
    Text_cht->SetActive(language == "cht");
    Text_cn->SetActive(language == "cn");
    Text_jp->SetActive(language == "jp");
    // The fallback: a code such as "fr" shows this text, so exactly one of the four is visible.
    Text_en->SetActive(language != "cht" && language != "cn" && language != "jp");
    TintTo(Black, Engine::kClear, 1.5f).SetEase(Ease::InCubic);
}
