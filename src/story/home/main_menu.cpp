/*
 * Sends the bottom menu's presses to other screens and lights the tab that matches the active
 * scene. The buttons that change the screen go through Leave(), so that the player is asked before
 * the deck editor is left; the settings button opens a window and skips that question. MainmenuUI
 * works apart from the buttons and repaints its tabs when the active scene changes.
 */
#include "story/home/main_menu.h"

#include "shell/game.h"

using WindowUtils::Closing;

namespace {

void Leave(Action change) { MainmenuControl::OnEditDeckSceneTakeSure(UiText("Deck_UI_33"), std::move(change)); }

void LeaveFor(const char* scene, Closing closing = Closing::TitleBar) {
    // The action may run after this call has returned, once the player confirms, and it copies
    // only the pointer. The scene name must therefore be a literal or live as long.
    Leave([=] { WindowUtils::ChangeScreen(scene, closing); });
}

}  // namespace

void MainmenuControl::OnJourneyModePressed() {
    Leave([] {
        // Set inside the action, so a player who declines keeps the old game mode.
        MySingleton::Instance().GameMode = GameMode::JourneyMode;
        WindowUtils::ChangeScreen("ServerMap", Closing::TitleBar);
    });
}

void MainmenuControl::OnArenaModePressed() { LeaveFor("Index", Closing::TitleBarAndMenu); }
void MainmenuControl::OnMissionPressed() { LeaveFor("Mission"); }
void MainmenuControl::OnHomePressed() { LeaveFor("Index"); }
void MainmenuControl::OnEditDeckButtonPressed() { LeaveFor("DeckBtns"); }
void MainmenuControl::OnStoreButtonPressed() { LeaveFor("StoreScene"); }
void MainmenuControl::OnSettingButtonPress() { WindowUtils::OpenSetting(); }

void MainmenuControl::OnEditDeckSceneTakeSure(std::string text, Action action) {
    if (Scenes::ActiveName() != "EditDeck") return Invoke(std::move(action));
    WindowUtils::Confirm(std::move(text), std::move(action));
}

void MainmenuUI::OnWake() { FillLabels(*this); }

void MainmenuUI::OnEnable() {
    // Paired with Remove() in OnDisable(), so a disabled menu is not called.
    Scenes::OnActiveChanged().Add(this, [this](const std::string&) { LightTabs(); });
}

void MainmenuUI::LightTabs() {
    const auto light = [this](std::string_view scene, Ref<Image> image, Ref<Text> label) {
        image->Tint = label->Tint = ApplicationManager::Instance().NowActiveScene == scene ? White : Original;
    };
    light("Mission", Main_UI_08Image, Main_UI_08);
    light("BattleScene", Main_UI_02Image, Main_UI_02);
    light("Index", Main_UI_16Image, Main_UI_16);
    light("DeckBtns", Main_UI_03Image, Main_UI_03);
    light("StoreScene", Main_UI_04Image, Main_UI_04);
}
