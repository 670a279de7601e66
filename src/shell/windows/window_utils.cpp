/*
 * Opens and closes windows by the names of their scenes, all through WindowManager. A window that
 * needs data is opened with a callback that finds its controller once the scene has woken and
 * fills it before it starts. A change of screen runs the same way: the curtain window receives the
 * scene to load and the action to run, which for ChangeScreen is LeaveScreen. The waiting dialog
 * is shared, so its callers' ids are kept in a list that decides when it closes.
 */
#include "shell/windows/window_utils.h"

#include "shell/application/ui_text.h"
#include "shell/windows/change_loading_control.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/title_bar.h"

namespace ClientCore::WindowUtils {
namespace {

// A type of its own, by which Engine::Shared finds the one list.
struct WaitingCallers {
    std::vector<std::string> Ids;
};

void Open(const std::string& id) { WindowManager::Instance().OpenWindow(id); }
void Close(const std::string& id) { WindowManager::Instance().CloseWindow(id); }

// Once the window has loaded, hands `fill` the controller on its object named "<id>Control".
template <class Control, class Fill>
void Open(const std::string& id, Fill fill) {
    // For the id "AlertDialog" this looks up the object "AlertDialogControl". Both results are
    // dereferenced, so the scene must hold an object of that name with a Control on it. The
    // captures are copies because loading outlasts this call.
    WindowManager::Instance().OpenWindow(id, [id, fill] { fill(*Scenes::Find(id + "Control")->Get<Control>()); });
}

}  // namespace

void OpenChangeLoading(const std::string& scene, Action action) {
    if (Scenes::ActiveName() == scene) return;
    Open<ChangeLoadingControl>("ChangeLoading", [=](ChangeLoadingControl& curtain) {
        // Set before StartLoad, so that the action is in place when the change begins.
        curtain.OnAction = action;
        curtain.StartLoad(scene);
    });
}

void LeaveScreen(Closing closing) {
    // The active scene is looked up when this runs, not when the change was asked for.
    Scenes::Unload(Scenes::ActiveName());
    // The comparisons rely on the order of the enumerators, each of which includes those before
    // it. TitleBarAndMenu, for example, passes the first two tests and leaves "TestInfomation"
    // open.
    if (closing >= Closing::TitleBar) CloseTitleInfo();
    if (closing >= Closing::TitleBarAndMenu) CloseMainMenu();
    if (closing >= Closing::AllShared) CloseTestInfo();
}

void ChangeScreen(const std::string& scene, Closing closing) {
    OpenChangeLoading(scene, [closing] { LeaveScreen(closing); });
}

// The manager lists the curtain from the request on, so this is already true while its scene
// loads.
bool IsChangingScreen() { return WindowManager::Instance().IsOpen("ChangeLoading"); }

void OpenTitleInfo(bool background_visible) {
    Open<TitleInfoWindos>("TitleInfo", [=](TitleInfoWindos& bar) { bar.BGObj->SetActive(background_visible); });
}

void CloseTitleInfo() { Close("TitleInfo"); }
void OpenMainMenu() { Open("MainMenu"); }
void CloseMainMenu() { Close("MainMenu"); }
void OpenTestInfo() { Open("TestInfomation"); }
void CloseTestInfo() { Close("TestInfomation"); }
void OpenTouchEffect() { Open("TouchEffect"); }
void CloseTouchEffect() { Close("TouchEffect"); }
void OpenBuyCoin() { Open("BuyCoin"); }
void OpenDeckList() { Open("DeckList"); }
void OpenSetting() { Open("Setting"); }
void OpenDevelop() { Open("Develop"); }
void OpenLanguageSetting() { Open("LanguageSetting"); }

void OpenEditDeckName(Action on_accept, Action on_cancel) {
    // Asks for the base class, which holds both actions, so the concrete controller need not be
    // known here.
    Open<Dialog>("EditDeckName", [=](Dialog& dialog) {
        dialog.OnAccept = on_accept;
        dialog.OnCancel = on_cancel;
    });
}

void OpenShowCard(std::string card_id, float background_alpha, bool glow, bool expanded_text) {
    Open<CardWindow>("ShowCard",
                     [=](CardWindow& window) { window.SetCardID(card_id, background_alpha, glow, expanded_text); });
}

void CloseShowCard() { Close("ShowCard"); }

void OpenAlartDialog(std::string title, std::string content, bool is_warning, Action on_accept,
                     std::string button_text) {
    Open<AlertDialogControl>("AlertDialog", [=](AlertDialogControl& alert) {
        alert.SetText(title, content, button_text.empty() ? UiText("Button_UI_01") : button_text, is_warning);
        alert.OnAccept = on_accept;
    });
}

void OpenConfirmationDialog(std::string title, std::string content, std::string cancel_text, std::string yes_text,
                            Action on_accept, Action on_cancel) {
    Open<ConfirmationDialogControl>("ConfirmationDialog", [=](ConfirmationDialogControl& dialog) {
        dialog.SetText(title, content, cancel_text, yes_text);
        dialog.OnAccept = on_accept;
        dialog.OnCancel = on_cancel;
    });
}

void Confirm(std::string content, Action on_accept) {
    // The refusing button's text comes first, so "Button_UI_02" labels cancel and "Button_UI_01"
    // labels yes. No cancel action is passed.
    OpenConfirmationDialog(UiText("Box_UI_01"), std::move(content), UiText("Button_UI_02"), UiText("Button_UI_01"),
                           std::move(on_accept));
}

void CloseConfirmationDialog() { Close("ConfirmationDialog"); }

void OpenMessageDialog(std::string title, std::string content, Action on_accept) {
    Open<MessageDialogControl>("MessageDialog", [=](MessageDialogControl& dialog) {
        dialog.SetText(title, content);
        dialog.OnAccept = on_accept;
    });
}

void OpenBounsAlartDialog(std::string title, std::string money_text, std::string confirm_text, Action on_accept) {
    Open<BounsAlertDialogControl>("BounsAlertDialog", [=](BounsAlertDialogControl& dialog) {
        dialog.SetText(title, money_text, confirm_text);
        dialog.OnAccept = on_accept;
    });
}

void OpenWaitingDialog(std::string caller_id, std::string title, bool is_loop, float wait_seconds, Action on_open,
                       Action on_success, Action on_fail) {
    // Listed even when the dialog is already open and the open below is dropped. Callers A and B
    // give [A, B], with A's title on show. A caller that asks twice is listed twice and has to
    // close twice.
    OpenWaitingDialogIDList().push_back(std::move(caller_id));
    Open<WaitingDialogControl>("WaitingDialog", [=](WaitingDialogControl& dialog) {
        dialog.SetInit(title, is_loop, wait_seconds);
        dialog.OnOpen = on_open;
        dialog.OnSuccess = on_success;
        dialog.OnFail = on_fail;
    });
}

void CloseWaitingDialog(const std::string& caller_id) {
    std::vector<std::string>& callers = OpenWaitingDialogIDList();
    // Takes out one entry only: closing A in [A, A, B] leaves [A, B] and the dialog stays. An
    // unknown id removes nothing.
    if (const auto entry = std::ranges::find(callers, caller_id); entry != callers.end()) callers.erase(entry);
    if (callers.empty()) Close("WaitingDialog");
}

std::vector<std::string>& OpenWaitingDialogIDList() { return Engine::Shared<WaitingCallers>().Ids; }

}  // namespace ClientCore::WindowUtils
