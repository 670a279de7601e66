#pragma once

#include <string>
#include <vector>

#include "shell/windows/window_manager.h"

// Opens and closes the named windows. A second open of a window that is open is dropped, with its actions.
namespace ClientCore::WindowUtils {

// ---- Changing screen

// Covers the screen, runs the action, loads the scene and uncovers it. Nothing happens when that scene is active.
void OpenChangeLoading(const std::string& scene, Action action);

// Which of the windows that screens share go with a screen.
enum class Closing { Nothing, TitleBar, TitleBarAndMenu, AllShared };

// The usual action behind the curtain: unloads the active scene and closes those windows.
void LeaveScreen(Closing closing = Closing::AllShared);
// OpenChangeLoading with the usual action.
void ChangeScreen(const std::string& scene, Closing closing = Closing::AllShared);
// True until the curtain has opened fully. A change of screen asked for meanwhile is dropped.
bool IsChangingScreen();

// ---- Shared windows

void OpenTitleInfo(bool background_visible);
void CloseTitleInfo();
void OpenMainMenu();
void CloseMainMenu();
void OpenTestInfo();
void CloseTestInfo();
void OpenTouchEffect();
void CloseTouchEffect();

// ---- Other windows

void OpenBuyCoin();
void OpenDeckList();
void OpenSetting();
void OpenDevelop();
void OpenLanguageSetting();
void OpenEditDeckName(Action on_accept, Action on_cancel);
void OpenShowCard(std::string card_id, float background_alpha, bool glow, bool expanded_text);
void CloseShowCard();

// ---- Dialogs

// Closes before it acts, so the action may open the next alert. An empty button text reads as "Button_UI_01".
void OpenAlartDialog(std::string title, std::string content, bool is_warning = true, Action on_accept = {},
                     std::string button_text = {});
// Acts before it closes, so a confirmation opened by its action is dropped.
void OpenConfirmationDialog(std::string title, std::string content, std::string cancel_text, std::string yes_text,
                            Action on_accept, Action on_cancel = {});
// The usual confirmation: titled "Box_UI_01", with the buttons "Button_UI_02" and "Button_UI_01".
void Confirm(std::string content, Action on_accept);
void CloseConfirmationDialog();
void OpenMessageDialog(std::string title, std::string content, Action on_accept = {});
void OpenBounsAlartDialog(std::string title, std::string money_text, std::string confirm_text, Action on_accept = {});

// Every caller is counted, but only the one that opens the dialog has its title shown and its actions run.
void OpenWaitingDialog(std::string caller_id, std::string title, bool is_loop, float wait_seconds, Action on_open,
                       Action on_success = {}, Action on_fail = {});
// Closes it once no caller is left.
void CloseWaitingDialog(const std::string& caller_id);
std::vector<std::string>& OpenWaitingDialogIDList();

}  // namespace ClientCore::WindowUtils
