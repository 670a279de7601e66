/*
 * Carries out the buttons of the two developer windows. Actions that change the language or open
 * the effect test first ask for confirmation, then go through SureOnDevelopButton, which loads a
 * scene and takes the screen and the "Develop" window away. The link window's buttons call the
 * WebSocket bridge directly.
 */
#include "shell/developer/develop_control.h"

#include "online/websocket_bridge.h"
#include "shell/game.h"

namespace {

// DeleteSave sends the user back to the first entry, and OpenAllStage reports each of them as
// passed.
constexpr const char* kStoryChapters[] = {"chapter0.1", "chapter0.2", "chapter0.3", "chapter1.1",
                                          "chapter1.2", "chapter1.3", "chapter1.4", "chapter1.5"};

void CloseWithClick(ClientCore::Window& window) {
    PlaySound("Sound_UI_SmallButton_Click");
    window.Close();
}

}  // namespace

void DevelopControl::DeleteSave() {
    WebSocketBridge::ToDisconnect();
    MySingleton& user = MySingleton::Instance();
    user.FirstRun = true;
    user.SetChapterID(kStoryChapters[0]);
    user.SetChapterDifficultyID(0);
    // Comes after the setters above, so whatever they may have stored is wiped as well.
    Engine::Preferences().DeleteAll();
    Engine::Preferences().Save();
    SureOnDevelopButton("EmptyBlack");
}

void DevelopControl::OpenAllStage() {
    MySingleton::Instance().FirstRun = true;
    // Offline there is no server to ask, so only FirstRun has changed by then.
    if (MySingleton::Instance().IsNetAPIOfflineMode) return;
    for (const char* chapter : kStoryChapters) {
        // One request per chapter, at difficulty 0 only; the other difficulties are not reported.
        WebSocketBridge::SetPassChapterAsk(
            {.chapter_id = chapter, .difficulty = 0, .type = "story", .timestamp = WebSocketBridge::GetTimeStamp()});
    }
}

void DevelopControl::OnLanguageChangePressed(const std::string& language) {
    // The lambda keeps its own copy of the language, since the dialog may be answered after this
    // call has returned and the reference is gone.
    WindowUtils::Confirm(UiText("Warring_Message_02"), [language] { SureOnLanguageChange(language); });
}

void DevelopControl::SureOnLanguageChange(const std::string& language) {
    ApplicationManager::Instance().Set_Language(language);
    SureOnDevelopButton("EmptyBlack");
}

void DevelopControl::OnDevelopButtonPressed() {
    WindowUtils::Confirm(UiText("Warring_Message_03"), [] { SureOnDevelopButton("EffectTest"); });
}

void DevelopControl::SureOnDevelopButton(const std::string& scene) {
    // OftenClose is handed over as a callback, for the loading curtain to run.
    WindowUtils::OpenChangeLoading(scene, OftenClose);
}

void DevelopControl::OftenClose() {
    WindowUtils::LeaveScreen();
    Scenes::Unload("Develop");
}

void DevelopControl::OnServerIPChange(const std::string& address) { MySingleton::Instance().GameServerIP = address; }

void DevelopControl::OnTestLinkButton() {
    Close();
    ClientCore::WindowManager::Instance().OpenWindow("TestLink");
}

void DevelopControl::OnBackButtonPress() { CloseWithClick(*this); }

void TestLinkControl::ConnectButton() { WebSocketBridge::ToConnect(); }
void TestLinkControl::CloseButton() { WebSocketBridge::ToDisconnect(); }
// Asks for the user's cards as a sample request.
void TestLinkControl::SendButton() { WebSocketBridge::GetMyAllCardAsk(); }
void TestLinkControl::OnBackButtonPress() { CloseWithClick(*this); }
