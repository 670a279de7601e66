/*
 * Thin wrappers through which the online code reaches the shell's dialogs and screens and the
 * browser.
 */
#include "online/common.h"

#include "net/url.h"
#include "shell/game.h"

namespace Online {

void Alert(std::string title, std::string content, Action on_accept, std::string button_text) {
    WindowUtils::OpenAlartDialog(std::move(title), std::move(content), true, std::move(on_accept),
                                 std::move(button_text));
}

bool IsAlertOpen() { return ClientCore::WindowManager::Instance().IsOpen("AlertDialog"); }

void LeaveScreenAndTestInfo() {
    WindowUtils::CloseTestInfo();
    WindowUtils::LeaveScreen(WindowUtils::Closing::Nothing);
}

void OpenLink(const std::string& url) {
    // False covers both a refused address and a browser that could not be started, so the log does
    // not tell them apart.
    if (!Net::OpenWebAddress(url)) Log::Error("Cannot open {} in a browser", url);
}

}  // namespace Online
