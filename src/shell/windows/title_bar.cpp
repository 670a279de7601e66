/*
 * Fills the title bar's texts from the shared player record and fills them again on each
 * DataChangeEvent while the component is enabled. OnEnable subscribes with the component itself as
 * the key and OnDisable removes by that key, so the two must stay paired: the handler captures
 * `this`.
 */
#include "shell/windows/title_bar.h"

#include "shell/game.h"

namespace {

constexpr int kCurrencyDigits = 6;

std::string DefaultPlayerName() {
    return ApplicationManager::Instance().Set_Language() == "cn" ? "预设玩家" : "Player";
}

}  // namespace

void TitleInfoControl::OnSettingButtonPress() { WindowUtils::OpenSetting(); }

void ProcessTitleInfoControl::GetData() {
    const MySingleton& user = MySingleton::Instance();
    // An absent user name falls back to a default that depends on the language.
    if (NameText) NameText->SetText(user.user_name.value_or(DefaultPlayerName()));
    if (Store_Button_08) SetLabel(Store_Button_08, "Store_Button_08");
    if (GoldText) GoldText->SetText(Kyth::PadNumber(user.user_gold(), kCurrencyDigits));
    if (DiamonText) DiamonText->SetText(Kyth::PadNumber(user.user_diamond(), kCurrencyDigits));
}

void ProcessTitleInfoControl::OnEnable() {
    MySingleton::Instance().DataChangeEvent.Add(this, [this] { GetData(); });
}

void ProcessTitleInfoControl::OnDisable() { MySingleton::Instance().DataChangeEvent.Remove(this); }

void VersionLabel::OnWake() { Owner().Get<Text>()->SetText(fmt::format("v{}", ApplicationManager::Version)); }
